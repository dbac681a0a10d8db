# Install into a fresh prefix and build a program outside the tree against it.
# In a cross build the program is built with the target's compiler against
# the target root (the toolchain's settings go with the test) and runs
# through the emulator like every test.
if(CMAKE_CROSSCOMPILING AND NOT QEL_CROSS_TOOLCHAIN)
  message(STATUS "install_and_consume is not run: this cross build's toolchain file is not "
                 "cmake/cross-toolchain.cmake, so the test cannot build its programs for the target")
  return()
endif()
add_test(NAME install_and_consume
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install_consume.sh ${PROJECT_BINARY_DIR}
          ${PROJECT_SOURCE_DIR} ${QEL_CROSS_TOOLCHAIN})
set_tests_properties(install_and_consume PROPERTIES LABELS install)
if(QEL_CROSS_TEST_ENV)
  set_tests_properties(install_and_consume PROPERTIES ENVIRONMENT "${QEL_CROSS_TEST_ENV}")
endif()
