# Install into a fresh prefix and build a program outside the tree against it.
add_test(NAME install_and_consume
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install_consume.sh ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
set_tests_properties(install_and_consume PROPERTIES LABELS install)
