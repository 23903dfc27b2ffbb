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
# With -DRECORD=ON the run is recorded and the recording replayed headless afterwards, in a
# folder of its own: both must leave the same saved record.
if(RECORD)
  list(APPEND extra --record ${WORK}/session.wh)
endif()
execute_process(
  COMMAND ${run} --data-dir ${WORK} ${extra} --script ${SCRIPT}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} failed with exit code ${rc}")
endif()
if(RECORD)
  file(MAKE_DIRECTORY ${WORK}/replay)
  execute_process(
    COMMAND ${WAYHOME} --headless --data-dir ${WORK}/replay --script ${WORK}/session.wh
    WORKING_DIRECTORY ${WORK}/replay
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the recording ${WORK}/session.wh did not replay (exit code ${rc})")
  endif()
  file(READ ${WORK}/settings.json played)
  file(READ ${WORK}/replay/settings.json replayed)
  if(NOT played STREQUAL replayed)
    message(FATAL_ERROR "the replay saved another record:\n${replayed}\nthan the session:\n${played}")
  endif()
endif()
