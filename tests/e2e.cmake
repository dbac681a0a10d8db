# End-to-end test with real input: qel-demo in a real window on a private
# Xvfb server, driven by xdotool (tests/e2e/run.sh). Label e2e; skipped, with
# the reason in its output, where Xvfb or xdotool is not installed.
if(TARGET qel-demo)
  add_test(NAME e2e_demo
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run.sh $<TARGET_FILE:qel-demo>
                   ${CMAKE_CURRENT_BINARY_DIR}/e2e-out)
  set_tests_properties(e2e_demo PROPERTIES
    LABELS e2e
    SKIP_RETURN_CODE 77
    TIMEOUT 120)
  find_program(QEL_XVFB Xvfb)
  find_program(QEL_XDOTOOL xdotool)
  if(NOT QEL_XVFB OR NOT QEL_XDOTOOL)
    message(STATUS "e2e_demo will be skipped: Xvfb or xdotool not found "
                   "(Debian packages xvfb and xdotool)")
  endif()
endif()
