// The SP3-c orbit file of a scenario.
#include <string>

#include "earth_model.hpp"
#include "scenario_writers.hpp"
#include "tools/common/calendar.hpp"
#include "tools/common/text_fields.hpp"

namespace dovra::sim {

namespace {

constexpr int SP3_IDS_PER_LINE = 17;
constexpr int SP3_ID_LINES = 5;
constexpr int ACCURACY_EXPONENT = 2;  // 2² mm: the file's own rounding to 1 mm

// Calendar date and time of day of a whole-second time of the scenario.
struct CalendarTime {
  CalendarDate date;
  std::int64_t mjd = 0;
  std::int64_t seconds_of_day = 0;
};

CalendarTime calendar_time(const Scenario& scenario, std::int64_t t) {
  const std::int64_t days = tools::floor_divide(t, SECONDS_PER_DAY);
  CalendarTime result;
  result.mjd = scenario.reference_mjd + days;
  result.date = date_of_modified_julian_day(result.mjd);
  result.seconds_of_day = t - days * SECONDS_PER_DAY;
  return result;
}

// Year, month, day, hour, minute (each after one blank, I4 then 4 × I2) and seconds as F11.8:
// columns 4-31 of the first header line and of an epoch line.
void put_date_time(TextFile& file, const CalendarTime& when) {
  file.put_integer(when.date.year, 4);
  file.put(' ');
  file.put_integer(when.date.month, 2);
  file.put(' ');
  file.put_integer(when.date.day, 2);
  file.put(' ');
  file.put_integer(when.seconds_of_day / 3600, 2);
  file.put(' ');
  file.put_integer(when.seconds_of_day % 3600 / 60, 2);
  file.put(' ');
  file.put_fixed(static_cast<double>(when.seconds_of_day % 60), 11, 8);
}

// A header line padded with blanks to the 60 columns of the SP3-c header.
void put_header_line(TextFile& file, const std::string& text) {
  std::string line = text.substr(0, 60);
  line.resize(60, ' ');
  file.put(line);
  file.end_line();
}

}  // namespace

void write_orbit_file(const Scenario& scenario, TextFile& file) {
  const OrbitPlan& plan = scenario.orbit;
  const auto satellite_count = static_cast<int>(scenario.satellites.size());
  const CalendarTime start = calendar_time(scenario, plan.first_time);

  // Line 1: version c, positions only; start epoch, epoch count, data used, frame, orbit type,
  // agency.
  file.put("#cP");
  put_date_time(file, start);
  file.put(' ');
  file.put_integer(plan.epochs, 7);
  file.put(" ORBIT WGS84 FIT DSIM");
  file.end_line();

  // Line 2: GPS week and seconds of week of the first epoch, interval, MJD and day fraction.
  const GpsWeekTime week = gps_week_time(start.mjd, static_cast<double>(start.seconds_of_day));
  file.put("## ");
  file.put_integer(week.week, 4);
  file.put(' ');
  file.put_fixed(week.seconds_of_week, 15, 8);
  file.put(' ');
  file.put_fixed(static_cast<double>(plan.interval), 14, 8);
  file.put(' ');
  file.put_integer(start.mjd, 5);
  file.put(' ');
  file.put_fixed(static_cast<double>(start.seconds_of_day) / 86400.0, 15, 13);
  file.end_line();

  // Lines 3-7: satellite count and identifiers. The system letter is left blank (GPS), so that
  // the identifiers match the position lines, whose columns 2-4 hold a plain number.
  for (int line = 0; line < SP3_ID_LINES; ++line) {
    if (line == 0) {
      file.put("+   ");
      file.put_integer(satellite_count, 2);
      file.put("   ");
    } else {
      file.put("+        ");
    }
    for (int slot = 0; slot < SP3_IDS_PER_LINE; ++slot) {
      const int index = line * SP3_IDS_PER_LINE + slot;
      file.put_integer(index < satellite_count ? scenario.satellites[index].prn : 0, 3);
    }
    file.end_line();
  }
  // Lines 8-12: accuracy exponents.
  for (int line = 0; line < SP3_ID_LINES; ++line) {
    file.put("++       ");
    for (int slot = 0; slot < SP3_IDS_PER_LINE; ++slot) {
      const int index = line * SP3_IDS_PER_LINE + slot;
      file.put_integer(index < satellite_count ? ACCURACY_EXPONENT : 0, 3);
    }
    file.end_line();
  }
  // Lines 13-18: file type G, time system GPS, no base numbers.
  file.put("%c G  cc GPS ccc cccc cccc cccc cccc ccccc ccccc ccccc ccccc\n");
  file.put("%c cc cc ccc ccc cccc cccc cccc cccc ccccc ccccc ccccc ccccc\n");
  file.put("%f  0.0000000  0.000000000  0.00000000000  0.000000000000000\n");
  file.put("%f  0.0000000  0.000000000  0.00000000000  0.000000000000000\n");
  file.put("%i    0    0    0    0      0      0      0      0         0\n");
  file.put("%i    0    0    0    0      0      0      0      0         0\n");
  // Lines 19-22: comments.
  put_header_line(file, "/* Simulated orbits and clocks written by dovra-sim");
  put_header_line(file, "/* seed " + std::to_string(scenario.options.seed) + ", " +
                            std::to_string(satellite_count) +
                            " satellites in six planes, 55 deg, 26560 km");
  put_header_line(file, "/* Earth-fixed model frame; time 0 is 0h of " +
                            tools::date_text(scenario.options.date));
  put_header_line(file, "/* linear clocks; no relativity, ionosphere or troposphere");

  for (int k = 0; k < plan.epochs; ++k) {
    const std::int64_t t = plan.first_time + k * plan.interval;
    file.put("*  ");
    put_date_time(file, calendar_time(scenario, t));
    file.end_line();
    const auto time = static_cast<double>(t);
    for (const SatelliteOrbit& orbit : scenario.satellites) {
      const Vector position = earth_fixed_position(orbit, time);
      file.put('P');
      file.put_integer(orbit.prn, 3);
      file.put_fixed(position.x / 1000.0, 14, 6);
      file.put_fixed(position.y / 1000.0, 14, 6);
      file.put_fixed(position.z / 1000.0, 14, 6);
      file.put_fixed(satellite_clock(orbit, time) * 1e6, 14, 6);
      file.end_line();
    }
  }
  file.put("EOF\n");
}

}  // namespace dovra::sim
