# The hardening that Debian builds its packages with (`dpkg-buildflags` with hardening=+all):
# fortified C library calls, a stack protector, format-string errors, and relocations that are
# read-only and bound at start-up. Applied to the optimised builds, release and package, since
# fortification needs the optimiser; the sanitizer and fuzz builds check at run time instead.
# Linux only: the Windows build links no stack-protector run-time.
option(ARRAYS_HARDENING "Build optimised configurations with Debian's hardening flags" ON)

if(ARRAYS_HARDENING AND NOT ARRAYS_SANITIZE AND NOT ARRAYS_FUZZ
   AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(arrays_optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
  add_compile_options(
    "$<${arrays_optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2;-fstack-protector-strong>"
    "$<${arrays_optimised}:-Wformat;-Werror=format-security>")
  add_link_options("$<${arrays_optimised}:LINKER:-z,relro;LINKER:-z,now>")
  if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    set(ARRAYS_HARDENED ON)
  endif()
endif()
