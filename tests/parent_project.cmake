# qel inside another CMake project (tests/parent, tests/parent_project.sh):
# built with add_subdirectory and FetchContent, its tests, programs, install
# rules and cache entries stay out of the parent unless asked for. In a
# cross build the parent is built with the same toolchain and its test runs
# through the emulator.
set(QEL_PARENT_TEST_ARGS ${PROJECT_SOURCE_DIR})
if(CMAKE_CROSSCOMPILING)
  if(QEL_CROSS_TRIPLE AND QEL_CROSS_SYSROOT AND CMAKE_TOOLCHAIN_FILE)
    list(APPEND QEL_PARENT_TEST_ARGS ${CMAKE_TOOLCHAIN_FILE})
  else()
    message(STATUS "parent_project is not run: this cross build's toolchain file is not "
                   "cmake/cross-toolchain.cmake")
    return()
  endif()
endif()
add_test(NAME parent_project
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/parent_project.sh ${QEL_PARENT_TEST_ARGS})
set_tests_properties(parent_project PROPERTIES LABELS install TIMEOUT 900)
if(CMAKE_CROSSCOMPILING)
  set_tests_properties(parent_project PROPERTIES ENVIRONMENT
    "QEL_CROSS_TRIPLE=${QEL_CROSS_TRIPLE};QEL_CROSS_SYSROOT=${QEL_CROSS_SYSROOT};QEL_CROSS_PROCESSOR=${QEL_CROSS_PROCESSOR};QEL_CROSS_EMULATOR=${QEL_CROSS_EMULATOR};QEMU_LD_PREFIX=${QEL_CROSS_SYSROOT}")
endif()
