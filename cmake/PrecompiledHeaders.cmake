# Most of the time a file that includes Qt or GoogleTest takes to compile goes to their headers.
# Each set of them is compiled once per build, by a target of its own, and the targets that
# include it reuse that one (the same compiler flags apply to all, so the one header fits all).
option(ARRAYS_PRECOMPILED_HEADERS "Compile Qt's and GoogleTest's headers once per build" ON)

# A set of headers under `name`, precompiled against LIBS; its targets link LIBS too.
function(arrays_header_set name)
  cmake_parse_arguments(ARG "" "" "LIBS;HEADERS" ${ARGN})
  if(NOT ARRAYS_PRECOMPILED_HEADERS)
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/header_sets/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The headers of ${name}, compiled once.\n")
  add_library(${name} STATIC ${source})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  arrays_warnings(${name})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# Lets `target` read the precompiled headers of the set `name`, where the build has that set
# (the Windows build has none).
function(arrays_use_header_set target name)
  if(TARGET ${name})
    get_target_property(libs ${name} INTERFACE_LINK_LIBRARIES)
    target_link_libraries(${target} PRIVATE ${libs})
    target_precompile_headers(${target} REUSE_FROM ${name})
  endif()
endfunction()
