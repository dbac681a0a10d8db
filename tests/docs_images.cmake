# The guide's pictures: docs_images draws them with qel-docs-images into the
# build tree and compares each, pixel for pixel, with the committed
# docs/images/<name>.png. It fails when one differs, when the program draws a
# picture that is not committed, or when a committed picture is no longer
# drawn. When a change in drawing is intended, run the build target
# qel-redraw-docs-images and commit the new pictures. Skipped where libpng is
# missing, as the program then cannot write them.
if(TARGET qel-compare-pictures)
  set(QEL_DOCS_IMAGES_CHECK ${CMAKE_CURRENT_BINARY_DIR}/run_docs_images.cmake)
  file(WRITE ${QEL_DOCS_IMAGES_CHECK} [=[
if(NOT DRAW)
  message("docs pictures skipped: qel-docs-images was not built (libpng was not found)")
  return()
endif()
file(REMOVE_RECURSE ${GOT})
execute_process(COMMAND ${DRAW} --assets ${ASSETS} ${GOT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "qel-docs-images: exit status ${rc}\n${err}")
endif()
set(problems "")
file(GLOB drawn RELATIVE ${GOT} ${GOT}/*.png)
file(GLOB committed RELATIVE ${WANT} ${WANT}/*.png)
if(NOT drawn)
  string(APPEND problems "qel-docs-images drew no picture into ${GOT}\n")
endif()
set(only_drawn ${drawn})
set(only_committed ${committed})
set(both ${drawn})
if(committed)
  list(REMOVE_ITEM only_drawn ${committed})
endif()
if(drawn)
  list(REMOVE_ITEM only_committed ${drawn})
endif()
if(only_drawn)
  list(REMOVE_ITEM both ${only_drawn})
endif()
foreach(name ${only_drawn})
  string(APPEND problems "${name}: drawn but not in ${WANT}\n")
endforeach()
foreach(name ${only_committed})
  string(APPEND problems "${name}: in ${WANT} but no longer drawn\n")
endforeach()
foreach(name ${both})
  execute_process(COMMAND ${COMPARE} ${GOT}/${name} ${WANT}/${name}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(APPEND problems "${name}: ${out}${err}")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "the guide's pictures differ from what the library draws:\n${problems}"
          "If the change in drawing is intended, run the build target qel-redraw-docs-images and "
          "commit the new pictures.")
endif()
]=])
  if(TARGET qel-docs-images)
    set(draw $<TARGET_FILE:qel-docs-images>)
  else()
    set(draw "")
  endif()
  add_test(NAME docs_images
           COMMAND ${CMAKE_COMMAND} -DDRAW=${draw} -DCOMPARE=$<TARGET_FILE:qel-compare-pictures>
                   -DASSETS=${PROJECT_SOURCE_DIR}/assets -DGOT=${CMAKE_CURRENT_BINARY_DIR}/docs-images
                   -DWANT=${PROJECT_SOURCE_DIR}/docs/images -P ${QEL_DOCS_IMAGES_CHECK})
  set_tests_properties(docs_images PROPERTIES
    SKIP_REGULAR_EXPRESSION "docs pictures skipped")
endif()
