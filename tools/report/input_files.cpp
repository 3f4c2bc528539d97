// Reading the result file, the listing's reference date, the observation file's header and the
// simulator's truth file.
#include "input_files.hpp"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/common/text_fields.hpp"

namespace dovra::report {

namespace {

// Result line columns: F8.1, 2F15.9, F10.4, I4.
constexpr std::size_t RESULT_LINE_LENGTH = 52;
struct Columns {
  std::size_t first;  // 0-based
  std::size_t width;
  const char* name;
};
constexpr Columns TIME_COLUMNS{0, 8, "epoch time (columns 1-8)"};
constexpr Columns LATITUDE_COLUMNS{8, 15, "latitude (columns 9-23)"};
constexpr Columns LONGITUDE_COLUMNS{23, 15, "longitude (columns 24-38)"};
constexpr Columns HEIGHT_COLUMNS{38, 10, "height (columns 39-48)"};
constexpr Columns COUNT_COLUMNS{48, 4, "double differences (columns 49-52)"};

// An integer field: blanks around it allowed.
bool parse_integer(std::string_view text, int& value) {
  const auto parsed = tools::parse_integer<int>(tools::trim(text));
  if (parsed) value = *parsed;
  return parsed.has_value();
}

bool parse_double(std::string_view text, double& value) {
  const auto parsed = parse_real_field(text);
  if (parsed) value = *parsed;
  return parsed.has_value();
}

// True when a '+' begins `text` or one of its comma-separated parts, blanks (as tools::trim
// takes them) aside.
bool has_leading_plus(std::string_view text) {
  constexpr std::string_view BLANKS = " \t\r\n";
  char before = ',';
  for (const char c : text) {
    if (c == '+' && before == ',') return true;
    if (BLANKS.find(c) == std::string_view::npos) before = c;
  }
  return false;
}

bool read_whole_file(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return false;
  bytes = buffer.str();
  return true;
}

// Calls `line_action(line_number, line)` for every line of `bytes`, without its LF and CR;
// stops and returns false as soon as the action does.
template <typename Action>
bool for_each_line(std::string_view bytes, Action line_action) {
  std::size_t number = 0;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line_action(++number, line)) return false;
  }
  return true;
}

std::string format_time(double seconds) { return fmt::format("{:.1f}", seconds); }

}  // namespace

std::optional<ResultEpoch> parse_result_line(std::string_view line, std::string& reason) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.size() != RESULT_LINE_LENGTH) {
    reason = "not a result line: " + std::to_string(line.size()) + " characters instead of " +
             std::to_string(RESULT_LINE_LENGTH);
    return std::nullopt;
  }
  ResultEpoch epoch;
  const auto real = [&](const Columns& columns, double& value) {
    if (parse_double(line.substr(columns.first, columns.width), value)) return true;
    reason = std::string("not a result line: no number in the ") + columns.name;
    return false;
  };
  if (!real(TIME_COLUMNS, epoch.time) || !real(LATITUDE_COLUMNS, epoch.latitude_degrees) ||
      !real(LONGITUDE_COLUMNS, epoch.longitude_degrees) || !real(HEIGHT_COLUMNS, epoch.height)) {
    return std::nullopt;
  }
  if (!parse_integer(line.substr(COUNT_COLUMNS.first, COUNT_COLUMNS.width),
                     epoch.double_differences) ||
      epoch.double_differences < 0) {
    reason = std::string("not a result line: no count in the ") + COUNT_COLUMNS.name;
    return std::nullopt;
  }
  if (std::fabs(epoch.latitude_degrees) > 90.0 || std::fabs(epoch.longitude_degrees) > 180.0) {
    reason = "not a result line: latitude or longitude out of range";
    return std::nullopt;
  }
  return epoch;
}

bool read_result_file(const std::string& path, std::vector<ResultEpoch>& epochs,
                      std::string& error) {
  std::string bytes;
  if (!read_whole_file(path, bytes)) {
    error = path + ": cannot be read";
    return false;
  }
  epochs.clear();
  epochs.reserve(bytes.size() / (RESULT_LINE_LENGTH + 2) + 1);
  const bool complete = for_each_line(bytes, [&](std::size_t number, std::string_view line) {
    std::string reason;
    const auto epoch = parse_result_line(line, reason);
    if (!epoch) {
      error = path + ":" + std::to_string(number) + ": " + reason;
      return false;
    }
    if (!epochs.empty() && !(epoch->time > epochs.back().time)) {
      error = path + ":" + std::to_string(number) + ": epoch time " + format_time(epoch->time) +
              " s does not follow " + format_time(epochs.back().time) + " s";
      return false;
    }
    epochs.push_back(*epoch);
    return true;
  });
  if (!complete) return false;
  if (epochs.empty()) {
    error = path + ": holds no result lines (dovra solved no epoch)";
    return false;
  }
  return true;
}

std::optional<tools::CalendarDate> read_listing_date(const std::string& path) {
  std::string bytes;
  if (!read_whole_file(path, bytes)) return std::nullopt;
  std::optional<tools::CalendarDate> date;
  constexpr std::string_view LITERAL = "yr,mo,dy = ";
  for_each_line(bytes, [&](std::size_t, std::string_view line) {
    if (line.substr(0, LITERAL.size()) != LITERAL || line.size() < 21) return true;
    tools::CalendarDate found;
    if (parse_integer(line.substr(11, 4), found.year) &&
        parse_integer(line.substr(15, 3), found.month) &&
        parse_integer(line.substr(18, 3), found.day)) {
      // Only a real calendar date is taken.
      if (tools::is_valid_date(found)) date = found;
    }
    return false;
  });
  return date;
}

std::optional<ObservationHeader> read_observation_header(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> lines;
  for (std::string line; lines.size() < 14 && std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  // The date record, two station blocks of six records, the span record.
  if (lines.size() < 13) return std::nullopt;
  ObservationHeader header;
  header.station1 = std::string(tools::trim(std::string_view(lines[1]).substr(0, 4)));
  header.station2 = std::string(tools::trim(std::string_view(lines[7]).substr(0, 4)));
  if (header.station1.empty() || header.station2.empty()) return std::nullopt;
  if (lines.size() == 14) {
    std::istringstream values(lines[13]);
    std::string token;
    double span[3];
    int count = 0;
    while (count < 3 && values >> token) {
      if (!parse_double(token, span[count])) break;
      ++count;
    }
    if (count == 3 && span[2] > 0.0 && span[1] >= span[0]) {
      header.has_span = true;
      header.span_start = span[0];
      header.span_end = span[1];
      header.interval = span[2];
    }
  }
  return header;
}

bool read_truth_file(const std::string& path, TruthPosition& truth, std::string& error) {
  std::string bytes;
  if (!read_whole_file(path, bytes)) {
    error = path + ": cannot be read";
    return false;
  }
  std::map<std::string, std::string, std::less<>> values;
  for_each_line(bytes, [&](std::size_t, std::string_view line) {
    line = tools::trim(line);
    if (line.empty() || line.front() == '#') return true;
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos) {
      values[std::string(tools::trim(line.substr(0, equals)))] =
          std::string(tools::trim(line.substr(equals + 1)));
    }
    return true;
  });
  const auto take = [&](const char* const keys[3], double result[3]) {
    for (int i = 0; i < 3; ++i) {
      const auto found = values.find(keys[i]);
      if (found == values.end() || !parse_double(found->second, result[i])) return false;
    }
    return true;
  };
  static const char* const GEODETIC_KEYS[3] = {"station2_latitude_degrees",
                                               "station2_longitude_degrees", "station2_height"};
  static const char* const CARTESIAN_KEYS[3] = {"station2_x", "station2_y", "station2_z"};
  if (take(GEODETIC_KEYS, truth.values)) {
    truth.geodetic = true;
    return true;
  }
  if (take(CARTESIAN_KEYS, truth.values)) {
    truth.geodetic = false;
    return true;
  }
  error = path +
          ": no station2_latitude_degrees, station2_longitude_degrees, station2_height "
          "or station2_x, station2_y, station2_z (not a dovra-sim truth file)";
  return false;
}

std::optional<double> parse_real_field(std::string_view text) {
  if (has_leading_plus(text)) return std::nullopt;
  return tools::parse_real(tools::trim(text));
}

std::optional<std::array<double, 3>> parse_real_triple(std::string_view text) {
  if (has_leading_plus(text)) return std::nullopt;
  return tools::parse_triple(text, tools::Blanks::ALLOWED);
}

}  // namespace dovra::report
