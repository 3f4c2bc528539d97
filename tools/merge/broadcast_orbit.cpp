// Navigation file reading, the GPS broadcast ephemeris user algorithm and its tabulation.
#include "broadcast_orbit.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "held_memory.hpp"
#include "input/text_source.hpp"
#include "text_fields.hpp"

namespace dovra::merge {

namespace {

// Constants of the GPS user algorithm (WGS 84 values as IS-GPS-200 fixes them).
constexpr double GM = 3.986005e14;                  // m³/s², Earth's gravitational constant
constexpr double OMEGA_EARTH = 7.2921151467e-5;     // rad/s, Earth's rotation rate
constexpr double DEFAULT_FIT_HOURS = 4.0;           // h, fit interval when the file gives none
constexpr std::int64_t TABLE_INTERVAL = 900 * NANOSECONDS_PER_SECOND;
constexpr int KEPLER_ITERATIONS = 30;
constexpr double MAX_GPS_WEEK = 11000.0;  // continuous GPS week of the year 2190

void read_one_file(const std::string& path, std::vector<BroadcastEphemeris>& records) {
  TextSource source(path);
  auto fail = [&](const std::string& message) -> void {
    throw InputError(path, source.line_number(), message);
  };
  std::string line;
  if (!source.next_line(line) || trim(columns(line, 60, 20)) != "RINEX VERSION / TYPE") {
    fail("not a RINEX navigation file (no RINEX VERSION / TYPE on line 1)");
  }
  const auto version = real_field(columns(line, 0, 9), true);
  if (!version || *version < 2.0 || *version >= 4.0) {
    fail("unsupported navigation file version (RINEX 2 and 3 are read)");
  }
  const bool rinex3 = *version >= 3.0;
  const char type = line.size() > 20 ? line[20] : ' ';
  const char system = line.size() > 40 ? line[40] : ' ';
  if (type != 'N' || (rinex3 && system != 'G' && system != 'M')) {
    fail("not a GPS navigation file");
  }
  bool header_ended = false;
  while (source.next_line(line)) {
    if (trim(columns(line, 60, 20)) == "END OF HEADER") {
      header_ended = true;
      break;
    }
  }
  if (!header_ended) fail("file ends inside the header (no END OF HEADER)");

  // Field k (0-3) of a broadcast orbit line, and of the first line (k = 1-3 after the time).
  const std::size_t indent = rinex3 ? 4 : 3;
  std::string pending;
  bool have_pending = false;
  while (have_pending || source.next_line(line)) {
    if (have_pending) {
      line = pending;
      have_pending = false;
    }
    if (trim(line).empty()) continue;
    int prn = 0;
    BroadcastEphemeris eph;
    std::optional<int> year, month, day, hour, minute;
    std::optional<std::int64_t> seconds;
    std::size_t first_value = 0;
    if (rinex3) {
      const char sys = line[0];
      if (sys != 'G') {
        // Another system's record: skip its continuation lines (they begin with blanks).
        while (source.next_line(line)) {
          if (!line.empty() && line[0] != ' ') {
            pending = line;
            have_pending = true;
            break;
          }
        }
        continue;
      }
      const auto number = integer_field(columns(line, 1, 2));
      if (!number) fail("unreadable satellite number");
      prn = *number;
      year = integer_field(columns(line, 4, 4));
      month = integer_field(columns(line, 9, 2));
      day = integer_field(columns(line, 12, 2));
      hour = integer_field(columns(line, 15, 2));
      minute = integer_field(columns(line, 18, 2));
      seconds = parse_decimal_nanoseconds(columns(line, 21, 2));
      first_value = 23;
    } else {
      const auto number = integer_field(columns(line, 0, 2));
      if (!number) fail("unreadable satellite number");
      prn = *number;
      year = integer_field(columns(line, 2, 3));
      month = integer_field(columns(line, 5, 3));
      day = integer_field(columns(line, 8, 3));
      hour = integer_field(columns(line, 11, 3));
      minute = integer_field(columns(line, 14, 3));
      seconds = parse_decimal_nanoseconds(columns(line, 17, 5));
      if (year && *year >= 0 && *year < 100) *year += *year >= 80 ? 1900 : 2000;
      first_value = 22;
    }
    const CalendarDate date{year.value_or(0), month.value_or(0), day.value_or(0)};
    if (!year || !month || !day || !hour || !minute || !seconds || !is_gps_date(date)) {
      fail("unreadable time of clock");
    }
    eph.prn = prn;
    eph.toc = gps_time(date, *hour, *minute, *seconds);
    double values[32];
    for (int k = 0; k < 3; ++k) {
      const auto value =
          real_field(columns(line, first_value + 19 * static_cast<std::size_t>(k), 19), true);
      if (!value) fail("unreadable clock parameter");
      values[k] = *value;
    }
    for (int l = 0; l < 7; ++l) {
      if (!source.next_line(line)) fail("file ends inside a navigation record");
      for (int k = 0; k < 4; ++k) {
        const auto value =
            real_field(columns(line, indent + 19 * static_cast<std::size_t>(k), 19), true);
        if (!value) fail("unreadable broadcast orbit parameter");
        values[3 + 4 * l + k] = *value;
      }
    }
    eph.af0 = values[0];
    eph.af1 = values[1];
    eph.af2 = values[2];
    // values[3] is IODE.
    eph.crs = values[4];
    eph.delta_n = values[5];
    eph.m0 = values[6];
    eph.cuc = values[7];
    eph.e = values[8];
    eph.cus = values[9];
    eph.sqrt_a = values[10];
    eph.toe_seconds = values[11];
    eph.cic = values[12];
    eph.omega0 = values[13];
    eph.cis = values[14];
    eph.i0 = values[15];
    eph.crc = values[16];
    eph.omega = values[17];
    eph.omega_dot = values[18];
    eph.idot = values[19];
    eph.week = values[21];
    eph.health = values[24];
    eph.fit_hours = values[28];
    // A week or time of ephemeris beyond any real one (the GPS time of nanoseconds reaches past
    // the year 2200) marks a damaged record, left out like one without an orbit.
    const bool plausible_time = eph.week >= 0.0 && eph.week <= MAX_GPS_WEEK &&
                                eph.toe_seconds >= 0.0 && eph.toe_seconds <= SECONDS_PER_WEEK;
    if (!plausible_time) continue;
    eph.toe = static_cast<std::int64_t>(std::llround(eph.week)) * SECONDS_PER_WEEK *
                  NANOSECONDS_PER_SECOND +
              std::llround(eph.toe_seconds * 1e9);
    if (prn >= 1 && prn <= MAX_GPS_PRN && eph.sqrt_a > 0.0) {
      hold_memory(sizeof eph, path, source.line_number());
      records.push_back(eph);
    }
  }
  source.finish();
}

}  // namespace

std::vector<BroadcastEphemeris> read_navigation_files(const std::vector<std::string>& paths) {
  std::vector<BroadcastEphemeris> records;
  for (const std::string& path : paths) {
    const std::size_t before = records.size();
    read_one_file(path, records);
    // A mixed file of another system's records only (GLONASS, say) is a file given by mistake.
    if (records.size() == before) throw InputError(path, 0, "holds no GPS ephemeris");
  }
  return records;
}

void broadcast_position(const BroadcastEphemeris& eph, GpsTime t, Vec3& position, double& clock) {
  const double a = eph.sqrt_a * eph.sqrt_a;                     // semi-major axis, m
  const double n0 = std::sqrt(GM / (a * a * a));                // computed mean motion, rad/s
  const double tk = static_cast<double>(t - eph.toe) * 1e-9;    // time from ephemeris epoch, s
  const double n = n0 + eph.delta_n;                            // corrected mean motion
  const double mk = eph.m0 + n * tk;                            // mean anomaly
  // Kepler's equation M = E - e sin E by iteration.
  double ek = mk;
  for (int i = 0; i < KEPLER_ITERATIONS; ++i) {
    const double next = mk + eph.e * std::sin(ek);
    const bool converged = std::fabs(next - ek) < 1e-14;
    ek = next;
    if (converged) break;
  }
  const double nu = std::atan2(std::sqrt(1.0 - eph.e * eph.e) * std::sin(ek), std::cos(ek) - eph.e);
  const double phi = nu + eph.omega;  // argument of latitude
  const double sin2 = std::sin(2.0 * phi);
  const double cos2 = std::cos(2.0 * phi);
  const double du = eph.cus * sin2 + eph.cuc * cos2;
  const double dr = eph.crs * sin2 + eph.crc * cos2;
  const double di = eph.cis * sin2 + eph.cic * cos2;
  const double u = phi + du;
  const double r = a * (1.0 - eph.e * std::cos(ek)) + dr;
  const double i = eph.i0 + di + eph.idot * tk;
  const double xp = r * std::cos(u);  // position in the orbital plane
  const double yp = r * std::sin(u);
  // Longitude of the ascending node in the Earth-fixed frame.
  const double omega = eph.omega0 + (eph.omega_dot - OMEGA_EARTH) * tk - OMEGA_EARTH * eph.toe_seconds;
  position.x = xp * std::cos(omega) - yp * std::cos(i) * std::sin(omega);
  position.y = xp * std::sin(omega) + yp * std::cos(i) * std::cos(omega);
  position.z = yp * std::sin(i);
  const double dt = static_cast<double>(t - eph.toc) * 1e-9;
  clock = eph.af0 + eph.af1 * dt + eph.af2 * dt * dt;
}

const BroadcastEphemeris* ephemeris_at(const std::vector<BroadcastEphemeris>& ephemerides,
                                       int prn, GpsTime t) {
  const BroadcastEphemeris* best = nullptr;
  std::int64_t best_distance = 0;
  for (const BroadcastEphemeris& eph : ephemerides) {
    if (eph.prn != prn || eph.health != 0.0) continue;
    const double fit = eph.fit_hours > 0.0 ? eph.fit_hours : DEFAULT_FIT_HOURS;
    const std::int64_t distance = std::llabs(t - eph.toe);
    if (static_cast<double>(distance) > fit * 1800.0 * 1e9) continue;
    // Of two equally near, the later one: it is the one a receiver has been sent most recently.
    if (!best || distance < best_distance || (distance == best_distance && eph.toe > best->toe)) {
      best = &eph;
      best_distance = distance;
    }
  }
  return best;
}

OrbitProduct tabulate_broadcast(const std::vector<BroadcastEphemeris>& ephemerides,
                                const std::vector<std::string>& paths, GpsTime first,
                                GpsTime last, const std::vector<int>& wanted) {
  OrbitProduct product;
  product.interval = TABLE_INTERVAL;
  product.line1_tail = " BCT   WGS84 BCT MERG";
  product.comments = {"broadcast ephemerides tabulated by dovra-merge",
                      "NOT A PRECISE ORBIT; clocks af0 + af1 dt + af2 dt^2"};
  std::string names;
  for (const std::string& path : paths) {
    if (!names.empty()) names += ' ';
    names += source_name(path);
  }
  product.comments.push_back("from " + names);
  // Rows of the table: CROP_MARGIN_ROWS beyond the span on either side, narrowed to where every
  // wanted satellite has a valid ephemeris. dovra takes a satellite whose first row is empty as
  // absent for the whole run, and an empty row inside an interpolation window as a position at
  // the geocentre, so rows without a satellite's ephemeris are kept out where the span allows.
  const std::int64_t first_row = tools::floor_divide(first, TABLE_INTERVAL);
  const std::int64_t last_row = tools::floor_divide(last, TABLE_INTERVAL) + 1;
  const std::int64_t desired_low = first_row - CROP_MARGIN_ROWS;
  const std::int64_t desired_high = last_row + CROP_MARGIN_ROWS;
  std::int64_t low = desired_low;
  std::int64_t high = desired_high;
  for (const int prn : wanted) {
    std::int64_t first_valid = 0;
    std::int64_t last_valid = 0;
    bool any = false;
    for (std::int64_t k = desired_low; k <= desired_high; ++k) {
      if (!ephemeris_at(ephemerides, prn, k * TABLE_INTERVAL)) continue;
      if (!any) first_valid = k;
      last_valid = k;
      any = true;
    }
    if (!any) continue;
    low = std::max(low, first_valid);
    high = std::min(high, last_valid);
  }
  low = std::min(low, first_row);
  high = std::max(high, last_row);
  const auto minimum = static_cast<std::int64_t>(ORBIT_MIN_EPOCHS);
  if (high - low + 1 < minimum) high = std::min(desired_high, low + minimum - 1);
  if (high - low + 1 < minimum) low = high - minimum + 1;
  for (std::int64_t k = low; k <= high; ++k) {
    OrbitRow row;
    row.time = k * TABLE_INTERVAL;
    const std::int64_t mjd = mjd_of(row.time);
    const CalendarDate date = date_of_modified_julian_day(mjd);
    const std::int64_t seconds = (row.time - day_start(mjd)) / NANOSECONDS_PER_SECOND;
    row.epoch_line =
        fmt::format("*  {:4} {:2} {:2} {:2} {:2} {:11.8f}", date.year, date.month, date.day,
                    seconds / 3600, seconds / 60 % 60, static_cast<double>(seconds % 60));
    row.file = paths.empty() ? "" : paths.front();
    for (int prn = 1; prn <= MAX_GPS_PRN; ++prn) {
      const BroadcastEphemeris* eph = ephemeris_at(ephemerides, prn, row.time);
      if (!eph) continue;
      Vec3 position;
      double clock = 0.0;
      broadcast_position(*eph, row.time, position, clock);
      OrbitEntry& entry = row.entries[static_cast<std::size_t>(prn)];
      entry.listed = true;
      entry.usable = true;
      entry.text = fmt::format("{:14.6f}{:14.6f}{:14.6f}{:14.6f}", position.x / 1000.0,
                               position.y / 1000.0, position.z / 1000.0, clock * 1e6);
      entry.position = position;
    }
    product.rows.push_back(std::move(row));
  }
  return product;
}

}  // namespace dovra::merge
