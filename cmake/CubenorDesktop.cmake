# The program's pictures, drawn at build time by its own drawing (desktop/DrawIcons.cpp):
# the icon at the desktop's sizes and the About box picture. Sets out_dir to their folder.
function(cubenor_draw_icons out_dir)
  add_executable(cubenor_draw_icons ${PROJECT_SOURCE_DIR}/desktop/DrawIcons.cpp)
  target_link_libraries(cubenor_draw_icons PRIVATE Qt6::Gui)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
  set(outputs "${dir}/IconeApplication 128x128.png")
  foreach(side IN LISTS CUBENOR_ICON_SIDES)
    list(APPEND outputs ${dir}/cubenor-${side}.png)
  endforeach()
  # A sanitized build runs the drawing too; what the toolkit keeps until exit is no leak.
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:cubenor_draw_icons> ${dir}
    DEPENDS cubenor_draw_icons
    COMMENT "Drawing the icons"
    VERBATIM)
  set(${out_dir} ${dir} PARENT_SCOPE)
endfunction()

# What `cmake --install` puts on a freedesktop system: the program, its desktop entry, the
# document type and the icons (hicolor theme) of the program and of its documents.
function(cubenor_install_desktop icon_dir)
  include(GNUInstallDirs)
  install(TARGETS cubenor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/desktop/cubenor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/desktop/cubenor-mime.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME cubenor.xml)
  foreach(side IN LISTS CUBENOR_ICON_SIDES)
    set(theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side})
    install(FILES ${icon_dir}/cubenor-${side}.png DESTINATION ${theme}/apps RENAME cubenor.png)
    install(FILES ${icon_dir}/cubenor-${side}.png DESTINATION ${theme}/mimetypes RENAME application-x-cubenor.png)
  endforeach()
endfunction()

set(CUBENOR_ICON_SIDES 16 32 48 128 256)
