# cpack -G DEB (Linux; the Windows installer is dist/windows): a package that installs on Debian 12 like any desktop program.
set(CPACK_PACKAGE_NAME quenvalle)
set(CPACK_PACKAGE_VENDOR "Quenvalle")
set(CPACK_PACKAGE_CONTACT "Quenvalle developers <developers@quenvalle.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Pomodoro work timer with a work log")
# The long description's lines stay below 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "A small desktop work timer for the tomato (Pomodoro) method:
a countdown, an overtime counter, a recording reminder and a work log
that can be exported. Its texts are Simplified Chinese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The Debian revision of the package, as its changelog (dist/debian) gives it.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# The package never carries debug information, whatever the build type of the
# folder it is made from: the program is stripped as it is staged.
set(CPACK_STRIP_FILES ON)
# dpkg-deb's own defaults for the control files' permissions.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The libraries come from dpkg-shlibdeps; these are what the program loads
# or draws with at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-noto-cjk, qt6-translations-l10n")
include(CPack)
