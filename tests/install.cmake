# Install into a fresh prefix and build a program outside the tree against it.
# In a cross build the program is built with the target's compiler against
# the target root (the toolchain's settings go with the test) and runs
# through the emulator like every test.
qel_building_test(install_and_consume ${CMAKE_CURRENT_SOURCE_DIR}/install_consume.sh
                  ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
