# The Debian package python3-waterprops: the Python module alone (the
# install component "python"), beside the program's package, which leaves that
# component out. `cmake --build build --target package_python` writes
# build/python3-waterprops_<version>_<arch>.deb from the CPack configuration
# build/CPackPythonConfig.cmake made here.
# The module is built for one Python version (its file name carries it).
math(EXPR next_minor "${Python3_VERSION_MINOR} + 1")
set(WSP_PYTHON_PACKAGE_DEPENDS
    "python3 (>= ${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR}~), python3 (<< ${Python3_VERSION_MAJOR}.${next_minor}), python3-numpy")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/CPackPythonConfig.cmake.in ${CMAKE_BINARY_DIR}/CPackPythonConfig.cmake @ONLY)
add_custom_target(package_python
  COMMAND ${CMAKE_CPACK_COMMAND} --config ${CMAKE_BINARY_DIR}/CPackPythonConfig.cmake -B ${CMAKE_BINARY_DIR}
  DEPENDS waterprops_module $<$<TARGET_EXISTS:wsp_docs>:wsp_docs>
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Building the Debian package python3-waterprops"
  VERBATIM)
