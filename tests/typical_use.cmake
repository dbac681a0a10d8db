# The typical-use example, run headless: it plays its own script of pushed
# events (a click on Hello, Tab and Return on Theme, a click on Quit) and must
# report each click, end by itself and exit with status 0.
if(TARGET typical_use)
  set(QEL_TYPICAL_USE_CHECK ${CMAKE_CURRENT_BINARY_DIR}/run_typical_use.cmake)
  file(WRITE ${QEL_TYPICAL_USE_CHECK} [=[
execute_process(COMMAND ${PROGRAM} --headless --assets ${ASSETS}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 30)
set(want "clicked Hello\ntheme light.theme\nclicked Quit\n")
if(NOT rc EQUAL 0 OR NOT out STREQUAL want)
  message(FATAL_ERROR "typical_use: status ${rc}\nstdout:\n${out}\nstderr:\n${err}\nwanted stdout:\n${want}")
endif()
]=])
  add_test(NAME typical_use_headless
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:typical_use>
                   -DASSETS=${PROJECT_SOURCE_DIR}/assets -P ${QEL_TYPICAL_USE_CHECK})
  set_tests_properties(typical_use_headless PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy")
endif()
