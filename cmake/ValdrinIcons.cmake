# The application icon: one SVG drawing, rendered to the PNG sizes that desktops and
# the running windows use.
set(VALDRIN_ICON_SVG ${PROJECT_SOURCE_DIR}/packaging/icons/valdrin.svg)
set(VALDRIN_ICON_SIZES 16 24 32 48 64 128 256)

# valdrin_render_icons(OUT_VAR DIR): custom commands that write DIR/valdrin-<size>.png
# for every size; OUT_VAR receives the file list.
function(valdrin_render_icons out_var dir)
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  set(pngs)
  foreach(size IN LISTS VALDRIN_ICON_SIZES)
    set(png ${dir}/valdrin-${size}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${VALDRIN_ICON_SVG}
      DEPENDS ${VALDRIN_ICON_SVG}
      VERBATIM)
    list(APPEND pngs ${png})
  endforeach()
  set(${out_var} ${pngs} PARENT_SCOPE)
endfunction()
