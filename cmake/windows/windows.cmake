# Windows: the program folder carries what the program needs beside quorvel.exe (the Qt
# libraries and plugins, the MinGW run-time and Qt's Turkish catalogue), so that the same
# folder runs from the installer's place or unpacked from the zip anywhere. `cpack` makes the
# per-user NSIS installer and the portable zip.

set(QUORVEL_QT_LIBRARIES Core Gui Widgets Network)
# Plugins by folder: the window system, the native look of the standard dialogs, the pictures
# (JPEG artwork, the icon file) and Windows' own TLS for the update check's HTTPS.
set(QUORVEL_QT_PLUGINS platforms/qwindows styles/qwindowsvistastyle imageformats/qjpeg
                       imageformats/qico tls/qschannelbackend)
set(QUORVEL_MINGW_RUNTIME libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)

foreach(library ${QUORVEL_QT_LIBRARIES})
  install(FILES ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}/Qt6${library}.dll DESTINATION .)
endforeach()
foreach(plugin ${QUORVEL_QT_PLUGINS})
  get_filename_component(folder ${plugin} DIRECTORY)
  install(FILES ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/${plugin}.dll
          DESTINATION plugins/${folder})
endforeach()
foreach(runtime ${QUORVEL_MINGW_RUNTIME})
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "The compiler does not know where ${runtime} is")
  endif()
  install(FILES ${path} DESTINATION .)
endforeach()

# Qt's own catalogue for its standard dialogs; Debian's is plain data, the same on every system.
set(QUORVEL_QT_CATALOGUE /usr/share/qt6/translations/qtbase_tr.qm CACHE FILEPATH
    "Qt's Turkish catalogue (Debian: qt6-translations-l10n)")
if(NOT EXISTS ${QUORVEL_QT_CATALOGUE})
  message(FATAL_ERROR "Qt's Turkish catalogue is missing: ${QUORVEL_QT_CATALOGUE}")
endif()
install(FILES ${QUORVEL_QT_CATALOGUE} DESTINATION translations)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf DESTINATION .)

# The libraries come from other builds: strip them as CPack strips the program.
install(CODE "
  file(GLOB_RECURSE quorvel_dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
  foreach(dll \${quorvel_dlls})
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${dll}\" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()")

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_FILE_NAME Quorvel-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quorvel)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Quorvel)
set(CPACK_NSIS_PACKAGE_NAME "Quorvel ${PROJECT_VERSION}")
set(CPACK_NSIS_DISPLAY_NAME "Quorvel ${PROJECT_VERSION}")
set(CPACK_NSIS_MUI_ICON ${CMAKE_SOURCE_DIR}/resources/icons/quorvel.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_SOURCE_DIR}/resources/icons/quorvel.ico)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# Our own installer script (64-bit, per user, English and Turkish) replaces CPack's.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
# The installer is named apart from the zip.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack-options.cmake)
