# The demo runs headless and writes its picture.
if(TARGET qel-demo)
  add_test(NAME demo_headless
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy
            $<TARGET_FILE:qel-demo> --headless --screenshots ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(demo_headless PROPERTIES
    PASS_REGULAR_EXPRESSION "picture written to")
endif()
