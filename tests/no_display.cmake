# The programs a user starts, the demo and every example:
# - no_display_<target>: without a usable display they say so in one line on
#   stderr, suggesting --headless, and exit with status 1 instead of drawing
#   with characters in the terminal (SDL's text-mode drivers) or waiting for
#   ever. Each runs with DISPLAY naming a display that has no server and
#   SDL_VIDEODRIVER unset; the timeout only guards against a hang.
# - help_<target>: --help prints the usage on stdout and exits with 0; an
#   unknown argument gives one line on stderr and status 2.
# - terminal_<target>: run in a terminal (a pty, through script(1)) with no
#   display, SDL falls back to a text-mode driver, which may switch the
#   terminal to its alternate screen and back at SDL_Quit; the program's line
#   must come on the main screen, after the switch back, or it vanishes.
set(QEL_USER_PROGRAMS qel-demo)
file(GLOB QEL_EXAMPLE_PROGRAMS ${PROJECT_SOURCE_DIR}/examples/*.cpp)
list(REMOVE_ITEM QEL_EXAMPLE_PROGRAMS ${PROJECT_SOURCE_DIR}/examples/qel-demo.cpp)
foreach(src ${QEL_EXAMPLE_PROGRAMS})
  get_filename_component(name ${src} NAME_WE)
  list(APPEND QEL_USER_PROGRAMS qel_example_${name})
endforeach()
set(QEL_NO_DISPLAY_CHECK ${CMAKE_CURRENT_BINARY_DIR}/run_no_display.cmake)
file(WRITE ${QEL_NO_DISPLAY_CHECK} [=[
# A display number with no server: no socket for it.
set(n 55)
while(EXISTS /tmp/.X11-unix/X${n})
  math(EXPR n "${n} + 1")
endwhile()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=SDL_VIDEODRIVER DISPLAY=:${n}
                        ${PROGRAM} ${ARGS}
                INPUT_FILE /dev/null
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
get_filename_component(name ${PROGRAM} NAME)
set(problems "")
if(NOT rc STREQUAL "1")
  string(APPEND problems "exit status ${rc}, wanted 1\n")
endif()
# One line of the program's own (SDL itself may say something first, as
# sdl12-compat's Wayland probe does).
string(REGEX MATCHALL "\n${name}: " own "\n${err}")
list(LENGTH own lines)
if(NOT lines EQUAL 1 OR NOT "\n${err}" MATCHES "\n${name}: no usable display \\(.+\\); run '${name} --headless'")
  string(APPEND problems "stderr has not the one line '${name}: no usable display (...); run '${name} --headless' ...'\n")
endif()
if(problems)
  message(FATAL_ERROR "${name} with DISPLAY=:${n}:\n${problems}stderr:\n${err}")
endif()
]=])
set(QEL_HELP_CHECK ${CMAKE_CURRENT_BINARY_DIR}/run_help.cmake)
file(WRITE ${QEL_HELP_CHECK} [=[
get_filename_component(name ${PROGRAM} NAME)
execute_process(COMMAND ${PROGRAM} --help RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT 30)
if(NOT rc STREQUAL "0" OR NOT out MATCHES "^usage: ${name} " OR NOT err STREQUAL "")
  message(FATAL_ERROR "${name} --help: status ${rc}\nstdout:\n${out}\nstderr:\n${err}")
endif()
execute_process(COMMAND ${PROGRAM} --frobnicate RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT 30)
string(REGEX MATCHALL "\n" newlines "${err}")
list(LENGTH newlines lines)
if(NOT rc STREQUAL "2" OR NOT lines EQUAL 1 OR NOT err MATCHES "^${name}: .*--frobnicate")
  message(FATAL_ERROR "${name} --frobnicate: status ${rc}, wanted 2 and one line\nstderr:\n${err}")
endif()
]=])
find_program(QEL_SCRIPT_PROGRAM script)
set(QEL_TERMINAL_CHECK ${CMAKE_CURRENT_BINARY_DIR}/run_on_terminal.cmake)
file(WRITE ${QEL_TERMINAL_CHECK} [=[
get_filename_component(name ${PROGRAM} NAME)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=SDL_VIDEODRIVER --unset=DISPLAY
                        --unset=WAYLAND_DISPLAY TERM=xterm
                        ${SCRIPT} -qfec "'${PROGRAM}'" /dev/null
                INPUT_FILE /dev/null
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
string(ASCII 27 esc)
string(FIND "${out}" "${name}: no usable display (" line)
string(FIND "${out}" "${esc}[?1049h" enter REVERSE)
string(FIND "${out}" "${esc}[?1049l" leave REVERSE)
# Shown on the main screen: no switch to the alternate one, or the line
# after the last switch back.
if(NOT rc STREQUAL "1" OR line EQUAL -1 OR
   (NOT enter EQUAL -1 AND (leave LESS enter OR line LESS leave)))
  string(REPLACE "${esc}" "<ESC>" shown "${out}")
  message(FATAL_ERROR "${name} in a terminal: status ${rc}, line at ${line}, alternate screen "
                      "entered at ${enter}, left at ${leave}\n${shown}${err}")
endif()
]=])
foreach(target ${QEL_USER_PROGRAMS})
  if(TARGET ${target} AND QEL_SCRIPT_PROGRAM)
    add_test(NAME terminal_${target}
             COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}>
                     -DSCRIPT=${QEL_SCRIPT_PROGRAM} -P ${QEL_TERMINAL_CHECK})
  endif()
  if(TARGET ${target})
    add_test(NAME no_display_${target}
             COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}>
                     -P ${QEL_NO_DISPLAY_CHECK})
    add_test(NAME help_${target}
             COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -P ${QEL_HELP_CHECK})
  endif()
endforeach()
