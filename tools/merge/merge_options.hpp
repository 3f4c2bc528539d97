// dovra-merge's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "carrier_smoothing.hpp"
#include "common/vec3.hpp"
#include "gps_time.hpp"
#include "held_memory.hpp"
#include "input/input_limits.hpp"

namespace dovra::merge {

struct MergeOptions {
  std::string base_path;   // BASE_OBS: station 1, held fixed
  std::string rover_path;  // ROVER_OBS: station 2
  std::vector<std::string> orbit_paths;  // --orbit, joined
  std::vector<std::string> nav_paths;    // --nav, tabulated
  std::optional<Vec3> base_position;     // m, Earth-fixed; else APPROX POSITION XYZ
  std::optional<Vec3> rover_position;
  // The option that gave each position, for the summary: "--base-position", or
  // "--base-geodetic LAT,LON,H" with its text (and the same for the rover).
  std::string base_position_source;
  std::string rover_position_source;
  // --base-sinex: a station list or SINEX file holding the base under its MARKER NAME, moved by
  // its velocity to the day of the base's first epoch.
  std::string base_stations_path;
  std::optional<GpsTime> start;
  std::optional<GpsTime> end;
  std::int64_t interval = 0;   // ns; 0: the data's own spacing
  std::int64_t tolerance = -1; // ns; -1: 0.1 s or a quarter of the interval, the smaller
  std::string code;            // observation type of the code range; empty: the default
  std::vector<int> excluded;
  std::optional<double> elevation_mask_degrees;
  int max_satellites = 13;
  std::optional<double> smooth_window;  // s, --smooth: carrier smoothing of the codes
  SmoothingMode smooth_mode = SmoothingMode::HATCH;  // --smooth-mode
  std::optional<double> snr_mask;       // dB-Hz, --snr-mask: the lowest S1 at either station
  std::string directory = ".";
  // --base-at-marker: the base held at its marker position, not moved by its antenna offsets.
  bool base_at_marker = false;
  bool keep_orbit = false;  // --keep-orbit: without orbits, keep the folder's orbit.sp3 as it is
  InputLimits input_limits;  // how far one compressed input may expand (--input-limit)
  std::uint64_t memory_limit = DEFAULT_MEMORY_LIMIT;  // bytes a merge may hold (--memory-limit)
};

enum class CommandLineOutcome { RUN, EXIT_SUCCESS_NOW, USAGE_ERROR };

// Parses `argv`. On USAGE_ERROR `message` holds the one-line reason; on EXIT_SUCCESS_NOW
// (--help, --version) `message` holds the text to print on standard output.
CommandLineOutcome parse_merge_options(int argc, const char* const* argv, MergeOptions& options,
                                       std::string& message);

}  // namespace dovra::merge
