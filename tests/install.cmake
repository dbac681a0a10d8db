# Install into a fresh prefix and build a program outside the tree against it.
# In a cross build the program is built with the target's compiler against
# the target root (the toolchain's settings go with the test) and runs
# through the emulator like every test.
set(QEL_INSTALL_TEST_ARGS ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
set(QEL_INSTALL_TEST_ENV "")
if(CMAKE_CROSSCOMPILING)
  if(QEL_CROSS_TRIPLE AND QEL_CROSS_SYSROOT AND CMAKE_TOOLCHAIN_FILE)
    list(APPEND QEL_INSTALL_TEST_ARGS ${CMAKE_TOOLCHAIN_FILE})
    set(QEL_INSTALL_TEST_ENV
      "QEL_CROSS_TRIPLE=${QEL_CROSS_TRIPLE};QEL_CROSS_SYSROOT=${QEL_CROSS_SYSROOT};QEL_CROSS_PROCESSOR=${QEL_CROSS_PROCESSOR};QEL_CROSS_EMULATOR=${QEL_CROSS_EMULATOR};QEMU_LD_PREFIX=${QEL_CROSS_SYSROOT}")
  else()
    message(STATUS "install_and_consume is not run: this cross build's toolchain file is not "
                   "cmake/cross-toolchain.cmake, so the test cannot build its programs for the target")
    return()
  endif()
endif()
add_test(NAME install_and_consume
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install_consume.sh ${QEL_INSTALL_TEST_ARGS})
set_tests_properties(install_and_consume PROPERTIES LABELS install)
if(QEL_INSTALL_TEST_ENV)
  set_tests_properties(install_and_consume PROPERTIES ENVIRONMENT "${QEL_INSTALL_TEST_ENV}")
endif()
