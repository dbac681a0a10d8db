# docs/architecture.md names only files that exist.
add_test(NAME architecture_doc
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/architecture_doc.sh ${PROJECT_SOURCE_DIR})
