# Opt-in run-time checks. They apply to every target of the project, so that what one library
# allocates another may free, and a report fails the test that triggers it.

option(ARRAYS_SANITIZE "Build every target with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(ARRAYS_SANITIZE)
  set(arrays_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
  add_compile_options(${arrays_sanitizers})
  add_link_options(${arrays_sanitizers})
endif()
