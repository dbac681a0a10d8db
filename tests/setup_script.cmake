# scripts/setup.sh with stand-ins for the package tools
# (tests/setup_script.sh): it waits for the package manager's lock, and
# without root or sudo it prints the line to run as root.
add_test(NAME setup_script
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/setup_script.sh ${PROJECT_SOURCE_DIR})
