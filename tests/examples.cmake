# The small example programs, run headless: each plays its own script of
# pushed events and must print exactly what that script makes it do, end by
# itself and exit with status 0. Each runs in a new, empty directory of its
# own, since the file dialogs list the working directory; file_tool must
# leave there the note its script saved.
set(QEL_EXAMPLE_CHECK ${CMAKE_CURRENT_BINARY_DIR}/run_example.cmake)
file(WRITE ${QEL_EXAMPLE_CHECK} [=[
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
execute_process(COMMAND ${PROGRAM} --headless --assets ${ASSETS}
                WORKING_DIRECTORY ${WORKDIR}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
file(READ ${WANT} want)
set(problems "")
if(NOT rc EQUAL 0)
  string(APPEND problems "exit status ${rc}\n")
endif()
if(NOT out STREQUAL want)
  string(APPEND problems "stdout:\n${out}wanted:\n${want}")
endif()
if(SAVED)
  set(content "")
  if(EXISTS ${WORKDIR}/${SAVED})
    file(READ ${WORKDIR}/${SAVED} content)
  endif()
  if(NOT content STREQUAL "${SAVED_TEXT}\n")
    string(APPEND problems "${SAVED} holds '${content}', wanted the line '${SAVED_TEXT}'\n")
  endif()
endif()
if(problems)
  message(FATAL_ERROR "${PROGRAM}:\n${problems}stderr:\n${err}")
endif()
]=])

# qel_example_test(NAME WANT [-DSAVED=FILE -DSAVED_TEXT=LINE]): example NAME
# must print exactly WANT.
function(qel_example_test name want)
  if(NOT TARGET qel_example_${name})
    return()
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/example-${name})
  file(WRITE ${dir}.want "${want}")
  add_test(NAME example_${name}
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:qel_example_${name}>
                   -DASSETS=${PROJECT_SOURCE_DIR}/assets -DWORKDIR=${dir} -DWANT=${dir}.want
                   ${ARGN} -P ${QEL_EXAMPLE_CHECK})
  set_tests_properties(example_${name} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy")
endfunction()

qel_example_test(first_button "clicked 1\nclicked 2\nclicked 3\nquit after 3 clicks\n")
qel_example_test(settings_panel
  "name=Ann music=9 effects=7 full-screen=on subtitles=off\nquit\n")
qel_example_test(file_tool
  "saved shopping.note\nnothing opened\nopened shopping.note: buy milk\nquit\n"
  -DSAVED=shopping.note "-DSAVED_TEXT=buy milk")
qel_example_test(settings_tabs
  "difficulty=Normal hints=on language=Français music=off notes=buy milk\nquit\n")
qel_example_test(custom_widget "volume=10 balance=-3 light=white\n")
qel_example_test(game_screen
  "speed 4\npaused at distance 30\nresumed\nspeed 3\nspeed 2\nquit at distance 73 after 31 frames\n")
qel_example_test(quit_prompt
  "stayed\nsaved: milk\nquit without saving: milk and eggs\n")
