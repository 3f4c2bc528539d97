// Synthetic result files for the tests of dovra-series: epochs at chosen north/east/up offsets
// from a station's point, written in dovra.out's columns F8.1, 2F15.9, F10.4, I4, and the
// listing and observation file header a job folder holds.
#pragma once

#include <fmt/format.h>

#include <GeographicLib/LocalCartesian.hpp>
#include <array>
#include <string>
#include <vector>

namespace dovra::series::testing {

// The station of the synthetic files: the rover of the bundled example.
constexpr double STATION_LATITUDE = 47.0359546597;  // degrees
constexpr double STATION_LONGITUDE = 8.0723576162;  // degrees
constexpr double STATION_HEIGHT = 538.6227;         // m

// A result file of one epoch every 30 s from 0h at each offset (north, east, up in m) from the
// station's point.
inline std::string result_file(const std::vector<std::array<double, 3>>& offsets) {
  const GeographicLib::LocalCartesian frame(STATION_LATITUDE, STATION_LONGITUDE, STATION_HEIGHT);
  std::string text;
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    double latitude = 0.0, longitude = 0.0, height = 0.0;
    frame.Reverse(offsets[i][1], offsets[i][0], offsets[i][2], latitude, longitude, height);
    text += fmt::format("{:8.1f}{:15.9f}{:15.9f}{:10.4f}{:4d}\n", 30.0 * static_cast<double>(i),
                        latitude, longitude, height, 7);
  }
  return text;
}

// A day of three epochs about the offset `centre` (m): 1 cm apart in north and up.
inline std::string day_file(const std::array<double, 3>& centre) {
  return result_file({{centre[0] - 0.01, centre[1], centre[2] - 0.01},
                      centre,
                      {centre[0] + 0.01, centre[1], centre[2] + 0.01}});
}

// A listing of a normal run on `date` (year, month, day), as dovra writes it.
inline std::string listing(int year, int month, int day, bool ended = true) {
  return fmt::format(" dovra -- dd short range -- 10mar02\r\nyr,mo,dy = {:4d}{:3d}{:3d}\r\n{}",
                     year, month, day, ended ? " End of Processing\r\n" : "");
}

// The first fourteen lines of an observation file of `date` with rover `station`.
inline std::string observation_header(int year, int month, int day, const std::string& station) {
  std::string text = fmt::format("{} {} {}\n", year, month, day);
  for (const std::string& name : {std::string("BASE"), station}) {
    text += fmt::format("{:<4}              4315616.6726   606520.3694  4642130.4657\n", name);
    for (int i = 0; i < 5; ++i)
      text += "                  4315616.6726   606520.3694  4642130.4657\n";
  }
  return text + "0.0 86370.0 30.0\n";
}

}  // namespace dovra::series::testing
