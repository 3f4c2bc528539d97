# Installed like a system tool: the programs in bin/, a man page for each in share/man/man1,
# the documentation and the bundled example in share/doc/dovra, the network workflow in
# share/dovra/workflow; and a Debian package of all of it (cpack -G DEB).
include(GNUInstallDirs)

# The C++ programs, each where its folder is built; one missing (DOVRA_BUILD_TOOLS=OFF) is
# left out with its page.
foreach(program IN ITEMS dovra dovra-sim dovra-merge dovra-report)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${PROJECT_SOURCE_DIR}/docs/man/${program}.1
            DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()

# The network workflow: the Snakefile with its scripts and Slurm profiles as data (run with
# snakemake -s .../Snakefile), and the job-table generator, which imports the workflow's
# scripts beside it, as a relative link in bin/ to its place in the workflow. A component of its
# own, so that the tests can install the workflow alone.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/workflow/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/dovra/workflow
        USE_SOURCE_PERMISSIONS
        COMPONENT workflow
        PATTERN __pycache__ EXCLUDE
        PATTERN .gitignore EXCLUDE)
file(RELATIVE_PATH dovra_jobs_target ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/dovra/workflow/dovra-jobs)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/install)
file(CREATE_LINK ${dovra_jobs_target} ${PROJECT_BINARY_DIR}/install/dovra-jobs SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/install/dovra-jobs DESTINATION ${CMAKE_INSTALL_BINDIR}
        COMPONENT workflow)
install(FILES ${PROJECT_SOURCE_DIR}/docs/man/dovra-jobs.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT workflow)

# Documentation and the example.
file(GLOB dovra_doc_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.md)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${dovra_doc_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

# The Debian package: dovra_<version>_<arch>.deb, library dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dovra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "dovra solves, epoch by epoch, the position of a second GPS receiver relative to a first one over a short baseline, from double differences of first-frequency code ranges and precise orbits. With dovra-merge (RINEX and SP3 input), dovra-report (statistics, pictures, CSV and GeoJSON), dovra-sim (simulated scenarios with known truth) and a Snakemake workflow for networks, locally or on Slurm.")
set(CPACK_PACKAGE_CONTACT "dovra developers <dovra@localhost>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "python3")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "snakemake, slurm-client")
set(CPACK_STRIP_FILES ON)
include(CPack)
