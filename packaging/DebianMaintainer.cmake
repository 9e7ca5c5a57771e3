# Read by cpack as it makes the Debian package. The package's maintainer is whoever makes it,
# named as Debian's own tools name them, by DEBFULLNAME and DEBEMAIL; the changelog's entries
# are signed with the same name. The project has no maintainer address of its own to put here.
if(CPACK_GENERATOR STREQUAL "DEB")
  if("$ENV{DEBFULLNAME}" STREQUAL "" OR "$ENV{DEBEMAIL}" STREQUAL "")
    message(FATAL_ERROR "The Debian package names its maintainer: set DEBFULLNAME and DEBEMAIL "
                        "to your name and e-mail address (see the README).")
  endif()
  set(ARRAYS_MAINTAINER "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ARRAYS_MAINTAINER}")
  configure_file(${CPACK_ARRAYS_CHANGELOG} ${CPACK_ARRAYS_CHANGELOG_GZ}.txt @ONLY)
  execute_process(COMMAND gzip -9nc ${CPACK_ARRAYS_CHANGELOG_GZ}.txt
                  OUTPUT_FILE ${CPACK_ARRAYS_CHANGELOG_GZ} COMMAND_ERROR_IS_FATAL ANY)
endif()
