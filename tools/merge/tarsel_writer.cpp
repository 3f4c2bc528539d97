// Formatting of tarsel.out's records.
#include "tarsel_writer.hpp"

#include <fmt/format.h>

#include <GeographicLib/Geocentric.hpp>
#include <charconv>
#include <cmath>

namespace dovra::merge {

namespace {

// Builds the text of tarsel.out in memory: tarsel_header gives the date, station records and time
// span, and append_epoch_block adds one block per epoch to the caller's string. Both write times
// as seconds from the start of the same reference day, so they must be given the same
// reference_mjd. Numbers are formatted to keep their exact value where the field allows it.
constexpr int TABLE_VALUES = 19;

// from_chars does not skip blanks, so the padding is stepped over first. The whole rest must be
// consumed and give the identical double.
bool reads_back(std::string_view text, double value) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  double read = 0.0;
  const auto [end, status] = std::from_chars(text.data() + first, text.data() + text.size(), read);
  return status == std::errc() && end == text.data() + text.size() && read == value;
}

// A station position record: 16 columns (the name or blanks), x, y, z, latitude, longitude
// (F14.4 each) and height (F10.4).
std::string position_record(const std::string& label, const Vec3& p) {
  double latitude = 0.0;
  double longitude = 0.0;
  double height = 0.0;
  GeographicLib::Geocentric::WGS84().Reverse(p.x, p.y, p.z, latitude, longitude, height);
  std::string record = label.substr(0, 4);
  record.resize(16, ' ');
  record += position_field(p.x, 14);
  record += position_field(p.y, 14);
  record += position_field(p.z, 14);
  record += position_field(latitude, 14);
  record += position_field(longitude, 14);
  record += position_field(height, 10);
  record += '\n';
  return record;
}

}  // namespace

std::string position_field(double value, int width) {
  for (int decimals = 4; decimals <= 12; ++decimals) {
    std::string text = fmt::format("{:{}.{}f}", value, width, decimals);
    if (text.size() > static_cast<std::size_t>(width)) break;
    if (reads_back(text, value)) return text;
  }
  for (int decimals = 4; decimals >= 0; --decimals) {
    const std::string text = fmt::format("{:{}.{}f}", value, width, decimals);
    // With no decimal written, the reading rules would imply four: keep the point.
    if (text.size() <= static_cast<std::size_t>(width - (decimals == 0 ? 1 : 0))) {
      return decimals == 0 ? text.substr(1) + "." : text;
    }
  }
  return fmt::format("{:{}.1f}", 0.0, width);
}

std::string observation_text(Thousandths value) {
  if (value == ABSENT) return ABSENT_VALUE_TEXT;
  const bool negative = value < 0;
  // Adding 1 before negating avoids overflow near the lower limit. The sign is written apart
  // because -5 / 1000 is 0 and would lose it: -5 gives -0.005.
  const std::uint64_t magnitude =
      negative ? static_cast<std::uint64_t>(-(value + 1)) + 1 : static_cast<std::uint64_t>(value);
  return fmt::format("{}{}.{:03}", negative ? "-" : "", magnitude / 1000, magnitude % 1000);
}

std::string exact_seconds(std::int64_t nanoseconds, int min_decimals) {
  std::string text = seconds_text(nanoseconds, 9);
  const std::size_t point = text.find('.');
  // Only zeros beyond min_decimals go: with 7, 30 s becomes 30.0000000, while a nonzero eighth or
  // ninth decimal stays.
  while (text.size() > point + 1 + static_cast<std::size_t>(min_decimals) && text.back() == '0') {
    text.pop_back();
  }
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string tarsel_header(std::int64_t reference_mjd, const StationHeader stations[2],
                          GpsTime span_first, GpsTime span_last, std::int64_t interval) {
  const CalendarDate date = date_of_modified_julian_day(reference_mjd);
  std::string text = std::to_string(date.year) + " " + std::to_string(date.month) + " " +
                     std::to_string(date.day) + "\n";
  for (int s = 0; s < 2; ++s) {
    text += position_record(stations[s].name, stations[s].position);
    // Four records per station share one position; only the first carries the name.
    for (int record = 2; record <= 4; ++record) text += position_record("", stations[s].position);
    for (int table = 0; table < 2; ++table) {
      for (int value = 0; value < TABLE_VALUES; ++value) text += "  0.0";
      text += '\n';
    }
  }
  const GpsTime origin = day_start(reference_mjd);
  text += exact_seconds(span_first - origin, 1) + " " + exact_seconds(span_last - origin, 1) + " " +
          exact_seconds(interval, 1) + "\n";
  return text;
}

void append_epoch_block(std::string& text, std::int64_t reference_mjd, GpsTime base_time,
                        GpsTime rover_time, const std::vector<CommonSatellite>& satellites) {
  const GpsTime origin = day_start(reference_mjd);
  text += exact_seconds(base_time - origin, 7);
  text += ' ';
  text += exact_seconds(rover_time - origin, 7);
  text += ' ';
  text += std::to_string(satellites.size());
  text += '\n';
  for (const CommonSatellite& satellite : satellites) {
    text += std::to_string(satellite.prn);
    for (int q = 0; q < 4; ++q) {
      // Each observable's two station values stand side by side, so a line holds the satellite
      // number and eight values. Absent ones are written as ABSENT_VALUE_TEXT, which keeps the
      // later values in place.
      for (int s = 0; s < 2; ++s) {
        text += ' ';
        text += observation_text(satellite.at[s]->values[static_cast<std::size_t>(q)]);
      }
    }
    text += '\n';
  }
}

}  // namespace dovra::merge
