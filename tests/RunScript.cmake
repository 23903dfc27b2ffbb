# Runs one scripted play-through with a fresh data directory, which is also where the
# screenshots that the script takes by a plain file name end up.
# The first line of the script may be "# args: ..." with extra command-line arguments.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
set(extra "")
if(first MATCHES "^# args: (.*)$")
  string(REPLACE "@TESTS@" "${TESTS_DIR}" args "${CMAKE_MATCH_1}")
  separate_arguments(extra UNIX_COMMAND "${args}")
endif()
# With -DXVFB_RUN=path the script plays in a window on a virtual 1920 x 1080 display, with
# measured frame times instead of the fixed headless step.
# XVFB_SCREEN gives another display size, and FULL_SCREEN=ON plays full screen instead.
set(run ${WAYHOME} --headless)
if(XVFB_RUN)
  if(NOT XVFB_SCREEN)
    set(XVFB_SCREEN 1920x1080x24)
  endif()
  set(mode --windowed)
  if(FULL_SCREEN)
    set(mode "")
  endif()
  set(run ${XVFB_RUN} -a -s "-screen 0 ${XVFB_SCREEN}" ${WAYHOME} ${mode})
endif()
execute_process(
  COMMAND ${run} --data-dir ${WORK} ${extra} --script ${SCRIPT}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} failed with exit code ${rc}")
endif()
