// The files of a scenario, written as atomic outputs and committed together.
#include "scenario_files.hpp"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "common/file_names.hpp"
#include "rinex_observation_writer.hpp"
#include "scenario_writers.hpp"
#include "text_output.hpp"

namespace dovra::sim {

namespace {

// The directory, created (one level) where it does not exist; false with `error` otherwise.
bool prepare_directory(const std::filesystem::path& folder, const std::string& directory,
                       std::string& error) {
  std::error_code code;
  if (std::filesystem::is_directory(folder, code)) return true;
  if (std::filesystem::exists(folder, code)) {
    error = "'" + directory + "' exists and is not a directory";
    return false;
  }
  if (!std::filesystem::create_directory(folder, code)) {
    error = "cannot create directory '" + directory + "': " + code.message();
    return false;
  }
  return true;
}

// "DIR/NAME: cannot be written: No space left on device".
WriteOutcome failed(TextFile& file, std::string& error) {
  error = file.output().target().string() + ": " + file.output().error();
  return WriteOutcome::WRITE_FAILED;
}

// The temporary files a killed run of the same scenario's files left in the folder (see
// remove_stale_temporaries for which), removed with a line on standard error.
void remove_leftovers(const Scenario& scenario, const std::filesystem::path& folder,
                      const std::string& directory) {
  std::vector<std::string> names = {std::string(ORBIT_FILE), std::string(OBSERVATION_FILE),
                                    std::string(TRUTH_FILE)};
  for (const std::string& name : scenario.rinex_names) {
    if (!name.empty()) names.push_back(name);
  }
  if (!scenario.navigation_name.empty()) names.push_back(scenario.navigation_name);
  if (const int removed = tools::remove_stale_temporaries(folder, names)) {
    std::fprintf(stderr, "dovra-sim: removed %d temporary file(s) that a killed run left in %s\n",
                 removed, directory.c_str());
  }
}

}  // namespace

WriteOutcome write_scenario(const Scenario& scenario, const std::string& directory,
                            std::string& error) {
  const std::filesystem::path folder(directory);
  if (!prepare_directory(folder, directory, error)) return WriteOutcome::BAD_DIRECTORY;
  remove_leftovers(scenario, folder, directory);

  // Every file is written whole before any is renamed; a file not committed removes its
  // temporary file when it goes out of scope, whatever ends the run.
  std::vector<std::unique_ptr<TextFile>> files;
  auto open = [&](std::string_view name) -> TextFile* {
    files.push_back(std::make_unique<TextFile>(folder / name));
    return files.back()->is_open() ? files.back().get() : nullptr;
  };

  TextFile* orbit = open(ORBIT_FILE);
  if (orbit == nullptr) return failed(*files.back(), error);
  write_orbit_file(scenario, *orbit);
  if (!orbit->finish()) return failed(*orbit, error);

  // The observation file is written before the truth file, which reports its counts; the
  // stations' RINEX files are written alongside it with the same values.
  ObservationSummary summary;
  TextFile* observations = open(OBSERVATION_FILE);
  if (observations == nullptr) return failed(*files.back(), error);
  const bool rinex = scenario.options.rinex_version != 0;
  TextFile* rinex_files[2] = {nullptr, nullptr};
  std::unique_ptr<RinexObservationFile> rinex_writers[2];
  RinexObservationFile* writers[2] = {nullptr, nullptr};
  for (int s = 0; rinex && s < 2; ++s) {
    rinex_files[s] = open(scenario.rinex_names[s]);
    if (rinex_files[s] == nullptr) return failed(*files.back(), error);
    rinex_writers[s] = std::make_unique<RinexObservationFile>(
        scenario, s, scenario.options.rinex_version, *rinex_files[s]);
    writers[s] = rinex_writers[s].get();
  }
  write_observation_file(scenario, *observations, summary, writers);
  if (!observations->finish()) return failed(*observations, error);
  for (int s = 0; rinex && s < 2; ++s) {
    writers[s]->finish();
    if (!rinex_files[s]->finish()) return failed(*rinex_files[s], error);
  }

  TextFile* truth = open(TRUTH_FILE);
  if (truth == nullptr) return failed(*files.back(), error);
  write_truth_file(scenario, summary, *truth);
  if (!truth->finish()) return failed(*truth, error);

  if (scenario.options.rinex_navigation) {
    TextFile* navigation = open(scenario.navigation_name);
    if (navigation == nullptr) return failed(*files.back(), error);
    write_navigation_file(scenario, *navigation);
    if (!navigation->finish()) return failed(*navigation, error);
  }

  std::vector<AtomicOutputFile*> outputs;
  for (const auto& file : files) outputs.push_back(&file->output());
  if (!tools::commit_together(outputs, error)) return WriteOutcome::WRITE_FAILED;
  return WriteOutcome::WRITTEN;
}

}  // namespace dovra::sim
