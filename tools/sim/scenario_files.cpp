// Temporary files and renames for an all-or-nothing scenario directory.
#include "scenario_files.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "rinex_observation_writer.hpp"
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

  // The three files of every scenario, then the RINEX files asked for.
  std::vector<std::string> names = {"orbit.sp3", "tarsel.out", "truth.txt"};
  const bool rinex = scenario.options.rinex_version != 0;
  const std::size_t first_rinex = names.size();
  if (rinex) names.insert(names.end(), {scenario.rinex_names[0], scenario.rinex_names[1]});
  const std::size_t navigation = names.size();
  if (scenario.options.rinex_navigation) names.push_back(scenario.navigation_name);

  std::vector<fs::path> temporary;
  const std::string tag = ".dovra-sim-" + std::to_string(getpid()) + "-";
  for (const std::string& name : names) temporary.push_back(folder / (tag + name));
  auto remove_temporaries = [&]() {
    for (const fs::path& path : temporary) fs::remove(path, code);
  };
  auto open_failed = [&](std::size_t i) {
    error = "cannot create '" + temporary[i].string() + "': " + std::strerror(errno);
    remove_temporaries();
    return WriteOutcome::WRITE_FAILED;
  };
  auto write_failed = [&](std::size_t i) {
    error = "cannot write '" + temporary[i].string() + "' (disk full?)";
    remove_temporaries();
    return WriteOutcome::WRITE_FAILED;
  };

  {
    TextFile orbit(temporary[0].string());
    if (!orbit.is_open()) return open_failed(0);
    write_orbit_file(scenario, orbit);
    if (!orbit.close()) return write_failed(0);
  }

  // The observation file is written before the truth file, which reports its counts; the
  // stations' RINEX files are written alongside it with the same values.
  ObservationSummary summary;
  {
    TextFile observations(temporary[1].string());
    if (!observations.is_open()) return open_failed(1);
    std::unique_ptr<TextFile> rinex_files[2];
    std::unique_ptr<RinexObservationFile> rinex_writers[2];
    RinexObservationFile* writers[2] = {nullptr, nullptr};
    for (std::size_t s = 0; rinex && s < 2; ++s) {
      rinex_files[s] = std::make_unique<TextFile>(temporary[first_rinex + s].string());
      if (!rinex_files[s]->is_open()) return open_failed(first_rinex + s);
      rinex_writers[s] = std::make_unique<RinexObservationFile>(
          scenario, static_cast<int>(s), scenario.options.rinex_version, *rinex_files[s]);
      writers[s] = rinex_writers[s].get();
    }
    write_observation_file(scenario, observations, summary, writers);
    if (!observations.close()) return write_failed(1);
    for (std::size_t s = 0; rinex && s < 2; ++s) {
      writers[s]->finish();
      if (!rinex_files[s]->close() ||
          !patch_file(temporary[first_rinex + s].string(), writers[s]->last_observation_offset(),
                      writers[s]->last_observation_line())) {
        return write_failed(first_rinex + s);
      }
    }
  }

  {
    TextFile truth(temporary[2].string());
    if (!truth.is_open()) return open_failed(2);
    write_truth_file(scenario, summary, truth);
    if (!truth.close()) return write_failed(2);
  }

  if (scenario.options.rinex_navigation) {
    TextFile file(temporary[navigation].string());
    if (!file.is_open()) return open_failed(navigation);
    write_navigation_file(scenario, file);
    if (!file.close()) return write_failed(navigation);
  }

  for (std::size_t i = 0; i < names.size(); ++i) {
    fs::rename(temporary[i], folder / names[i], code);
    if (code) {
      error = "cannot rename '" + temporary[i].string() + "' to " + names[i] + ": " +
              code.message();
      remove_temporaries();
      return WriteOutcome::WRITE_FAILED;
    }
  }
  return WriteOutcome::WRITTEN;
}

}  // namespace dovra::sim
