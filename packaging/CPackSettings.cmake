# The Debian package of the programs: `cmake --build build --target package`
# writes build/waterprops_<version>_<arch>.deb. The libraries come from
# dpkg-shlibdeps (Debian 12 names of the Qt 6 runtime, the C++ runtime and
# libc); the Qt platform plugins and the fonts the window asks for by name
# are named here, since no library link shows them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME waterprops)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "water and steam properties calculator (IFC-67)")
# Extended description lines stay within 80 columns.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Eighteen properties of ordinary water and steam up to 1000 bar and 800 °C\n"
  "from the IFC-67 equations: specific volume, enthalpy, entropy, heat\n"
  "capacities, viscosity, thermal conductivity, speed of sound and more.\n"
  "waterprops is the window program, with a Russian user interface;\n"
  "propcalc computes one state or a whole table on the command line.")
set(CPACK_PACKAGE_CONTACT "${WSP_PACKAGE_CONTACT}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
# The program's files alone: the Python module is a package of its own
# (python/CPackPython.cmake).
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/")
