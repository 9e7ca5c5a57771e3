# Strict warnings for every target of the project; third-party headers are included as system headers.
function(arrays_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           -Wsign-conversion)
endfunction()
