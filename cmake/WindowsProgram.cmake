# What makes a Windows program of the build what Windows expects of a well-made one: the
# application manifest, the version information, the lowest Windows version it runs on in its
# header, and, for the program that users get, a file stripped of its debug information, which is
# kept beside it.

# Vista (6.0) is the first Windows that the manifest names; what later versions add (the dpi of
# each window) is looked up where it exists.
add_link_options(LINKER:--major-subsystem-version,6 LINKER:--minor-subsystem-version,0
                 LINKER:--major-os-version,6 LINKER:--minor-os-version,0)

set(ARRAYS_FILE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
string(REPLACE "." "," ARRAYS_VERSION_COMMAS ${ARRAYS_FILE_VERSION})
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE ARRAYS_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
set(arrays_windows_sources ${PROJECT_SOURCE_DIR}/app/windows)
set(ARRAYS_MANIFEST ${CMAKE_BINARY_DIR}/app/windows/arrays.manifest)
configure_file(${arrays_windows_sources}/arrays.manifest.in ${ARRAYS_MANIFEST} @ONLY)
configure_file(${arrays_windows_sources}/manifest.rc.in
               ${CMAKE_BINARY_DIR}/app/windows/manifest.rc @ONLY)
configure_file(${arrays_windows_sources}/version.rc.in
               ${CMAKE_BINARY_DIR}/app/windows/version.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/app/windows/manifest.rc PROPERTIES
  OBJECT_DEPENDS ${ARRAYS_MANIFEST})

# The program as users get it: manifest, version information, and no debug information in the
# file; the debug information goes to <program>.debug beside it, for a debugger
# (gdb -s arrays.exe.debug -e arrays.exe).
function(arrays_windows_program target)
  target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/app/windows/manifest.rc
                                   ${CMAKE_BINARY_DIR}/app/windows/version.rc)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}>
            $<TARGET_FILE:${target}>.debug
    COMMAND ${CMAKE_STRIP} --strip-all $<TARGET_FILE:${target}>
    VERBATIM)
endfunction()
