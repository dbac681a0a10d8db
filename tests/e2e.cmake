# End-to-end tests with real input: qel-demo in a real window on a private
# Xvfb server, driven by xdotool (tests/e2e/run.sh). e2e_demo uses the
# pointer on the 640x480 gallery; e2e_demo_keys and e2e_demo_keys_640x480
# use only the arrows, Return and Escape (and letters to type), and F2 for
# the second page, on the 320x240 and the 640x480 gallery. Label e2e; skipped, with the reason in
# their output, where Xvfb or xdotool is not installed.
if(TARGET qel-demo)
  # Logs, and a screenshot on failure, go to the build tree's tests/OUT.
  function(qel_e2e_test name out scenario size)
    add_test(NAME ${name}
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run.sh $<TARGET_FILE:qel-demo>
                     ${CMAKE_CURRENT_BINARY_DIR}/${out} ${scenario} ${size})
    set_tests_properties(${name} PROPERTIES
      LABELS e2e
      SKIP_RETURN_CODE 77
      TIMEOUT 120)
  endfunction()
  qel_e2e_test(e2e_demo e2e-out mouse 640x480)
  qel_e2e_test(e2e_demo_keys e2e-out-keys keys 320x240)
  qel_e2e_test(e2e_demo_keys_640x480 e2e-out-keys-640x480 keys 640x480)
  find_program(QEL_XVFB Xvfb)
  find_program(QEL_XDOTOOL xdotool)
  if(NOT QEL_XVFB OR NOT QEL_XDOTOOL)
    qel_summary("end-to-end tests" "skipped, Xvfb or xdotool not found"
                "Debian packages xvfb and xdotool")
  else()
    qel_summary("end-to-end tests" "on" "")
  endif()
endif()
# The notes example with the keyboard alone (tests/e2e/notes.sh), at both
# of its sizes.
if(TARGET qel_example_notes)
  foreach(size 320x240 640x480)
    add_test(NAME e2e_notes_keys_${size}
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/notes.sh
                     $<TARGET_FILE:qel_example_notes>
                     ${CMAKE_CURRENT_BINARY_DIR}/e2e-notes-${size} ${size})
    set_tests_properties(e2e_notes_keys_${size} PROPERTIES
      LABELS e2e
      SKIP_RETURN_CODE 77
      TIMEOUT 120)
  endforeach()
endif()
