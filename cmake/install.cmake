# Installing and packaging: the program, its desktop entry, metainfo, icons and manual pages
# where a Linux desktop looks for them; `cpack -G DEB` makes the Debian package.
include(GNUInstallDirs)

# The reverse-DNS name the desktop knows the program by: its desktop entry, its AppStream
# metainfo and its icons are all named after it.
set(QUORVEL_APP_ID org.quorvel.Quorvel)

if(WIN32)
  install(TARGETS quorvel RUNTIME DESTINATION .)
else()
  install(TARGETS quorvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

if(UNIX AND NOT APPLE)
  set(QUORVEL_DATA_DIR ${CMAKE_BINARY_DIR}/packaging)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/${QUORVEL_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # Software centres show the web site the program itself links to.
  configure_file(${CMAKE_SOURCE_DIR}/resources/${QUORVEL_APP_ID}.metainfo.xml.in
                 ${QUORVEL_DATA_DIR}/${QUORVEL_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${QUORVEL_DATA_DIR}/${QUORVEL_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(size 16 32 48 256)
    install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/quorvel-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${QUORVEL_APP_ID}.png)
  endforeach()

  # Manual pages and the changelog are installed compressed, as Debian wants them: gzip -9,
  # without the file's name and time (-n), so that every build makes the same bytes.
  find_program(QUORVEL_GZIP gzip REQUIRED)
  set(QUORVEL_COMPRESSED)
  function(quorvel_install_compressed source destination)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/resources ${source})
    # A template (`<name>.in`) gets the project's version filled in first.
    if(relative MATCHES "\\.in$")
      string(REGEX REPLACE "\\.in$" "" relative ${relative})
      set(filled ${CMAKE_BINARY_DIR}/filled/${relative})
      configure_file(${source} ${filled} @ONLY)
      set(source ${filled})
    endif()
    set(copy ${QUORVEL_DATA_DIR}/${relative})
    add_custom_command(OUTPUT ${copy}.gz
                       COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
                       COMMAND ${QUORVEL_GZIP} -n -9 -f ${copy}
                       DEPENDS ${source}
                       VERBATIM)
    install(FILES ${copy}.gz DESTINATION ${destination})
    set(QUORVEL_COMPRESSED ${QUORVEL_COMPRESSED} ${copy}.gz PARENT_SCOPE)
  endfunction()
  quorvel_install_compressed(${CMAKE_SOURCE_DIR}/resources/man/quorvel.1.in
                             ${CMAKE_INSTALL_MANDIR}/man1)
  quorvel_install_compressed(${CMAKE_SOURCE_DIR}/resources/man/tr/quorvel.1.in
                             ${CMAKE_INSTALL_MANDIR}/tr/man1)
  quorvel_install_compressed(${CMAKE_SOURCE_DIR}/resources/debian/changelog ${CMAKE_INSTALL_DOCDIR})
  add_custom_target(quorvel_compressed_docs ALL DEPENDS ${QUORVEL_COMPRESSED})
  install(FILES ${CMAKE_SOURCE_DIR}/resources/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES ${CMAKE_SOURCE_DIR}/resources/debian/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
          RENAME quorvel)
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
# Lines are kept under 80 columns, as package managers show them; CPack turns the empty
# line into the paragraph mark of a Debian description.
set(CPACK_PACKAGE_DESCRIPTION [[
Quorvel composes decorated nicknames and personal-message lines for Windows
Live Messenger and copies them to the clipboard, ready to paste. It wraps the
whole nickname in Messenger Plus! Live markup (bold, italic, underline,
strike-through, one colour or a two-colour gradient), appends emoticon codes
from a palette of 75 pictures, offers ready-made decorated nicknames, symbol
groups and sayings, and frames a text between a symbol group and its mirror
image.

Its user interface is in Turkish.]])
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# Folders and control files get the modes Debian expects, whatever the builder's umask.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUORVEL_SITE}")
# The windows are laid out for Tahoma's metrics (the Wine fonts carry a compatible one); the
# styled letters are drawn with Symbola, DejaVu Math TeX Gyre (fonts-dejavu-extra) and, for
# full-width and circled forms, Sawarabi Gothic; emoji, in the preview and the symbol finder,
# with Noto Color Emoji.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-wine, fonts-symbola, fonts-sawarabi-gothic, fonts-dejavu-extra, fonts-noto-color-emoji")
# Qt's own catalogue puts the colour and save dialogs in the desktop's language.
# Colour emoji: without the font, flags, skin tones and other emoji show as empty boxes.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-noto-color-emoji")
find_program(QUORVEL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(QUORVEL_DPKG_SHLIBDEPS)
  # The libraries the program links, with the versions it was built against.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libqt6widgets6, libqt6network6")
endif()
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/windows/windows.cmake)
endif()
include(CPack)

if(QUORVEL_BUILD_TESTS)
  find_program(QUORVEL_DPKG_DEB dpkg-deb)
  if(QUORVEL_DPKG_DEB)
    enable_testing()
    add_test(NAME package_deb
             COMMAND ${CMAKE_SOURCE_DIR}/tests/package/check_deb.sh ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR}
                     ${QUORVEL_APP_ID})
    set_tests_properties(package_deb PROPERTIES TIMEOUT 300)
  endif()
endif()
