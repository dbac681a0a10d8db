# The manual pages of the qel tool (tools/qel.1) and of the demo
# (examples/demo/qel-demo.1): groff renders each without warnings, and each
# names every command and option of the program's --help texts.
if(TARGET qel-tool)
  add_test(NAME qel_manpage
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/manpage.sh $<TARGET_FILE:qel-tool>
                   ${PROJECT_SOURCE_DIR}/tools/qel.1
                   sprite "sprite pack" "sprite unpack" "sprite info" font theme)
endif()
if(TARGET qel-demo)
  add_test(NAME qel_demo_manpage
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/manpage.sh $<TARGET_FILE:qel-demo>
                   ${PROJECT_SOURCE_DIR}/examples/demo/qel-demo.1)
endif()
