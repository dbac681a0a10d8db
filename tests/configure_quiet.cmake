# configure_quiet: a fresh configure of the source tree prints no raw look-up
# lines (pkg-config's "Checking for module", "Package ... not found", CMake's
# "Found ..."), and the summary names each optional part once. Run twice:
# with everything this machine has, and with pkg-config seeing SDL alone, so
# that every optional package is missing.
if(NOT CMAKE_CROSSCOMPILING)
  set(QEL_CONFIGURE_QUIET_CHECK ${CMAKE_CURRENT_BINARY_DIR}/run_configure_quiet.cmake)
  file(WRITE ${QEL_CONFIGURE_QUIET_CHECK} [=[
cmake_policy(SET CMP0057 NEW)  # if(IN_LIST)
set(work ${BINARY}/configure-quiet)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/pc)
execute_process(COMMAND pkg-config --variable=pcfiledir sdl OUTPUT_VARIABLE sdldir
                OUTPUT_STRIP_TRAILING_WHITESPACE)
file(COPY ${sdldir}/sdl.pc DESTINATION ${work}/pc)
set(problems "")
foreach(run all sdl-alone)
  set(env "")
  set(tests ON)
  if(run STREQUAL "sdl-alone")
    set(env PKG_CONFIG_LIBDIR=${work}/pc PKG_CONFIG_PATH=)
    set(tests OFF)  # the tool's tests need SDL_ttf
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env}
                          ${CMAKE_COMMAND} -S ${SOURCE} -B ${work}/${run} -DQEL_BUILD_TESTS=${tests}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
  if(NOT rc EQUAL 0)
    string(APPEND problems "${run}: configure failed (${rc})\n${err}\n")
    continue()
  endif()
  set(all "${out}\n${err}")
  if(all MATCHES "(Checking for module|Package '[^\n]*not found|-- Found |  Found )[^\n]*")
    string(APPEND problems "${run}: a raw look-up line: ${CMAKE_MATCH_0}\n")
  endif()
  # The summary: "-- qel VERSION: ..." then "--   PART: STATE", each PART once.
  string(REGEX MATCHALL "\n--   [^:\n]+:" parts "\n${out}")
  if(NOT out MATCHES "-- qel [0-9.]+: " OR NOT parts)
    string(APPEND problems "${run}: no summary\n")
  endif()
  set(seen "")
  foreach(p ${parts})
    if(p IN_LIST seen)
      string(APPEND problems "${run}: reported twice:${p}\n")
    endif()
    list(APPEND seen "${p}")
  endforeach()
  if(problems)
    string(APPEND problems "${run}: stdout:\n${out}\nstderr:\n${err}\n")
  endif()
endforeach()
file(REMOVE_RECURSE ${work})
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
]=])
  add_test(NAME configure_quiet
           COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DBINARY=${CMAKE_CURRENT_BINARY_DIR}
                   -P ${QEL_CONFIGURE_QUIET_CHECK})
  set_tests_properties(configure_quiet PROPERTIES TIMEOUT 600)
endif()
