# The typical-use example, run headless: it plays its own script of pushed
# events (a click on Hello, Tab and Return on Theme, a click on Quit) and must
# report each click, end by itself and exit with status 0. It runs twice:
# from an empty directory with the looks built into the library, and with
# --assets loading the same looks from the files in assets/.
if(TARGET qel_example_typical_use)
  set(QEL_TYPICAL_USE_CHECK ${CMAKE_CURRENT_BINARY_DIR}/run_typical_use.cmake)
  file(WRITE ${QEL_TYPICAL_USE_CHECK} [=[
set(want "clicked Hello\ntheme light.theme\nclicked Quit\n")
set(empty ${WORK}/typical_use_empty)
file(REMOVE_RECURSE ${empty})
file(MAKE_DIRECTORY ${empty})
foreach(how "built-in looks" "--assets")
  set(args --headless)
  if(how STREQUAL "--assets")
    list(APPEND args --assets ${ASSETS})
  endif()
  execute_process(COMMAND ${PROGRAM} ${args} WORKING_DIRECTORY ${empty}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 30)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL want)
    message(FATAL_ERROR "typical_use (${how}): status ${rc}\nstdout:\n${out}\nstderr:\n${err}\nwanted stdout:\n${want}")
  endif()
endforeach()
]=])
  add_test(NAME typical_use_headless
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:qel_example_typical_use>
                   -DASSETS=${PROJECT_SOURCE_DIR}/assets -DWORK=${CMAKE_CURRENT_BINARY_DIR}
                   -P ${QEL_TYPICAL_USE_CHECK})
  set_tests_properties(typical_use_headless PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy")
endif()
