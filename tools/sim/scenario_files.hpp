// Writing a planned scenario into its directory, all or nothing.
#pragma once

#include <string>
#include <string_view>

#include "scenario.hpp"

namespace dovra::sim {

// The file of a scenario's truth, beside dovra's two input files.
constexpr std::string_view TRUTH_FILE = "truth.txt";

enum class WriteOutcome {
  WRITTEN,        // all files are in place
  BAD_DIRECTORY,  // the directory is not one and cannot be created; nothing written
  WRITE_FAILED,   // a file could not be written; nothing of this run is left behind
};

// Writes orbit.sp3, tarsel.out and truth.txt into `directory` (created, one level, if it does
// not exist), and the RINEX files the options ask for. Each file is written under a temporary
// name in the directory and all are renamed to their own names only when all are complete, so
// an error leaves no half-written file and replaces none. On an outcome other than WRITTEN,
// `error` holds a one-line reason ("out/tarsel.out: cannot be written: No space left on
// device").
WriteOutcome write_scenario(const Scenario& scenario, const std::string& directory,
                            std::string& error);

}  // namespace dovra::sim
