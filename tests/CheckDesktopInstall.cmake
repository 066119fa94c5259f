# Installs the build tree into a fresh prefix and checks what a desktop needs from it: the
# program, its entry (valid as desktops read it), the document type and the icons of both
# at every size.
# cmake -DBUILD_DIR=... -DPREFIX=... -P CheckDesktopInstall.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(expected bin/cubenor share/applications/cubenor.desktop share/mime/packages/cubenor.xml)
foreach(side 16 32 48 128 256)
  list(APPEND expected share/icons/hicolor/${side}x${side}/apps/cubenor.png
                       share/icons/hicolor/${side}x${side}/mimetypes/application-x-cubenor.png)
endforeach()
foreach(path IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

file(READ ${PREFIX}/share/applications/cubenor.desktop entry)
foreach(line "Exec=cubenor %f" "Icon=cubenor" "MimeType=application/x-cubenor;" "Type=Application")
  string(FIND "${entry}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks the line: ${line}")
  endif()
endforeach()

# The entry as desktops read it: the validator says nothing of a sound entry, and anything
# it says (an error, or a hint such as a program listed twice in menus) fails the check.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(NOT DESKTOP_FILE_VALIDATE)
  message(FATAL_ERROR "desktop-file-validate is missing (package desktop-file-utils; bash scripts/setup.sh --tests)")
endif()
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${PREFIX}/share/applications/cubenor.desktop
  RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT status EQUAL 0 OR NOT said STREQUAL "")
  message(FATAL_ERROR "the desktop entry does not validate (${status}):\n${said}")
endif()

# The document type as the desktop's own database reads it, where the tool is installed.
find_program(UPDATE_MIME update-mime-database)
if(UPDATE_MIME)
  execute_process(COMMAND ${UPDATE_MIME} ${PREFIX}/share/mime RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  file(READ ${PREFIX}/share/mime/globs2 globs)
  string(FIND "${globs}" "application/x-cubenor:*.cbn" at)
  if(NOT status EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "*.cbn is not a Cubenor document in the installed database")
  endif()
endif()
message(STATUS "installed whole into ${PREFIX}")
