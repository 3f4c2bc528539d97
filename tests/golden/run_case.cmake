# Runs the program in a fresh copy of a case's input/ and compares every file it leaves, its
# standard output, standard error and exit status with the case's expected/, byte for byte.
# Variables: PROGRAM (the built dovra), CASE_DIR (the case folder), WORK_DIR (scratch folder).
# With UPDATE set, writes expected/ from the run instead of comparing (see README.md).
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/run)
file(GLOB inputs ${CASE_DIR}/input/*)
file(COPY ${inputs} DESTINATION ${WORK_DIR}/run)

execute_process(COMMAND ${PROGRAM}
  WORKING_DIRECTORY ${WORK_DIR}/run
  INPUT_FILE /dev/null
  OUTPUT_FILE ${WORK_DIR}/stdout
  ERROR_FILE ${WORK_DIR}/stderr
  RESULT_VARIABLE status)
file(WRITE ${WORK_DIR}/status "${status}\n")

# What the run leaves: the program's files in run/, then the three captured streams.
set(produced)
foreach(name dovra.out dovra.lst)
  if(EXISTS ${WORK_DIR}/run/${name})
    list(APPEND produced run/${name})
  endif()
endforeach()
list(APPEND produced stdout stderr status)

if(UPDATE)
  file(REMOVE_RECURSE ${CASE_DIR}/expected)
  foreach(name IN LISTS produced)
    get_filename_component(leaf ${name} NAME)
    file(COPY ${WORK_DIR}/${name} DESTINATION ${CASE_DIR}/expected)
  endforeach()
  return()
endif()

file(GLOB expected_files RELATIVE ${CASE_DIR}/expected ${CASE_DIR}/expected/*)
set(failures)
foreach(name IN LISTS produced)
  get_filename_component(leaf ${name} NAME)
  if(NOT leaf IN_LIST expected_files)
    list(APPEND failures "${leaf}: written, but not expected")
  endif()
endforeach()
foreach(leaf IN LISTS expected_files)
  if(leaf STREQUAL "dovra.out" OR leaf STREQUAL "dovra.lst")
    set(actual ${WORK_DIR}/run/${leaf})
  else()
    set(actual ${WORK_DIR}/${leaf})
  endif()
  if(NOT EXISTS ${actual})
    list(APPEND failures "${leaf}: expected, but not written")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${CASE_DIR}/expected/${leaf} ${actual}
    RESULT_VARIABLE different)
  if(different)
    list(APPEND failures "${leaf}: differs from expected/${leaf} (see ${actual})")
  endif()
endforeach()
if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "golden case ${CASE_DIR}:\n  ${text}")
endif()
