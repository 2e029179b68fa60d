# Installing and packaging: the program, its desktop entry and its icons where a Linux desktop
# looks for them; `cpack -G DEB` makes the Debian package.
include(GNUInstallDirs)

install(TARGETS quorvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(UNIX AND NOT APPLE)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/quorvel.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  foreach(size 16 32 48 256)
    install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/quorvel-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME quorvel.png)
  endforeach()
endif()

if(WIN32)
  # The resource script names its icon and manifest relative to its own folder.
  target_include_directories(quorvel PRIVATE $<$<COMPILE_LANGUAGE:RC>:${CMAKE_SOURCE_DIR}/resources>)
  if(MSVC)
    # The manifest comes from the resource script; a second one from the linker would clash.
    target_link_options(quorvel PRIVATE /MANIFEST:NO)
  endif()
endif()

set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR "Quorvel Projesi")
set(CPACK_PACKAGE_CONTACT "Quorvel Projesi <iletisim@quorvel.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Decorated nicknames for Windows Live Messenger")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvel composes decorated nicknames and personal-message lines for Windows Live Messenger: Messenger Plus! Live markup, emoticon codes, ready-made nicknames and symbol frames, copied to the clipboard. Its user interface is in Turkish.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUORVEL_SITE}")
# The windows are laid out for Tahoma's metrics; the Wine fonts carry a compatible one.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine")
# Qt's own catalogue puts the colour and save dialogs in the desktop's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
find_program(QUORVEL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(QUORVEL_DPKG_SHLIBDEPS)
  # The libraries the program links, with the versions it was built against.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libqt6widgets6, libqt6network6")
endif()
include(CPack)

if(QUORVEL_BUILD_TESTS)
  find_program(QUORVEL_DPKG_DEB dpkg-deb)
  if(QUORVEL_DPKG_DEB)
    enable_testing()
    add_test(NAME package_deb
             COMMAND ${CMAKE_SOURCE_DIR}/tests/package/check_deb.sh ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR})
    set_tests_properties(package_deb PROPERTIES TIMEOUT 300)
  endif()
endif()
