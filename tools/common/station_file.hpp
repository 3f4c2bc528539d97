// Station coordinates from files: a simple station list or a SINEX file (told apart by content),
// each station's Earth-fixed position at its epoch with its velocity, and the position
// propagated to a day. The rules are those of the network workflow's dovra-jobs, so that the
// programs and the workflow give the same coordinates:
//
// Station list: one station a line, fields separated by blanks or tabs, `#` starts a comment:
//   NAME X Y Z                   metres, a station that does not move
//   NAME X Y Z EPOCH VX VY VZ    EPOCH a decimal year (2024.5) or a date (2024-07-01); m/yr
// SINEX: the SOLUTION/ESTIMATE block's STAX, STAY, STAZ (m) and VELX, VELY, VELZ (m/y) with
// their reference epoch YY:DDD:SSSSS (YY from 50 in the 1900s); a station without velocities
// does not move. Names compare without regard to case.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/vec3.hpp"
#include "tools/common/calendar.hpp"

namespace dovra::tools {

constexpr double DAYS_PER_VELOCITY_YEAR = 365.25;  // days in a year of the velocities

struct StationCoordinates {
  std::string name;
  Vec3 position;               // m, Earth-fixed, at the epoch
  bool has_epoch = false;      // false: the station does not move
  double epoch_mjd = 0.0;      // Modified Julian Date (days, with fraction) of the position
  Vec3 velocity;               // m/yr

  // The position (m) at 0h of the day `mjd`: position + velocity x years from the epoch (of
  // DAYS_PER_VELOCITY_YEAR days).
  Vec3 position_at(std::int64_t mjd) const;
};

// The stations of a file, by upper-case name.
using StationTable = std::map<std::string, StationCoordinates>;

// Reads a station list or a SINEX file from `text` (the contents of `path`, which the messages
// name); nothing and the reason ("PATH:LINE: what is wrong") in `why` when it cannot.
std::optional<StationTable> read_station_file(std::string_view path, std::string_view text,
                                              std::string& why);

// Reads the file at `path` (a regular file of at most 64 MiB) as read_station_file does.
std::optional<StationTable> load_station_file(const std::string& path, std::string& why);

// The station called `name` (any case) in `table`, or nothing.
const StationCoordinates* find_station(const StationTable& table, std::string_view name);

}  // namespace dovra::tools
