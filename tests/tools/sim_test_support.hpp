// Helpers for the simulator's tests: running dovra-sim, and reading back the files it writes
// (observation file, SP3 file, truth file) as plain values.
#pragma once

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch_dir.hpp"

namespace dovra::sim::testing {

inline dovra::testing::RunResult run_sim(const std::vector<std::string>& arguments) {
  return dovra::testing::run_program(DOVRA_SIM_EXECUTABLE, arguments);
}

inline std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The number in columns first..last (1-based, inclusive) of a line.
inline double columns_value(const std::string& line, std::size_t first, std::size_t last) {
  return std::strtod(line.substr(first - 1, last - first + 1).c_str(), nullptr);
}

inline std::vector<double> free_values(const std::string& line) {
  std::vector<double> values;
  std::istringstream in(line);
  for (std::string token; in >> token;) values.push_back(std::strtod(token.c_str(), nullptr));
  return values;
}

// One satellite record: number and the eight values in file order.
struct SatelliteRecord {
  int prn = 0;
  double values[8] = {};
};

struct ObservationEpoch {
  double tags[2] = {};
  std::vector<SatelliteRecord> records;
};

// The observation file: its 14 header lines and its epoch blocks.
struct ObservationFile {
  std::vector<std::string> header;
  std::vector<ObservationEpoch> epochs;
};

inline ObservationFile read_observation_file(const std::string& name) {
  const std::vector<std::string> lines = split_lines(dovra::testing::read_file(name));
  ObservationFile file;
  std::size_t i = 0;
  for (; i < 14 && i < lines.size(); ++i) file.header.push_back(lines[i]);
  while (i < lines.size()) {
    const std::vector<double> epoch = free_values(lines[i++]);
    ObservationEpoch block;
    block.tags[0] = epoch.at(0);
    block.tags[1] = epoch.at(1);
    const int count = static_cast<int>(epoch.at(2));
    for (int k = 0; k < count; ++k) {
      const std::vector<double> values = free_values(lines.at(i++));
      SatelliteRecord record;
      record.prn = static_cast<int>(values.at(0));
      for (int v = 0; v < 8; ++v) record.values[v] = values.at(static_cast<std::size_t>(v) + 1);
      block.records.push_back(record);
    }
    file.epochs.push_back(block);
  }
  return file;
}

// truth.txt as key -> value text (comment lines and blank lines skipped).
inline std::map<std::string, std::string> read_truth_file(const std::string& name) {
  std::map<std::string, std::string> truth;
  for (const std::string& line : split_lines(dovra::testing::read_file(name))) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t equals = line.find(" = ");
    if (equals != std::string::npos) truth[line.substr(0, equals)] = line.substr(equals + 3);
  }
  return truth;
}

inline double truth_number(const std::map<std::string, std::string>& truth,
                           const std::string& key) {
  const auto found = truth.find(key);
  return found == truth.end() ? 0.0 : std::strtod(found->second.c_str(), nullptr);
}

}  // namespace dovra::sim::testing
