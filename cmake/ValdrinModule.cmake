# valdrin_add_module(NAME SOURCES... LIBS LIBS...): a module a Valdrin program loads
# with dlopen on first use, named NAME.so. The static libraries linked in stay private
# to it: only the entry point, marked visibility("default") in the sources, is exported.
function(valdrin_add_module name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_library(${name} MODULE ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} valdrin_flags)
  target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL)
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()
