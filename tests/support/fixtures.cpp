// Observation and orbit files for the tests, built from a fixed, simple geometry.
#include "support/fixtures.hpp"

#include <cmath>
#include <cstdio>

namespace dovra::testing {
namespace {

// Places two ground stations and fourteen satellites in Earth-fixed coordinates and prints such
// geometry as the text of orbit and observation files. Stations start from geodetic coordinates,
// satellites from their direction at station 1, and code ranges are straight-line distances
// between the two. Passing the same satellites to the orbit and epoch builders therefore gives two
// texts that agree with each other. The builders return strings or structures and keep no state
// between calls.
constexpr double PI = 3.14159265358979323846;

// Geodetic to Earth-fixed on the WGS 84 ellipsoid (degrees, metres).
FixturePoint from_geodetic(double latitude_degrees, double longitude_degrees, double height) {
  const double a = 6378137.0;
  const double e2 = 0.00669437999013;
  double phi = latitude_degrees * PI / 180.0;
  double lambda = longitude_degrees * PI / 180.0;
  // Radius of curvature in the prime vertical, from a at the equator to about 6399594 m at the
  // poles. The z term scales it by 1 - e2 to account for the flattening.
  double n = a / std::sqrt(1.0 - e2 * std::sin(phi) * std::sin(phi));
  return {(n + height) * std::cos(phi) * std::cos(lambda),
          (n + height) * std::cos(phi) * std::sin(lambda), (n * (1.0 - e2) + height) * std::sin(phi)};
}

std::string format(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof(text), pattern, value);
  return text;
}

// Five fields of 14 characters and one of 10 make 80 characters, the last three values being zero.
// The columns hold only while no value outgrows its width.
std::string position_fields(const FixturePoint& p) {
  return format("%14.4f", p.x) + format("%14.4f", p.y) + format("%14.4f", p.z) +
         format("%14.4f", 0.0) + format("%14.4f", 0.0) + format("%10.4f", 0.0);
}

}  // namespace

FixturePoint fixture_station(int station) {
  // Any number other than 1 selects station 2.
  return station == 1 ? from_geodetic(47.0, 8.0, 500.0) : from_geodetic(47.008, 8.011, 520.0);
}

std::vector<FixtureSatellite> fixture_satellites() {
  // Elevation and azimuth (degrees) of each satellite seen from station 1.
  const double sky[][2] = {{85, 0},   {60, 30},  {60, 150}, {60, 270}, {45, 80},
                           {45, 200}, {45, 320}, {30, 10},  {30, 110}, {30, 230},
                           {25, 170}, {20, 60},  {20, 290}, {35, 350}};
  FixturePoint origin = fixture_station(1);
  // These angles must equal station 1's latitude and longitude, since they orient the local axes
  // in which elevation and azimuth are given.
  double phi = 47.0 * PI / 180.0;
  double lambda = 8.0 * PI / 180.0;
  std::vector<FixtureSatellite> satellites;
  int prn = 1;
  for (const auto& [elevation, azimuth] : sky) {
    double el = elevation * PI / 180.0;
    double az = azimuth * PI / 180.0;
    // The components form a unit vector: elevation 60 and azimuth 30 give east 0.25, north 0.433
    // and up 0.866.
    double east = std::cos(el) * std::sin(az);
    double north = std::cos(el) * std::cos(az);
    double up = std::sin(el);
    // Local east, north, up to Earth-fixed axes.
    double dx = -std::sin(lambda) * east - std::sin(phi) * std::cos(lambda) * north +
                std::cos(phi) * std::cos(lambda) * up;
    double dy = std::cos(lambda) * east - std::sin(phi) * std::sin(lambda) * north +
                std::cos(phi) * std::sin(lambda) * up;
    double dz = std::cos(phi) * north + std::sin(phi) * up;
    const double range = 20000000.0;
    satellites.push_back(
        {prn, {origin.x + range * dx, origin.y + range * dy, origin.z + range * dz}});
    prn += 2;  // odd satellite numbers, so that the number is never the slot
  }
  return satellites;
}

StationSetup fixture_setup() {
  StationSetup setup;
  for (int s = 0; s < 2; ++s) {
    FixturePoint point = fixture_station(s + 1);
    StationPosition& position = setup.stations[static_cast<std::size_t>(s)].positions[2];
    position.cartesian.x = point.x;
    position.cartesian.y = point.y;
    position.cartesian.z = point.z;
  }
  return setup;
}

double distance(const FixturePoint& a, const FixturePoint& b) {
  double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The announced count goes into the header unchecked against epoch_lines, so a file can hold more
// or fewer epochs than it claims.
std::string orbit_file(const std::vector<FixtureSatellite>& satellites, int announced,
                       int epoch_lines, int interval) {
  char line[128];
  std::string text;
  std::snprintf(line, sizeof(line), "#cP2002  3 10  0  0  0.00000000%8d ORBIT IGS00 FIT  TST\n",
                announced);
  text += line;
  text += "## 1156 518400.00000000   900.00000000 52343 0.0000000000000\n";
  std::snprintf(line, sizeof(line), "+   %2d   \n", static_cast<int>(satellites.size()));
  text += line;
  for (int k = 4; k <= 22; ++k) text += "/* test orbit\n";
  for (int row = 0; row < epoch_lines; ++row) {
    int seconds = row * interval;
    // Row 97 at 900 s is 87300 s, written as day 11, 00:15. Month and seconds are fixed text, so
    // epochs must fall on whole minutes within March.
    std::snprintf(line, sizeof(line), "*  2002  3 %2d %2d %2d  0.00000000\n", 10 + seconds / 86400,
                  seconds % 86400 / 3600, seconds % 3600 / 60);
    text += line;
    for (const FixtureSatellite& s : satellites) {
      // Positions are held in metres and written in kilometres.
      std::snprintf(line, sizeof(line), "P%3d%14.6f%14.6f%14.6f%14.6f\n", s.prn,
                    s.position.x / 1000.0, s.position.y / 1000.0, s.position.z / 1000.0, 0.0);
      text += line;
    }
  }
  text += "EOF\n";
  return text;
}

std::string observation_header(const std::string& date_record, const FixturePoint& station_1,
                               const FixturePoint& station_2, const std::string& span_record) {
  std::string text = date_record + "\n";
  const FixturePoint stations[] = {station_1, station_2};
  const char* names[] = {"STA1", "STA2"};
  for (int s = 0; s < 2; ++s) {
    text += std::string(names[s]) + "            " + position_fields(stations[s]) + "\n";
    // Positions 2 to 4 repeat the first, with 16 blanks where the name and its padding stood; two
    // blank records then complete the station's six.
    for (int k = 2; k <= 4; ++k) text += "                " + position_fields(stations[s]) + "\n";
    text += std::string(95, ' ') + "\n";
    text += std::string(95, ' ') + "\n";
  }
  return text + span_record + "\n";
}

std::string satellite_record(int prn, double code_1, double code_2) {
  char line[256];
  std::snprintf(line, sizeof(line), "%d %.4f %.4f 0.0 0.0 0.0 0.0 0.0 0.0\n", prn, code_1, code_2);
  return line;
}

// Both stations get the same time, and no clock offset, travel time or atmosphere enters the
// ranges. They are rounded to 0.1 mm when printed.
std::string epoch_block(double time, const std::vector<FixtureSatellite>& satellites) {
  char line[128];
  std::snprintf(line, sizeof(line), "%.3f %.3f %d\n", time, time,
                static_cast<int>(satellites.size()));
  std::string text = line;
  for (const FixtureSatellite& s : satellites) {
    text += satellite_record(s.prn, distance(s.position, fixture_station(1)),
                             distance(s.position, fixture_station(2)));
  }
  return text;
}

}  // namespace dovra::testing
