# Writes the random-touch script of one scene (tools/random_touch.py) and plays it like every
# other scripted play-through (RunScript.cmake).
get_filename_component(parent ${WORK} DIRECTORY)
file(MAKE_DIRECTORY ${parent})
execute_process(
  COMMAND ${PYTHON} ${GENERATOR} --scene ${SCENE} --seed ${SEED} --seconds ${SECONDS} --out ${WORK}.wh
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "could not write the random-touch script for ${SCENE}")
endif()
set(SCRIPT ${WORK}.wh)
include(${CMAKE_CURRENT_LIST_DIR}/RunScript.cmake)
