# Opt-in run-time checks. They apply to every target of the project, so that what one library
# allocates another may free, and a report fails the test or fuzz run that triggers it.

option(ARRAYS_SANITIZE "Build every target with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ARRAYS_FUZZ "Build the libFuzzer targets in fuzz/, with the sanitizers (needs clang)" OFF)

if(ARRAYS_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ARRAYS_FUZZ needs clang for libFuzzer: configure a build directory of "
                        "its own with -DCMAKE_CXX_COMPILER=clang++-14.")
  endif()
  # Coverage feedback from the code under test; the fuzz targets themselves link libFuzzer.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(ARRAYS_SANITIZE OR ARRAYS_FUZZ)
  set(arrays_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
  add_compile_options(${arrays_sanitizers})
  add_link_options(${arrays_sanitizers})
endif()
