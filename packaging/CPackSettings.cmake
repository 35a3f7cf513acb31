# The Debian package of the program: `cmake --build build --target package`
# writes build/waterprops_<version>_<arch>.deb. The libraries come from
# dpkg-shlibdeps (Debian 12 names of the Qt 6 runtime, the C++ runtime and
# libc); the Qt platform plugins and the fonts the window asks for by name
# are named here, since no library link shows them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME waterprops)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Water and steam properties calculator (IFC-67)")
set(CPACK_PACKAGE_DESCRIPTION
    "Eighteen properties of ordinary water and steam up to 1000 bar and 800 °C from the IFC-67 equations, with a Russian user interface.")
set(CPACK_PACKAGE_CONTACT "Water and steam properties developers <waterprops@localhost>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
# The program's files alone: the Python module is a package of its own
# (python/CPackPython.cmake).
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/")
