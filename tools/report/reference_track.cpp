// Reading a reference track in either form, matching it to the result by time, and the
// summary's table of the differences.
#include "reference_track.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "tools/common/station_position.hpp"
#include "tools/common/text_fields.hpp"

namespace dovra::report {

namespace {

constexpr double SECONDS_PER_HOUR = 3600.0;
constexpr double SECONDS_PER_MINUTE = 60.0;

// `text` split at every `separator`, or at runs of blanks when `separator` is ' '.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  if (separator == ' ') {
    constexpr std::string_view BLANKS = " \t";
    for (std::size_t at = text.find_first_not_of(BLANKS); at != std::string_view::npos;) {
      const std::size_t end = std::min(text.find_first_of(BLANKS, at), text.size());
      fields.push_back(text.substr(at, end - at));
      at = text.find_first_not_of(BLANKS, end);
    }
    return fields;
  }
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find(separator, at);
    fields.push_back(text.substr(at, end == std::string_view::npos ? end : end - at));
    if (end == std::string_view::npos) return fields;
    at = end + 1;
  }
}

// Three integers "A<sep>B<sep>C" with exactly the digits given (4, 2, 2 for a date).
std::optional<std::array<int, 3>> parse_three_integers(std::string_view text, char separator) {
  const std::vector<std::string_view> parts = split(text, separator);
  if (parts.size() != 3) return std::nullopt;
  std::array<int, 3> values{};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t digits = i == 0 ? 4 : 2;
    if (parts[i].size() != digits) return std::nullopt;
    const auto value = tools::parse_integer<int>(parts[i]);
    if (!value || *value < 0) return std::nullopt;
    values[i] = *value;
  }
  return values;
}

// What a calendar time of a track line is: its date and its seconds since 0h of that date.
struct CalendarTime {
  tools::CalendarDate date;
  double seconds = 0.0;  // s, 0 to below 86400
};

// "YYYY<sep>MM<sep>DD" and "hh:mm:ss[.fff]": GPS time, with no leap second (GPS time has none).
std::optional<CalendarTime> parse_calendar_time(std::string_view date_text, char separator,
                                                std::string_view time_text) {
  const auto date = parse_three_integers(date_text, separator);
  if (!date) return std::nullopt;
  CalendarTime time;
  time.date = {(*date)[0], (*date)[1], (*date)[2]};
  if (!tools::is_valid_date(time.date)) return std::nullopt;
  const std::vector<std::string_view> parts = split(time_text, ':');
  if (parts.size() != 3 || parts[0].size() != 2 || parts[1].size() != 2 || parts[2].size() < 2) {
    return std::nullopt;
  }
  const auto hour = tools::parse_integer<int>(parts[0]);
  const auto minute = tools::parse_integer<int>(parts[1]);
  const auto second = tools::parse_real(parts[2]);
  if (!hour || !minute || !second || *hour < 0 || *hour > 23 || *minute < 0 || *minute > 59 ||
      !(*second >= 0.0 && *second < 60.0) ||
      !std::isdigit(static_cast<unsigned char>(parts[2][0]))) {
    return std::nullopt;
  }
  time.seconds = *hour * SECONDS_PER_HOUR + *minute * SECONDS_PER_MINUTE + *second;
  return time;
}

// Seconds since 0h of `reference` of a calendar time.
double seconds_since(const tools::CalendarDate& reference, const CalendarTime& time) {
  const std::int64_t days =
      tools::modified_julian_day(time.date) - tools::modified_julian_day(reference);
  return static_cast<double>(days * tools::SECONDS_PER_DAY) + time.seconds;
}

constexpr const char* NEEDS_DATE =
    "a calendar time needs the reference date (--date, or the dovra.lst beside the result file)";

// The time of a calendar time in seconds since 0h of the reference date; false without one.
bool time_of(const std::optional<tools::CalendarDate>& date, const CalendarTime& time,
             double& seconds, std::string& reason) {
  if (!date) {
    reason = NEEDS_DATE;
    return false;
  }
  seconds = seconds_since(*date, time);
  return true;
}

// X, Y, Z (m) from three fields, near the Earth's surface.
bool position_of(std::string_view x, std::string_view y, std::string_view z, Vec3& position,
                 std::string& reason) {
  const std::string_view fields[3] = {x, y, z};
  double values[3];
  for (int i = 0; i < 3; ++i) {
    const auto value = tools::parse_real(tools::trim(fields[i]));
    if (!value) {
      reason = "not a number in metres: " + tools::quoted_excerpt(fields[i]);
      return false;
    }
    values[i] = *value;
  }
  position = {values[0], values[1], values[2]};
  if (auto problem = tools::station_position_problem(position)) {
    reason = "position " + *problem;
    return false;
  }
  return true;
}

// A '%' header line of a solution file. The column header, the one whose first word is its
// time system, must name GPS time and x/y/z-ecef; other header lines are comments.
bool check_solution_header(std::string_view line, std::string& reason) {
  const std::vector<std::string_view> words = split(line.substr(1), ' ');
  if (words.empty()) return true;
  const std::string_view system = words.front();
  if (system != "GPST" && system != "UTC" && system != "JST") return true;
  if (system != "GPST") {
    reason = "times are " + std::string(system) +
             ", not GPS time (GPST); the report makes no time-system conversion";
    return false;
  }
  if (words.size() < 2 || words[1] != "x-ecef(m)") {
    reason = "positions are not x/y/z-ecef (Earth-fixed metres), the only form compared";
    return false;
  }
  return true;
}

// What a line of a track is.
enum class LineKind { EPOCH, SKIPPED, FAULT };

// A line of a solution file: an epoch, a '%' header line (skipped) or a fault.
LineKind read_solution_line(std::string_view line, const std::optional<tools::CalendarDate>& date,
                            TrackEpoch& epoch, std::string& reason) {
  if (line.front() == '%') {
    return check_solution_header(line, reason) ? LineKind::SKIPPED : LineKind::FAULT;
  }
  const std::vector<std::string_view> fields = split(line, ' ');
  if (fields.size() < 5) {
    reason = "expected YYYY/MM/DD hh:mm:ss.sss X Y Z: " + tools::quoted_excerpt(line);
    return LineKind::FAULT;
  }
  const auto time = parse_calendar_time(fields[0], '/', fields[1]);
  if (!time) {
    const auto time_length = static_cast<std::size_t>(fields[1].end() - line.begin());
    reason = "not a GPS time YYYY/MM/DD hh:mm:ss.sss: " +
             tools::quoted_excerpt(line.substr(0, time_length));
    return LineKind::FAULT;
  }
  const bool read = time_of(date, *time, epoch.time, reason) &&
                    position_of(fields[2], fields[3], fields[4], epoch.position, reason);
  return read ? LineKind::EPOCH : LineKind::FAULT;
}

// A line of a CSV track other than a comment: an epoch, a column header when `first` (skipped),
// or a fault.
LineKind read_csv_line(std::string_view line, bool first,
                       const std::optional<tools::CalendarDate>& date, TrackEpoch& epoch,
                       std::string& reason) {
  const std::vector<std::string_view> fields = split(line, ',');
  const std::string_view time_field = tools::trim(fields[0]);
  const std::optional<double> seconds = tools::parse_real(time_field);
  std::optional<CalendarTime> calendar;
  if (!seconds && time_field.size() > 11 && time_field[10] == 'T') {
    calendar = parse_calendar_time(time_field.substr(0, 10), '-', time_field.substr(11));
  }
  if (!seconds && !calendar) {
    if (first) return LineKind::SKIPPED;  // a column header
    reason = "not a time (seconds, or YYYY-MM-DDThh:mm:ss.s): " + tools::quoted_excerpt(time_field);
    return LineKind::FAULT;
  }
  if (fields.size() < 4) {
    reason = "expected TIME,X,Y,Z: " + tools::quoted_excerpt(line);
    return LineKind::FAULT;
  }
  if (seconds) {
    epoch.time = *seconds;
  } else if (!time_of(date, *calendar, epoch.time, reason)) {
    return LineKind::FAULT;
  }
  const bool read = position_of(fields[1], fields[2], fields[3], epoch.position, reason);
  return read ? LineKind::EPOCH : LineKind::FAULT;
}

// Whether the first line of a track that is not blank begins a solution file.
bool begins_solution_file(std::string_view line) {
  return line.front() == '%' ||
         (line.size() >= 10 && line[4] == '/' && parse_three_integers(line.substr(0, 10), '/'));
}

}  // namespace

bool read_reference_track(const std::string& path, const std::optional<tools::CalendarDate>& date,
                          ReferenceTrack& track, std::string& error) {
  track = ReferenceTrack{path, "", {}};
  error.clear();
  std::size_t csv_lines = 0;  // neither blank nor comments
  const ReadOutcome outcome = read_lines(path, [&](std::size_t number, std::string_view line) {
    line = tools::trim(line);
    if (line.empty()) return true;
    if (track.form.empty()) track.form = begins_solution_file(line) ? "solution file" : "CSV";
    const bool csv = track.form == "CSV";
    if (csv && line.front() == '#') return true;
    std::string reason;
    TrackEpoch epoch;
    const LineKind kind = csv ? read_csv_line(line, ++csv_lines == 1, date, epoch, reason)
                              : read_solution_line(line, date, epoch, reason);
    if (kind == LineKind::EPOCH && !track.epochs.empty() &&
        !(epoch.time > track.epochs.back().time)) {
      reason = fmt::format("time {:.3f} s does not follow {:.3f} s", epoch.time,
                           track.epochs.back().time);
    } else if (kind != LineKind::FAULT) {
      if (kind == LineKind::EPOCH) track.epochs.push_back(epoch);
      return true;
    }
    error = fmt::format("{}:{}: {}", path, number, reason);
    return false;
  });
  if (!error.empty()) return false;
  if (!outcome.reason.empty()) {
    error = path + ": " + outcome.reason;
    return false;
  }
  if (track.epochs.empty()) {
    error = path + ": holds no epochs of a reference track";
    return false;
  }
  return true;
}

TrackComparison compare_with_track(const std::vector<ResultEpoch>& epochs,
                                   const std::vector<Vec3>& positions, const ReferenceTrack& track,
                                   double tolerance) {
  TrackComparison comparison;
  comparison.result_epochs = epochs.size();
  comparison.tolerance = tolerance;
  const auto earlier = [](const TrackEpoch& epoch, double time) { return epoch.time < time; };
  for (std::size_t i = 0; i < epochs.size(); ++i) {
    const double time = epochs[i].time;
    const auto after = std::lower_bound(track.epochs.begin(), track.epochs.end(), time, earlier);
    const TrackEpoch* nearest = nullptr;
    if (after != track.epochs.end()) nearest = &*after;
    if (after != track.epochs.begin()) {
      const TrackEpoch& before = *(after - 1);
      if (nearest == nullptr || time - before.time <= nearest->time - time) nearest = &before;
    }
    if (nearest == nullptr || !(std::fabs(nearest->time - time) <= tolerance)) continue;
    comparison.differences.push_back(LocalFrame(nearest->position).to_local(positions[i]));
  }
  comparison.matched = comparison.differences.size();
  return comparison;
}

std::string format_track_comparison(const ReferenceTrack& track,
                                    const TrackComparison& comparison) {
  std::string text = fmt::format("\n{:<20}{} ({}, {} epochs, {:.3f} s to {:.3f} s)\n",
                                 "Reference track", track.path, track.form, track.epochs.size(),
                                 track.epochs.front().time, track.epochs.back().time);
  text += fmt::format("{:<20}{} of {} result epochs, each within {} s of a track epoch\n",
                      "Epochs matched", comparison.matched, comparison.result_epochs,
                      comparison.tolerance);
  text += "\n" + format_offset_table(
                     "Differences from the reference track, epoch by epoch, in its local "
                     "north/east/up frame (WGS 84), metres",
                     offset_statistics(comparison.differences));
  return text;
}

}  // namespace dovra::report
