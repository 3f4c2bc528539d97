// Temporary files and renames for an all-or-nothing scenario directory.
#include "scenario_files.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "scenario_writers.hpp"
#include "text_output.hpp"

namespace dovra::sim {

WriteOutcome write_scenario(const Scenario& scenario, const std::string& directory,
                            std::string& error) {
  namespace fs = std::filesystem;
  std::error_code code;
  const fs::path folder(directory);
  if (!fs::is_directory(folder, code)) {
    if (fs::exists(folder, code)) {
      error = "'" + directory + "' exists and is not a directory";
      return WriteOutcome::BAD_DIRECTORY;
    }
    if (!fs::create_directory(folder, code)) {
      error = "cannot create directory '" + directory + "': " + code.message();
      return WriteOutcome::BAD_DIRECTORY;
    }
  }

  static const char* const NAMES[3] = {"orbit.sp3", "tarsel.out", "truth.txt"};
  fs::path temporary[3];
  const std::string tag = ".dovra-sim-" + std::to_string(getpid()) + "-";
  for (int i = 0; i < 3; ++i) temporary[i] = folder / (tag + NAMES[i]);
  auto remove_temporaries = [&]() {
    for (const fs::path& path : temporary) fs::remove(path, code);
  };

  ObservationSummary summary;
  for (int i = 0; i < 3; ++i) {
    TextFile file(temporary[i].string());
    if (!file.is_open()) {
      error = "cannot create '" + temporary[i].string() + "': " + std::strerror(errno);
      remove_temporaries();
      return WriteOutcome::WRITE_FAILED;
    }
    // The observation file is written before the truth file, which reports its counts.
    if (i == 0) write_orbit_file(scenario, file);
    if (i == 1) write_observation_file(scenario, file, summary);
    if (i == 2) write_truth_file(scenario, summary, file);
    if (!file.close()) {
      error = "cannot write '" + temporary[i].string() + "' (disk full?)";
      remove_temporaries();
      return WriteOutcome::WRITE_FAILED;
    }
  }
  for (int i = 0; i < 3; ++i) {
    fs::rename(temporary[i], folder / NAMES[i], code);
    if (code) {
      error =
          "cannot rename '" + temporary[i].string() + "' to " + NAMES[i] + ": " + code.message();
      remove_temporaries();
      return WriteOutcome::WRITE_FAILED;
    }
  }
  return WriteOutcome::WRITTEN;
}

}  // namespace dovra::sim
