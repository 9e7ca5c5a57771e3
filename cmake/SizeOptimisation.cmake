# The Linux program is optimised for size (-Os) in every optimised build, the Debian package's
# included, and its relative relocations are packed (DT_RELR, glibc 2.36). At start-up the kernel
# pages in the whole file around every page that is touched, so the program's size is memory the
# window holds from its first paint: -Os makes the code a quarter smaller, for a few percent of a
# click's six microseconds and nothing measurable at start-up (bench/README.md). The tests link the
# program's libraries built so and run the code as it ships (their own code is compiled with less:
# tests/CMakeLists.txt). Not the sanitizer and fuzz builds, which choose their own optimisation, nor
# the Windows program. Calls into the libraries go through the global offset table, without the
# procedure linkage table's stubs, which binding at start-up (-z now) makes useless, and functions
# that nothing calls are left out: together 12 KB off the loaded file. ARRAYS_OPTIMISE_FOR_SIZE=OFF
# leaves the optimisation to the build type and CMAKE_CXX_FLAGS (the package's noopt build).
option(ARRAYS_OPTIMISE_FOR_SIZE "Optimise the Linux program for size (-Os) in optimised builds" ON)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT ARRAYS_SANITIZE AND NOT ARRAYS_FUZZ)
  if(ARRAYS_OPTIMISE_FOR_SIZE)
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:-Os>)
  endif()
  add_compile_options(-fno-plt -ffunction-sections -fdata-sections)
  add_link_options(LINKER:-z,pack-relative-relocs LINKER:--gc-sections)
endif()
