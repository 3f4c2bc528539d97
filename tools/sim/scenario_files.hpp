// Writing a planned scenario into its directory, all or nothing.
#pragma once

#include <string>

#include "scenario.hpp"

namespace dovra::sim {

enum class WriteOutcome {
  WRITTEN,        // all files are in place
  BAD_DIRECTORY,  // the directory is not one and cannot be created; nothing written
  WRITE_FAILED,   // a file could not be written; nothing of this run is left behind
};

// Writes orbit.sp3, tarsel.out and truth.txt into `directory` (created, one level, if it does
// not exist), and the RINEX files the options ask for. Each file is written under a temporary
// name in the directory and renamed to its own name only when all are complete, so an error
// leaves no half-written file. On an
// outcome other than WRITTEN, `error` holds a one-line reason.
WriteOutcome write_scenario(const Scenario& scenario, const std::string& directory,
                            std::string& error);

}  // namespace dovra::sim
