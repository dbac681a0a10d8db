# qel inside another CMake project (tests/parent, tests/parent_project.sh):
# built with add_subdirectory and FetchContent, its tests, programs, install
# rules and cache entries stay out of the parent unless asked for. In a
# cross build the parent is built with the same toolchain and its test runs
# through the emulator.
if(CMAKE_CROSSCOMPILING AND NOT QEL_CROSS_TOOLCHAIN)
  message(STATUS "parent_project is not run: this cross build's toolchain file is not "
                 "cmake/cross-toolchain.cmake")
  return()
endif()
add_test(NAME parent_project
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/parent_project.sh ${PROJECT_SOURCE_DIR}
                 ${QEL_CROSS_TOOLCHAIN})
set_tests_properties(parent_project PROPERTIES LABELS install TIMEOUT 900)
if(QEL_CROSS_TEST_ENV)
  set_tests_properties(parent_project PROPERTIES ENVIRONMENT "${QEL_CROSS_TEST_ENV}")
endif()
