# Makes the seed corpora of the fuzz targets under SEED_DIR, one folder per target, from the
# bundled example, the golden cases, short simulator scenarios (SIMULATOR, when given) and the
# shared data files (SHARED_DATA, when present). Run with cmake -P.
file(REMOVE_RECURSE ${SEED_DIR})
foreach(target free_reader fixed_reader orbit_loader program scenarios merge_observations
               merge_orbits merge_navigation report_inputs)
  file(MAKE_DIRECTORY ${SEED_DIR}/${target})
endforeach()

set(pairs "")  # folders holding a tarsel.out and an orbit.sp3
list(APPEND pairs ${SOURCE_DIR}/examples)
file(GLOB golden_inputs LIST_DIRECTORIES true ${SOURCE_DIR}/tests/golden/*/input)
list(APPEND pairs ${golden_inputs})

# The real baselines of the shared data, each with its merged tarsel.out and orbit.sp3.
if(EXISTS ${SHARED_DATA}/real)
  file(GLOB real_pairs LIST_DIRECTORIES true ${SHARED_DATA}/real/*)
  list(APPEND pairs ${real_pairs})
endif()

if(SIMULATOR)
  # Short scenarios with small orbit files, so that the whole-program seeds stay small.
  set(scenarios
    "--span 2m --interval 30 --satellites 24 --orbit-epochs 12 --start 1h"
    "--span 2m --interval 30 --orbit-epochs 12 --start 1h --absent 0.2 --seed 7 --date 2002-03-10"
    "--span 5m --interval 10 --orbit-epochs 12 --start 1h --sigma 0 --max-satellites 12")
  set(k 0)
  foreach(shown IN LISTS scenarios)
    math(EXPR k "${k} + 1")
    separate_arguments(options UNIX_COMMAND "${shown}")
    set(directory ${SEED_DIR}/scenarios/sim-${k})
    execute_process(COMMAND ${SIMULATOR} ${options} ${directory} RESULT_VARIABLE failed
                    OUTPUT_QUIET ERROR_VARIABLE errors)
    if(failed)
      message(FATAL_ERROR "dovra-sim ${shown} failed: ${errors}")
    endif()
    list(APPEND pairs ${directory})
  endforeach()
endif()

set(k 0)
foreach(pair IN LISTS pairs)
  math(EXPR k "${k} + 1")
  if(NOT EXISTS ${pair}/tarsel.out OR NOT EXISTS ${pair}/orbit.sp3)
    continue()
  endif()
  file(READ ${pair}/tarsel.out observations)
  file(READ ${pair}/orbit.sp3 orbits)
  file(WRITE ${SEED_DIR}/free_reader/pair-${k} "${observations}")
  string(SUBSTRING "${observations}" 0 4000 observation_start)
  file(WRITE ${SEED_DIR}/free_reader/pair-${k}-start "${observation_start}")
  # The fixed-column target's first line is its own layout, two bytes a field: I5, F10.1, A8,
  # 2X, 2F14.1.
  file(WRITE ${SEED_DIR}/fixed_reader/pair-${k} "(,)1*/+).5\n${observations}")
  file(WRITE ${SEED_DIR}/orbit_loader/pair-${k} "${orbits}")
  file(WRITE ${SEED_DIR}/program/pair-${k} "${observations}${orbits}")
endforeach()

if(EXISTS ${SHARED_DATA}/formats)
  file(GLOB sp3_files ${SHARED_DATA}/formats/*.sp3*)
  foreach(file IN LISTS sp3_files)
    get_filename_component(name ${file} NAME)
    file(READ ${file} orbits)
    file(WRITE ${SEED_DIR}/orbit_loader/shared-${name} "${orbits}")
    file(WRITE ${SEED_DIR}/fixed_reader/shared-${name} "(,)1\n${orbits}")
  endforeach()
endif()

# The companion tools: dovra-report reads the program's own files (the golden cases' expected
# outputs and inputs); dovra-merge reads RINEX observation and navigation files and SP3 files.
file(GLOB golden_files ${SOURCE_DIR}/tests/golden/*/expected/dovra.*)
foreach(file IN LISTS golden_files)
  string(MD5 id ${file})
  file(COPY_FILE ${file} ${SEED_DIR}/report_inputs/golden-${id})
endforeach()
file(COPY_FILE ${SOURCE_DIR}/examples/tarsel.out ${SEED_DIR}/report_inputs/example-tarsel.out)
if(EXISTS ${SHARED_DATA})
  file(GLOB_RECURSE shared_files ${SHARED_DATA}/*)
  foreach(file IN LISTS shared_files)
    get_filename_component(name ${file} NAME)
    string(MD5 id ${file})
    string(SUBSTRING ${id} 0 8 id)
    string(TOLOWER ${name} lower)
    if(lower MATCHES "readme")
      continue()
    endif()
    if(lower MATCHES "\\.(sp3[a-z]?)(\\.gz)?$")
      file(COPY_FILE ${file} ${SEED_DIR}/merge_orbits/${id}-${name})
    elseif(lower MATCHES "\\.[0-9][0-9][np](\\.|$)|_mn\\.rnx|brdc")
      file(COPY_FILE ${file} ${SEED_DIR}/merge_navigation/${id}-${name})
    elseif(lower MATCHES "\\.[0-9][0-9][od](\\.|$)|_mo\\.(rnx|crx)|\\.(rnx|crx)")
      file(COPY_FILE ${file} ${SEED_DIR}/merge_observations/${id}-${name})
    endif()
  endforeach()
endif()

# dovra-merge's readers also on compressed inputs: the example's and the golden cases' orbit
# files as SP3 seeds, then a gzip and a bzip2 copy of every seed that is not compressed already
# (where gzip and bzip2 are installed), so that the fuzzer mutates checksums and trailers too.
file(COPY_FILE ${SOURCE_DIR}/examples/orbit.sp3 ${SEED_DIR}/merge_orbits/example-orbit.sp3)
find_program(GZIP_PROGRAM gzip)
find_program(BZIP2_PROGRAM bzip2)
foreach(target merge_observations merge_orbits merge_navigation)
  file(GLOB seeds ${SEED_DIR}/${target}/*)
  foreach(seed IN LISTS seeds)
    string(TOLOWER ${seed} lower)
    if(lower MATCHES "\\.(gz|z|bz2)$")
      continue()
    endif()
    if(GZIP_PROGRAM)
      execute_process(COMMAND ${GZIP_PROGRAM} -c -n ${seed} OUTPUT_FILE ${seed}.gz)
    endif()
    if(BZIP2_PROGRAM)
      execute_process(COMMAND ${BZIP2_PROGRAM} -c ${seed} OUTPUT_FILE ${seed}.bz2)
    endif()
  endforeach()
endforeach()
