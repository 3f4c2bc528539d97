// Broadcast ephemerides: RINEX 2 and 3 GPS navigation records, the satellite position and clock
// of the GPS user algorithm, and their tabulation into an orbit table.
#pragma once

#include <string>
#include <vector>

#include "common/vec3.hpp"
#include "gps_time.hpp"
#include "orbit_product.hpp"

namespace dovra::merge {

// One GPS navigation record (the broadcast quantities in the units of the files: seconds,
// metres, radians, radians per second).
struct BroadcastEphemeris {
  int prn = 0;
  GpsTime toc = 0;             // clock reference time
  double af0 = 0.0, af1 = 0.0, af2 = 0.0;  // s, s/s, s/s²
  double crs = 0.0, delta_n = 0.0, m0 = 0.0;
  double cuc = 0.0, e = 0.0, cus = 0.0, sqrt_a = 0.0;
  double toe_seconds = 0.0;    // s of the GPS week
  double cic = 0.0, omega0 = 0.0, cis = 0.0;
  double i0 = 0.0, crc = 0.0, omega = 0.0, omega_dot = 0.0;
  double idot = 0.0;
  double week = 0.0;           // GPS week of toe (continuous, as the files write it)
  double health = 0.0;
  double fit_hours = 0.0;      // fit interval; 0 when not given (4 hours)
  GpsTime toe = 0;             // week and toe_seconds as a time
};

// Reads the GPS records of RINEX 2 (GPS) or RINEX 3 (GPS or mixed) navigation files; other
// systems' records are skipped. Throws InputError naming the file and line, and naming a file
// that holds no GPS ephemeris ("holds no GPS ephemeris").
std::vector<BroadcastEphemeris> read_navigation_files(const std::vector<std::string>& paths);

// Earth-fixed WGS 84 position (m) and clock offset (s, the polynomial af0 + af1 dt + af2 dt²,
// without the relativistic term, as precise orbit files give clocks) at GPS time `t`.
void broadcast_position(const BroadcastEphemeris& eph, GpsTime t, Vec3& position, double& clock);

// The healthy ephemeris of `prn` whose toe is nearest `t` and within half its fit interval;
// nullptr when there is none.
const BroadcastEphemeris* ephemeris_at(const std::vector<BroadcastEphemeris>& ephemerides,
                                       int prn, GpsTime t);

// Positions and clocks every 15 minutes (on multiples of 15 minutes, at least nine rows) from up
// to CROP_MARGIN_ROWS rows before `first` to up to as many after `last`, each from the ephemeris
// valid then; a satellite without one is absent there. The margins shrink, down to the rows
// around the span, to where every satellite of `wanted` has a valid ephemeris.
OrbitProduct tabulate_broadcast(const std::vector<BroadcastEphemeris>& ephemerides,
                                const std::vector<std::string>& paths, GpsTime first,
                                GpsTime last, const std::vector<int>& wanted);

}  // namespace dovra::merge
