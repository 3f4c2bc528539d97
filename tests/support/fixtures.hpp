// Test fixtures: small, readable observation and orbit files built from a simple geometry
// (satellites standing still in the Earth-fixed frame above two stations near 47 N, 8 E).
#pragma once

#include <string>
#include <vector>

#include "driver/station_setup.hpp"

namespace dovra::testing {

struct FixturePoint {
  double x, y, z;  // m, Earth-fixed
};

struct FixtureSatellite {
  int prn;
  FixturePoint position;  // m, the same in every row of the orbit file
};

// Station 1 and station 2 (1.2 km apart) of the fixtures, and fourteen satellites 20 000 km
// from station 1 at elevations between 20 and 85 degrees.
FixturePoint fixture_station(int station);
std::vector<FixtureSatellite> fixture_satellites();

// A station set-up whose geometry points are the two fixture stations.
StationSetup fixture_setup();

// The geometric distance between two points.
double distance(const FixturePoint& a, const FixturePoint& b);

// An SP3 file of `epoch_lines` epochs every `interval` seconds from 00:00 of 2002-03-10 (the
// header announces `announced` epochs), each listing every satellite of `satellites` with clock 0.
std::string orbit_file(const std::vector<FixtureSatellite>& satellites, int announced,
                       int epoch_lines, int interval = 900);

// The header of an observation file: the date record, both stations' six records (position 3,
// the geometry point, as given) and the span record "start end interval".
std::string observation_header(const std::string& date_record, const FixturePoint& station_1,
                               const FixturePoint& station_2, const std::string& span_record);

// A satellite record: the satellite number, both stations' first-frequency code ranges, and six
// further values.
std::string satellite_record(int prn, double code_1, double code_2);

// An epoch block at `time` (both stations) with every satellite of `satellites`, the code ranges
// being the geometric distances from the fixture stations.
std::string epoch_block(double time, const std::vector<FixtureSatellite>& satellites);

}  // namespace dovra::testing
