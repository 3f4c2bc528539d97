// Helpers for the simulator's tests: running dovra-sim, and reading back the files it writes
// (observation file, SP3 file, truth file, RINEX observation files) as plain values.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "constellation.hpp"
#include "earth_model.hpp"
#include "sim_vector.hpp"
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

// RINEX observation files as the simulator writes them.

constexpr std::int64_t UNITS_PER_SECOND = 10000000;  // RINEX epochs: seconds with 7 decimals
constexpr std::int64_t REFERENCE_MJD = 60379;        // 2024-03-10, the default date

inline std::string columns(const std::string& line, std::size_t first, std::size_t last) {
  return first > line.size() ? std::string() : line.substr(first - 1, last - first + 1);
}

inline double number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

inline int integer(const std::string& text) { return std::atoi(text.c_str()); }

// "  0.0012346" (F11.7) or "    0.0012346" (F13.7) as a count of 1e-7 s.
inline std::int64_t second_units(const std::string& text) {
  const std::size_t point = text.find('.');
  EXPECT_NE(point, std::string::npos) << text;
  EXPECT_EQ(text.size() - point - 1, 7u) << text;
  return std::atoll(text.substr(0, point).c_str()) * UNITS_PER_SECOND +
         std::atoll(text.substr(point + 1).c_str());
}

// A calendar time as a count of 1e-7 s since 0h of the reference date.
inline std::int64_t time_units(int year, int month, int day, int hour, int minute,
                               std::int64_t seconds) {
  const std::int64_t days = dovra::sim::modified_julian_day({year, month, day}) - REFERENCE_MJD;
  return ((days * 24 + hour) * 60 + minute) * 60 * UNITS_PER_SECOND + seconds;
}

struct RinexEpoch {
  std::int64_t time = 0;  // units of 1e-7 s since 0h of the reference date
  std::string clock_offset;
  std::vector<int> prns;
  std::vector<std::array<double, 4>> values;
};

struct RinexObservations {
  std::vector<std::string> header;
  std::map<std::string, std::vector<std::string>> records;  // label -> contents (columns 1-60)
  std::vector<RinexEpoch> epochs;
};

// Reads a file written by the simulator: header lines by label, then epochs as the version's
// layout gives them.
inline RinexObservations read_rinex(const std::string& name, int version) {
  const std::vector<std::string> lines = split_lines(dovra::testing::read_file(name));
  RinexObservations file;
  std::size_t i = 0;
  for (; i < lines.size(); ++i) {
    file.header.push_back(lines[i]);
    file.records[columns(lines[i], 61, 80)].push_back(columns(lines[i], 1, 60));
    if (columns(lines[i], 61, 80) == "END OF HEADER") break;
  }
  ++i;
  while (i < lines.size()) {
    const std::string& line = lines[i++];
    RinexEpoch epoch;
    int count = 0;
    if (version == 2) {
      epoch.time = time_units(2000 + integer(columns(line, 2, 3)), integer(columns(line, 5, 6)),
                              integer(columns(line, 8, 9)), integer(columns(line, 11, 12)),
                              integer(columns(line, 14, 15)), second_units(columns(line, 16, 26)));
      EXPECT_EQ(columns(line, 29, 29), "0");
      count = integer(columns(line, 30, 32));
      epoch.clock_offset = columns(line, 69, 80);
      std::string list = columns(line, 33, 68);
      for (int more = (count - 1) / 12; more > 0; --more) list += columns(lines.at(i++), 33, 68);
      for (int k = 0; k < count; ++k) {
        EXPECT_EQ(list.at(3 * static_cast<std::size_t>(k)), 'G');
        epoch.prns.push_back(integer(list.substr(3 * static_cast<std::size_t>(k) + 1, 2)));
      }
    } else {
      EXPECT_EQ(columns(line, 1, 2), "> ");
      epoch.time = time_units(integer(columns(line, 3, 6)), integer(columns(line, 8, 9)),
                              integer(columns(line, 11, 12)), integer(columns(line, 14, 15)),
                              integer(columns(line, 17, 18)), second_units(columns(line, 19, 29)));
      EXPECT_EQ(columns(line, 32, 32), "0");
      count = integer(columns(line, 33, 35));
      epoch.clock_offset = columns(line, 42, 56);
    }
    for (int k = 0; k < count; ++k) {
      const std::string& record = lines.at(i++);
      const std::size_t start = version == 2 ? 1 : 4;
      if (version == 3) {
        EXPECT_EQ(record[0], 'G');
        epoch.prns.push_back(integer(columns(record, 2, 3)));
      }
      std::array<double, 4> values{};
      for (std::size_t v = 0; v < 4; ++v) {
        const std::size_t first = start + 16 * v;
        const std::string field = columns(record, first, first + 13);
        EXPECT_EQ(field.size(), 14u);
        EXPECT_EQ(field[10], '.') << field;
        values[v] = number(field);
        // Loss-of-lock and signal-strength indicators are blank.
        if (v < 3) {
          EXPECT_EQ(columns(record, first + 14, first + 15), "  ");
        }
      }
      EXPECT_EQ(record.size(), start - 1 + 16 * 3 + 14);
      epoch.values.push_back(values);
    }
    file.epochs.push_back(epoch);
  }
  return file;
}

// The simulator's physics computed here independently, and a run read back.
inline constexpr double C = 299792458.0;          // m/s
inline constexpr double OMEGA = 7.2921151467e-5;  // rad/s

// A station as the truth file gives it.
struct Station {
  Vector position;
  Vector up;
};

inline Station station_from_truth(const std::map<std::string, std::string>& truth,
                                  const std::string& prefix) {
  Station station;
  station.position = {truth_number(truth, prefix + "_x"), truth_number(truth, prefix + "_y"),
                      truth_number(truth, prefix + "_z")};
  const double latitude = truth_number(truth, prefix + "_latitude_degrees") * M_PI / 180.0;
  const double longitude = truth_number(truth, prefix + "_longitude_degrees") * M_PI / 180.0;
  station.up = {std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude),
                std::sin(latitude)};
  return station;
}

// The geometry of one signal computed here: the Earth-fixed position at the transmission time
// turned explicitly by ω τ into the frame of the receive time, τ by plain fixed-point
// iteration from zero.
struct Geometry {
  double range = 0.0;
  double transmit_time = 0.0;
  double sin_elevation = 0.0;
};

inline Geometry geometry(const SatelliteOrbit& orbit, double receive_time, const Station& station) {
  double tau = 0.0;
  Geometry result;
  for (int pass = 0; pass < 12; ++pass) {
    const double transmit = receive_time - tau;
    const Vector at_transmit = earth_fixed_position(orbit, transmit);
    const double theta = OMEGA * tau;
    const Vector turned = {std::cos(theta) * at_transmit.x + std::sin(theta) * at_transmit.y,
                           -std::sin(theta) * at_transmit.x + std::cos(theta) * at_transmit.y,
                           at_transmit.z};
    const Vector line = turned - station.position;
    result.range = std::sqrt(line.x * line.x + line.y * line.y + line.z * line.z);
    result.transmit_time = transmit;
    result.sin_elevation =
        (line.x * station.up.x + line.y * station.up.y + line.z * station.up.z) / result.range;
    tau = result.range / C;
  }
  return result;
}

struct SimulatedRun {
  std::map<std::string, std::string> truth;
  testing::ObservationFile observations;
  std::vector<SatelliteOrbit> satellites;
  Station stations[2];
};

// A run of dovra-sim with `options` into `directory`, read back.
inline SimulatedRun simulate(const std::vector<std::string>& options,
                             const std::string& directory = "out") {
  std::vector<std::string> arguments = options;
  arguments.push_back(directory);
  SimulatedRun run;
  const auto result = run_sim(arguments);
  EXPECT_EQ(result.exit_status, 0) << result.standard_error;
  run.truth = read_truth_file(directory + "/truth.txt");
  run.observations = read_observation_file(directory + "/tarsel.out");
  run.satellites = make_constellation(static_cast<int>(truth_number(run.truth, "satellites")),
                                      std::stoull(run.truth.at("seed")));
  run.stations[0] = station_from_truth(run.truth, "station1");
  run.stations[1] = station_from_truth(run.truth, "station2");
  return run;
}

inline double grid_time(double tag, double interval) {
  return std::round(tag / interval) * interval;
}

}  // namespace dovra::sim::testing
