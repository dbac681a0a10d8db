# The notes example at both of its screen sizes, from one layout: its
# keyboard-only script run headless in an empty folder must print what the
# keys did (the quit question only while something is not saved), leave the
# note saved under its title with ".notes", and take the screenshots
# (F12) that must equal the golden pictures tests/golden/notes/<size>/<step>.png.
# scripts/golden.sh makes those anew. Its --help and no-display tests come
# with every example (examples.cmake).
if(TARGET qel_example_notes)
  set(QEL_NOTES_CHECK ${CMAKE_CURRENT_BINARY_DIR}/run_notes.cmake)
  file(WRITE ${QEL_NOTES_CHECK} [=[
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR}/shots)
execute_process(COMMAND ${PROGRAM} --headless --size ${SIZE} --screenshots shots
                WORKING_DIRECTORY ${WORKDIR}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
set(want "not saved: title changed\nstayed\nsaved Groceries.notes: spell check=on autosave=off wrap=off line numbers=off backup=on size=Large format=Markdown\nquit, everything saved\n")
set(problems "")
if(NOT rc EQUAL 0)
  string(APPEND problems "exit status ${rc}\n")
endif()
if(NOT out STREQUAL want)
  string(APPEND problems "stdout:\n${out}wanted:\n${want}")
endif()
set(note "")
if(EXISTS ${WORKDIR}/Groceries.notes)
  file(READ ${WORKDIR}/Groceries.notes note)
endif()
if(NOT note STREQUAL "Groceries\nMilk, eggs, bread and a cake for Sunday.\n")
  string(APPEND problems "Groceries.notes holds '${note}'\n")
endif()
file(GLOB goldens ${GOLDEN}/*.png)
if(NOT goldens)
  string(APPEND problems "no golden pictures in ${GOLDEN}: make them with scripts/golden.sh\n")
endif()
foreach(golden ${goldens})
  get_filename_component(step ${golden} NAME_WE)
  file(GLOB shot ${WORKDIR}/shots/[0-9][0-9]-${step}.bmp)
  if(NOT shot)
    string(APPEND problems "no screenshot of step ${step}\n")
    continue()
  endif()
  if(NOT PNG)
    continue()  # a comparer without libpng cannot read the references
  endif()
  execute_process(COMMAND ${COMPARE} ${shot} ${golden}
                  RESULT_VARIABLE crc OUTPUT_VARIABLE cout ERROR_VARIABLE cerr)
  if(NOT crc EQUAL 0)
    string(APPEND problems "${step}: ${cout}${cerr}")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "notes at ${SIZE}:\n${problems}stderr:\n${err}\n"
          "If a change in drawing is intended, run scripts/golden.sh and commit the new pictures.")
endif()
]=])
  set(compare "")
  set(png OFF)
  if(TARGET qel-compare-pictures)
    set(compare $<TARGET_FILE:qel-compare-pictures>)
    if(QEL_COMPARE_PNG_FOUND)
      set(png ON)
    endif()
  endif()
  foreach(size 640x480 320x240)
    add_test(NAME example_notes_${size}
             COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:qel_example_notes> -DSIZE=${size}
                     -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR}/example-notes-${size}
                     -DGOLDEN=${CMAKE_CURRENT_SOURCE_DIR}/golden/notes/${size}
                     -DCOMPARE=${compare} -DPNG=${png} -P ${QEL_NOTES_CHECK})
    set_tests_properties(example_notes_${size} PROPERTIES
      ENVIRONMENT "SDL_VIDEODRIVER=dummy" TIMEOUT 120)
  endforeach()
endif()
