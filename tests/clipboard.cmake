# The desktop's clipboard end to end (tests/e2e/clip.sh): the probe
# (tests/e2e/clip_probe.cpp), a window whose QEL_Clipboard takes commands
# from stdin, against xclip on a private Xvfb server, both ways, and a
# text box and a text edit on its screen driven with keys by xdotool. Label e2e;
# skipped, with the reason in its output, where Xvfb, xclip or xdotool is
# not installed. The compat run (scripts/compat.sh) runs it on sdl12-compat.
# A build without the desktop side (QEL_X11_CLIPBOARD off, or an SDL without
# X11) has nothing of it to test.
if(NOT QEL_X11_CLIPBOARD OR NOT QEL_SDL_HAS_X11)
  return()
endif()
add_executable(qel_clip_probe ${CMAKE_CURRENT_SOURCE_DIR}/e2e/clip_probe.cpp)
set_target_properties(qel_clip_probe PROPERTIES OUTPUT_NAME clip_probe)
target_link_libraries(qel_clip_probe PRIVATE qel::qel)
target_compile_options(qel_clip_probe PRIVATE ${QEL_WARNINGS})
add_test(NAME e2e_clipboard
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/clip.sh $<TARGET_FILE:qel_clip_probe>
                 ${CMAKE_CURRENT_BINARY_DIR}/e2e-clipboard)
set_tests_properties(e2e_clipboard PROPERTIES
  LABELS e2e
  SKIP_RETURN_CODE 77
  TIMEOUT 120)
