# The demo's headless tour, and its screenshots against the golden pictures.
#
# demo_tour runs qel-demo --headless: it must play every step, print the
# values the widgets give back after each one and write one screenshot per
# step. demo_golden then compares, pixel for pixel, the screenshot of each
# step that has a reference picture tests/golden/<step>.png. demo_tour_320x240
# and demo_golden_320x240 do the same for the small screen's layout, against
# tests/golden/320x240/<step>.png. When a change in drawing is intended,
# scripts/golden.sh makes the references anew. The tour ends on the second
# page (F2) and comes back: the first page must then look exactly as it was
# left, and the second page's steps must read back what the keys did.
if(TARGET qel-demo)
  add_executable(qel-compare-pictures ${CMAKE_CURRENT_SOURCE_DIR}/golden/compare.cpp)
  target_link_libraries(qel-compare-pictures PRIVATE qel::qel)
  target_compile_options(qel-compare-pictures PRIVATE ${QEL_WARNINGS})
  pkg_check_modules(QEL_COMPARE_PNG QUIET IMPORTED_TARGET libpng)
  if(QEL_COMPARE_PNG_FOUND)
    target_link_libraries(qel-compare-pictures PRIVATE PkgConfig::QEL_COMPARE_PNG)
    target_compile_definitions(qel-compare-pictures PRIVATE QEL_HAVE_PNG)
  endif()

  set(QEL_DEMO_TOUR_CHECK ${CMAKE_CURRENT_BINARY_DIR}/run_demo_tour.cmake)
  file(WRITE ${QEL_DEMO_TOUR_CHECK} [=[
file(REMOVE_RECURSE ${SHOTS})
execute_process(COMMAND ${PROGRAM} --size ${SIZE} --headless --screenshots ${SHOTS}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
set(problems "")
if(NOT rc EQUAL 0)
  string(APPEND problems "exit status ${rc}\n")
endif()
# What each step must have read back from the widgets. The drag and the walk
# down the list depend on the layout: DRAGGED is the bar's value after the
# drag, LISTED the list's selection after it.
foreach(want
    "step 01 rest +bar=40 sound=off weather=sun list=0:apple edit=\"edit me\" clicked=- file=- theme=default"
    "step 17 tab-16 "
    "drag-bar +bar=${DRAGGED} .*clicked=bar"
    "edit-typed +.*edit=\"Hello, qel!\" clicked=edit"
    "click-hello +.*clicked=Hello"
    "weather +.*weather=cloud"
    "sound-on +.*sound=on"
    "sign-right +.*clicked=right"
    "list-down +.*list=${LISTED}"
    "files-row +.*file=level1.dat"
    "save-typed +.*clicked=Save\\.\\.\\. file=level1.dat"
    "saved +.*file=mysave.dat"
    "open-dialog +.*file=mysave.dat"
    "opened +.*clicked=Open\\.\\.\\. file=level1.dat"
    "theme-light +.*theme=light"
    "theme-dark +.*theme=dark"
    "theme-default +.*theme=default"
    "keys-weather +.*weather=rain .*clicked=Theme"
    "keys-save +.*clicked=Save\\.\\.\\. file=level1.dat"
    "keys-saved +.*clicked=Save\\.\\.\\. file=keys.dat"
    "keys-cancel +.*clicked=Save\\.\\.\\. file=keys.dat"
    "page2 +page=2 tab=Choices difficulty=Easy hints=off language=English progress=0 label=\"0 % done\" log=0/[0-9]+ notes=\"\" clicked=-"
    "p2-open +page=2 .*language=English"
    "p2-language +.*language=Svenska"
    "p2-difficulty +.*difficulty=Hard hints=off"
    "p2-hints +.*difficulty=Hard hints=on"
    "p2-work +.*progress=30 label=\"30 % done\" .*clicked=Work"
    "p2-texts +page=2 tab=Texts"
    "p2-log +.*tab=Texts .*log=2/"
    "p2-notes +.*notes=\"Hello\\\\nqel\""
    "p2-choices +page=2 tab=Choices"
    "p2-clicks +.*difficulty=Easy hints=off .*clicked=hints"
    "screenshots written to ${SHOTS}")
  if(NOT out MATCHES "${want}")
    string(APPEND problems "no line matching: ${want}\n")
  endif()
endforeach()
# The first group of pattern, matched just after a step's name, in var.
macro(read_step var step pattern)
  set(${var} "")
  if(out MATCHES "${step} +${pattern}")
    set(${var} "${CMAKE_MATCH_1}")
  endif()
endmacro()
# Three presses of Work add three lines to the log; back on the first page
# every value is what it was before the second page.
read_step(log_before page2 "[^\n]* log=[0-9]+/([0-9]+)")
read_step(log_after p2-work "[^\n]* log=[0-9]+/([0-9]+)")
if(NOT log_before OR NOT log_after)
  string(APPEND problems "no log lines read back on the second page\n")
else()
  math(EXPR log_want "${log_before} + 3")
  if(NOT log_after EQUAL log_want)
    string(APPEND problems "the log holds ${log_after} lines after Work, not ${log_want}\n")
  endif()
endif()
read_step(left keys-cancel "([^\n]*)")
read_step(back page1 "([^\n]*)")
if(NOT left OR NOT back STREQUAL left)
  string(APPEND problems "back on the first page: \"${back}\", left as \"${left}\"\n")
endif()
# One screenshot per step.
string(REGEX MATCHALL "\nstep [0-9]+ " steps "\n${out}")
file(GLOB shots ${SHOTS}/*.png ${SHOTS}/*.bmp)
list(LENGTH steps nsteps)
list(LENGTH shots nshots)
if(nsteps EQUAL 0 OR NOT nsteps EQUAL nshots)
  string(APPEND problems "${nsteps} steps but ${nshots} screenshots in ${SHOTS}\n")
endif()
if(problems)
  message(FATAL_ERROR "qel-demo tour:\n${problems}stdout:\n${out}\nstderr:\n${err}")
endif()
]=])
  set(QEL_DEMO_GOLDEN_CHECK ${CMAKE_CURRENT_BINARY_DIR}/run_demo_golden.cmake)
  file(WRITE ${QEL_DEMO_GOLDEN_CHECK} [=[
file(GLOB goldens ${GOLDEN}/*.png)
if(NOT goldens)
  message(FATAL_ERROR "no golden pictures in ${GOLDEN}: make them with scripts/golden.sh")
endif()
file(GLOB pngs ${SHOTS}/*.png)
if(NOT pngs)
  message("golden pictures skipped: this build writes its screenshots as BMP files "
          "(libpng was not found), the references are PNG files")
  return()
endif()
set(problems "")
# What to compare: the step whose screenshot is checked, "=", the picture it
# must equal. Each golden picture, and, back from the second page, the first
# page, which must be drawn exactly as it was left.
set(pairs "")
foreach(golden ${goldens})
  get_filename_component(step ${golden} NAME_WE)
  list(APPEND pairs "${step}=${golden}")
endforeach()
file(GLOB left ${SHOTS}/[0-9][0-9]-keys-cancel.png)
if(left)
  list(APPEND pairs "page1=${left}")
else()
  string(APPEND problems "the tour has no step keys-cancel\n")
endif()
foreach(pair ${pairs})
  string(REGEX MATCH "^([^=]*)=(.*)$" _ "${pair}")
  set(step ${CMAKE_MATCH_1})
  set(reference ${CMAKE_MATCH_2})
  file(GLOB shot ${SHOTS}/[0-9][0-9]-${step}.png)
  if(NOT shot)
    string(APPEND problems "the tour has no step ${step}\n")
    continue()
  endif()
  execute_process(COMMAND ${COMPARE} ${shot} ${reference}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(APPEND problems "${step}: ${out}${err}")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "screenshots differ from the golden pictures in ${GOLDEN}:\n${problems}"
          "If the change in drawing is intended, run scripts/golden.sh and commit the new pictures.")
endif()
]=])
  # The tour at one screen size and its golden pictures: tests NAME and
  # the golden test named after it, screenshots in the build tree.
  function(qel_demo_tour name size golden dragged listed)
    set(shots ${CMAKE_CURRENT_BINARY_DIR}/${name})
    string(REPLACE "demo_tour" "demo_golden" golden_name ${name})
    add_test(NAME ${name}
             COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:qel-demo> -DSHOTS=${shots}
                     -DSIZE=${size} -DDRAGGED=${dragged} -DLISTED=${listed}
                     -P ${QEL_DEMO_TOUR_CHECK})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "SDL_VIDEODRIVER=dummy"
      FIXTURES_SETUP qel_${name}
      TIMEOUT 180)
    add_test(NAME ${golden_name}
             COMMAND ${CMAKE_COMMAND} -DCOMPARE=$<TARGET_FILE:qel-compare-pictures>
                     -DSHOTS=${shots} -DGOLDEN=${golden} -P ${QEL_DEMO_GOLDEN_CHECK})
    set_tests_properties(${golden_name} PROPERTIES
      FIXTURES_REQUIRED qel_${name}
      SKIP_REGULAR_EXPRESSION "golden pictures skipped")
  endfunction()
  # The layout's own report (qel-demo --layout): both pages fit 320x240,
  # 640x480 and a larger screen, and a screen too small is refused, naming
  # the widget that did not get its size.
  set(QEL_DEMO_LAYOUT_CHECK ${CMAKE_CURRENT_BINARY_DIR}/run_demo_layout.cmake)
  file(WRITE ${QEL_DEMO_LAYOUT_CHECK} [=[
set(problems "")
foreach(case "320x240=0=layout 320x240 fits" "640x480=0=layout 640x480 fits"
             "1024x768=0=layout 1024x768 fits"
             "200x150=1=layout 200x150 the first page: the [^\n]+ lacks [0-9]+ x [0-9]+ pixels; the screen lacks [0-9]+ x [0-9]+")
  string(REGEX MATCH "^([^=]*)=([^=]*)=(.*)$" _ "${case}")
  set(size ${CMAKE_MATCH_1})
  set(status ${CMAKE_MATCH_2})
  set(want "${CMAKE_MATCH_3}")
  execute_process(COMMAND ${PROGRAM} --size ${size} --layout
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  if(NOT rc EQUAL status OR NOT out MATCHES "${want}\n")
    string(APPEND problems "--size ${size}: status ${rc} (wanted ${status}), no line "
                           "matching ${want}:\n${out}${err}\n")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "qel-demo --layout:\n${problems}")
endif()
]=])
  add_test(NAME demo_layout_fits
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:qel-demo> -P ${QEL_DEMO_LAYOUT_CHECK})
  set_tests_properties(demo_layout_fits PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy")

  set(golden ${CMAKE_CURRENT_SOURCE_DIR}/golden)
  qel_demo_tour(demo_tour 640x480 ${golden} 84 16:raspberry)
  qel_demo_tour(demo_tour_320x240 320x240 ${golden}/320x240 83 13:pear)
endif()
