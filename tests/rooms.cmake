# The rooms of the library include one another only through their doors
# (docs/architecture.md); the check reads the source tree and builds nothing.
add_test(NAME rooms COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/check_rooms.sh ${PROJECT_SOURCE_DIR})
