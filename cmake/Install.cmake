# Installed like a system tool: the programs in bin/, a man page for each in share/man/man1,
# the documentation and the bundled example in share/doc/dovra, the network workflow in
# share/dovra/workflow; and a Debian package of all of it (cpack -G DEB).
include(GNUInstallDirs)

# The C++ programs, each where its folder is built; one missing (DOVRA_BUILD_TOOLS=OFF) is
# left out with its page.
# Man pages and the changelog are installed compressed (gzip -9n: no name or time in the
# header, so that two builds give the same bytes), as Debian's policy asks.
find_program(DOVRA_GZIP gzip REQUIRED)
set(dovra_compressed_dir ${PROJECT_BINARY_DIR}/install/compressed)
file(MAKE_DIRECTORY ${dovra_compressed_dir})
function(dovra_compressed source name)
  add_custom_command(OUTPUT ${dovra_compressed_dir}/${name}.gz
    COMMAND ${DOVRA_GZIP} -9nc ${source} > ${dovra_compressed_dir}/${name}.gz
    DEPENDS ${source} VERBATIM)
  set_property(GLOBAL APPEND PROPERTY dovra_compressed_files ${dovra_compressed_dir}/${name}.gz)
endfunction()

foreach(program IN ITEMS dovra dovra-sim dovra-merge dovra-report dovra-series)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    dovra_compressed(${PROJECT_SOURCE_DIR}/docs/man/${program}.1 ${program}.1)
    install(FILES ${dovra_compressed_dir}/${program}.1.gz
            DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()

# The network workflow: the Snakefile with its scripts and Slurm profiles as data (run with
# snakemake -s .../Snakefile), and the job-table generator, which imports the workflow's
# scripts beside it, as a relative link in bin/ to its place in the workflow. A component of its
# own, so that the tests can install the workflow alone. The permissions are set here, not
# taken from the checkout, whose umask may have made them group-writable.
set(dovra_read_permissions OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(dovra_run_permissions ${dovra_read_permissions} OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/workflow/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/dovra/workflow
        FILE_PERMISSIONS ${dovra_read_permissions}
        DIRECTORY_PERMISSIONS ${dovra_run_permissions}
        COMPONENT workflow
        PATTERN __pycache__ EXCLUDE
        PATTERN .gitignore EXCLUDE
        REGEX "/(dovra-jobs|slurm-status|slurm-submit|run_step\\.py)$"
          PERMISSIONS ${dovra_run_permissions})
file(RELATIVE_PATH dovra_jobs_target ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/dovra/workflow/dovra-jobs)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/install)
file(CREATE_LINK ${dovra_jobs_target} ${PROJECT_BINARY_DIR}/install/dovra-jobs SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/install/dovra-jobs DESTINATION ${CMAKE_INSTALL_BINDIR}
        COMPONENT workflow)
dovra_compressed(${PROJECT_SOURCE_DIR}/docs/man/dovra-jobs.1 dovra-jobs.1)
install(FILES ${dovra_compressed_dir}/dovra-jobs.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT workflow)

# Documentation and the example.
file(GLOB dovra_doc_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.md)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${dovra_doc_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

# The Debian package: dovra_<version>_<arch>.deb, library dependencies found by dpkg-shlibdeps.
# The maintainer is a cache variable, so that whoever builds the package for others names
# themselves: cmake -DDOVRA_PACKAGE_MAINTAINER="Name <address>".
set(DOVRA_PACKAGE_MAINTAINER "dovra maintainers <maintainers@users.noreply.c-seed-b3cc57ce.example>"
    CACHE STRING "Maintainer of the Debian package: Name <address>")
set(DOVRA_COPYRIGHT_HOLDER "the dovra developers"
    CACHE STRING "Copyright holder named in the package's copyright file")

# The package's copyright file and changelog (Debian's format; one entry, this version, dated
# by SOURCE_DATE_EPOCH where it is set).
string(TIMESTAMP dovra_year "%Y" UTC)
string(TIMESTAMP dovra_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${PROJECT_BINARY_DIR}/install/copyright
"dovra ${PROJECT_VERSION}: ${PROJECT_DESCRIPTION}

Copyright ${dovra_year} ${DOVRA_COPYRIGHT_HOLDER}.

Packaged by ${DOVRA_PACKAGE_MAINTAINER}. No licence has been granted for this work:
all rights are reserved by the copyright holder.
")
file(WRITE ${PROJECT_BINARY_DIR}/install/changelog
"dovra (${PROJECT_VERSION}) unstable; urgency=medium

  * Release ${PROJECT_VERSION}: dovra, dovra-merge, dovra-report, dovra-sim and the
    network workflow with dovra-jobs; see /usr/share/doc/dovra/README.md.

 -- ${DOVRA_PACKAGE_MAINTAINER}  ${dovra_date}
")
dovra_compressed(${PROJECT_BINARY_DIR}/install/changelog changelog)
install(FILES ${PROJECT_BINARY_DIR}/install/copyright ${dovra_compressed_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
get_property(dovra_compressed_files GLOBAL PROPERTY dovra_compressed_files)
add_custom_target(dovra_compressed ALL DEPENDS ${dovra_compressed_files})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dovra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The extended description, after the summary: lines of at most 80 characters.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "dovra solves, epoch by epoch, the position of a second GPS receiver
relative to a first one over a short baseline, from double differences of
first-frequency code ranges and precise orbits. With dovra-merge (RINEX and
SP3 input), dovra-report (statistics, pictures, CSV and GeoJSON), dovra-sim
(simulated scenarios with known truth) and a Snakemake workflow for
networks, locally or on Slurm.")
set(CPACK_PACKAGE_CONTACT "${DOVRA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DOVRA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "python3")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "snakemake, slurm-client")
set(CPACK_STRIP_FILES ON)
include(CPack)
