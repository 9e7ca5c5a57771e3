# The Debian package, made by `cpack -G DEB` in the build folder: arrays_<version>_<arch>.deb,
# installing under /usr, with its library dependencies read from the program by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME arrays)
set(CPACK_PACKAGE_VENDOR "The Arrays developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "adds the last odd number of a row of integers to each odd number")
# The long description, in lines that fit the 80 columns of Debian's tools.
set(CPACK_PACKAGE_DESCRIPTION
    "Arrays is a small desktop program for one exercise on whole numbers. You
type a row of five integers into the upper grid and press the find button;
the lower grid then shows the same row in which every odd number has had the
row's last odd number added to it, with 32-bit wrap-around. A cell that does
not hold an integer stops the command with an error box.")
if(ARRAYS_HOMEPAGE)
  set(CPACK_PACKAGE_HOMEPAGE_URL ${ARRAYS_HOMEPAGE})
endif()
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Stripped as Debian strips: the debug information stays out of the package (see the program's
# install rule for the sections that plain strip keeps).
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's platform plugins are loaded at run time, so dpkg-shlibdeps does not see them: the X11 one
# comes with libqt6gui6, the Wayland one needs its own package.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

# The maintainer and the signed changelog are settled when the package is made.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/DebianMaintainer.cmake)
set(CPACK_ARRAYS_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/changelog)
set(CPACK_ARRAYS_CHANGELOG_GZ ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
install(FILES ${CPACK_ARRAYS_CHANGELOG_GZ} OPTIONAL DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/arrays)

include(CPack)
