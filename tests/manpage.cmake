# The qel tool's manual page, tools/qel.1: groff renders it without warnings,
# and it names every command and option of the tool's --help texts.
if(TARGET qel-tool)
  add_test(NAME qel_manpage
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/manpage.sh $<TARGET_FILE:qel-tool>
                   ${PROJECT_SOURCE_DIR}/tools/qel.1)
endif()
