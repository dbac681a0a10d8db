# qel inside another CMake project (tests/parent, tests/parent_project.sh):
# built with add_subdirectory and FetchContent, its tests, programs, install
# rules and cache entries stay out of the parent unless asked for. In a
# cross build the parent is built with the same toolchain and its test runs
# through the emulator.
qel_building_test(parent_project ${CMAKE_CURRENT_SOURCE_DIR}/parent_project.sh
                  ${PROJECT_SOURCE_DIR})
