// Station lists and SINEX SOLUTION/ESTIMATE blocks.
#include "tools/common/station_file.hpp"

#include <array>
#include <cctype>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <vector>

#include <fmt/format.h>

#include "tools/common/text_fields.hpp"

namespace dovra::tools {
namespace {

// Turns the text of a station list or a SINEX file into a table of stations keyed by upper-case
// name. The text is split into lines, the first line selects the reader, and both readers split
// lines into fields and convert epochs to Modified Julian Dates. A reader stops at the first thing
// it cannot accept, puts the reason in `why` and returns nothing, so no partial table gets out.
// Lines and fields are views into the caller's text, which must outlive the reading; the table
// holds its own strings.
constexpr std::string_view SINEX_HEADER = "%=SNX";
// Compared with the size from stat before the contents are read into memory.
constexpr std::uintmax_t MAX_STATION_FILE = std::uintmax_t{64} << 20;  // bytes
// The order matters here and in VELOCITY_TYPES: read_sinex uses the index as the coordinate, x, y,
// z, and adds 3 for a velocity.
constexpr std::array<std::string_view, 3> POSITION_TYPES = {"STAX", "STAY", "STAZ"};
constexpr std::array<std::string_view, 3> VELOCITY_TYPES = {"VELX", "VELY", "VELZ"};

std::string upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

// The first character must be a letter or digit, so "-ABC" and "_ABC" are refused while "ABC-1"
// passes.
bool is_station_name(std::string_view name) {
  if (name.empty() || !std::isalnum(static_cast<unsigned char>(name[0]))) return false;
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
  }
  return true;
}

// A carriage return counts as a blank, so lines ending in CR LF give the same fields as lines
// ending in LF.
std::vector<std::string_view> fields_of(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
    std::size_t end = at;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
    // After trailing blanks `end` equals `at`; the test keeps an empty field from being added.
    if (end > at) fields.push_back(line.substr(at, end - at));
    at = end;
  }
  return fields;
}

// A last line without a newline is kept, and a newline at the very end adds no empty line. Empty
// lines in between stay, so that index + 1 is the line number used in messages.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// A date YYYY-MM-DD or a decimal year (2024.5: half-way through 2024's days), years 1900 to
// 2099, as a Modified Julian Date.
std::optional<double> decimal_year_epoch(std::string_view text) {
  if (auto date = parse_date(text)) return static_cast<double>(modified_julian_day(*date));
  const auto value = parse_real(text);
  // Written as a negated "in range" so that a NaN, which fails both comparisons, is refused as
  // well.
  if (!value || !(*value >= 1900.0 && *value < 2100.0)) return std::nullopt;
  const int year = static_cast<int>(*value);
  const auto start = modified_julian_day({year, 1, 1});
  const auto length = modified_julian_day({year + 1, 1, 1}) - start;
  // For 2024.5, start is 60310 and length 366, which gives 60310 + 183 = 60493, 0h of 2 July 2024.
  return static_cast<double>(start) + (*value - year) * static_cast<double>(length);
}

// A SINEX epoch YY:DDD:SSSSS as a Modified Julian Date.
std::optional<double> sinex_epoch(std::string_view text) {
  if (text.size() != 12 || text[2] != ':' || text[6] != ':') return std::nullopt;
  const auto yy = parse_integer<int>(text.substr(0, 2));
  const auto doy = parse_integer<int>(text.substr(3, 3));
  const auto seconds = parse_integer<int>(text.substr(7, 5));
  if (!yy || !doy || !seconds || *yy < 0) return std::nullopt;
  // 50 becomes 1950 and 49 becomes 2049.
  const int year = *yy >= 50 ? 1900 + *yy : 2000 + *yy;
  const auto start = modified_julian_day({year, 1, 1});
  const auto days = modified_julian_day({year + 1, 1, 1}) - start;
  // The day is checked against the length of its own year, so 366 passes in leap years only. 86400
  // seconds is accepted and means 0h of the next day.
  if (*doy < 1 || *doy > days || *seconds < 0 || *seconds > 86400) return std::nullopt;
  // Day 1 is the start itself, hence the -1: 24:183:43200 gives 60310 + 182 + 0.5 = 60492.5.
  return static_cast<double>(start + *doy - 1) + *seconds / 86400.0;
}

std::optional<StationTable> read_station_list(std::string_view path,
                                              const std::vector<std::string_view>& lines,
                                              std::string& why) {
  StationTable table;
  for (std::size_t number = 1; number <= lines.size(); ++number) {
    std::string_view line = lines[number - 1];
    // Without a '#', find returns npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    const auto fields = fields_of(line);
    if (fields.empty()) continue;
    const std::string where = fmt::format("{}:{}", path, number);
    if (fields.size() != 4 && fields.size() != 8) {
      why = where + ": not 'NAME X Y Z' or 'NAME X Y Z EPOCH VX VY VZ'";
      return std::nullopt;
    }
    if (!is_station_name(fields[0])) {
      why = where + ": station name " + quoted_excerpt(fields[0], '\'') +
            " is not letters, digits, '-', '_'";
      return std::nullopt;
    }
    std::array<double, 6> numbers{};
    // Column 4 is left out because it holds the epoch, which is not a plain number when given as a
    // date; it is read further down.
    const std::array<std::size_t, 6> columns = {1, 2, 3, 5, 6, 7};
    for (std::size_t k = 0; k < (fields.size() == 8 ? 6u : 3u); ++k) {
      const auto value = parse_real(fields[columns[k]]);
      if (!value) {
        why = where + ": a coordinate or velocity is not a number";
        return std::nullopt;
      }
      numbers[k] = *value;
    }
    StationCoordinates station;
    station.name = std::string(fields[0]);
    station.position = {numbers[0], numbers[1], numbers[2]};
    if (fields.size() == 8) {
      const auto epoch = decimal_year_epoch(fields[4]);
      if (!epoch) {
        why = where + ": epoch " + quoted_excerpt(fields[4], '\'') +
              " is not a decimal year or YYYY-MM-DD";
        return std::nullopt;
      }
      station.has_epoch = true;
      station.epoch_mjd = *epoch;
      station.velocity = {numbers[3], numbers[4], numbers[5]};
    }
    // emplace leaves an existing entry alone and reports false. The key is upper case, so "abcd"
    // after "ABCD" counts as given twice.
    if (!table.emplace(upper(station.name), station).second) {
      why = where + ": station " + station.name + " given twice";
      return std::nullopt;
    }
  }
  return table;
}

// Works in two passes: the first gathers the estimates by station, in whatever order the lines
// come, and the second checks that each station is complete before building its entry.
std::optional<StationTable> read_sinex(std::string_view path,
                                       const std::vector<std::string_view>& lines,
                                       std::string& why) {
  struct Estimate {
    double value = 0.0;
    double epoch = 0.0;
    std::size_t line = 0;
    bool given = false;
  };
  struct Solution {
    std::string name;
    std::array<Estimate, 6> estimates;  // STAX STAY STAZ VELX VELY VELZ
  };
  std::map<std::string, Solution> solutions;
  bool inside = false;
  bool found = false;
  for (std::size_t number = 1; number <= lines.size(); ++number) {
    const std::string_view line = lines[number - 1];
    const std::string where = fmt::format("{}:{}", path, number);
    if (line.starts_with("+SOLUTION/ESTIMATE")) {
      // `found` stays set after the block ends, so a file whose block is empty gives an empty
      // table and not the "no block" error. Estimates of several blocks are gathered together.
      inside = found = true;
      continue;
    }
    if (line.starts_with("-SOLUTION/ESTIMATE")) {
      inside = false;
      continue;
    }
    if (!inside || line.starts_with("*") || trim(line).empty()) continue;
    const auto fields = fields_of(line);
    if (fields.size() < 9) {
      why = where + ": not a SOLUTION/ESTIMATE line";
      return std::nullopt;
    }
    // 6 stands for "none of the six types"; such lines are skipped before their unit, epoch or
    // name is checked, so other parameters cannot make the file fail.
    std::size_t kind = 6;
    for (std::size_t k = 0; k < 3; ++k) {
      if (fields[1] == POSITION_TYPES[k]) kind = k;
      if (fields[1] == VELOCITY_TYPES[k]) kind = 3 + k;
    }
    if (kind == 6) continue;
    const std::string_view wanted = kind < 3 ? "m" : "m/y";
    if (fields[6] != wanted) {
      why = fmt::format("{}: {} in '{}', not {}", where, fields[1], fields[6], wanted);
      return std::nullopt;
    }
    const auto value = parse_real(fields[8]);
    const auto epoch = sinex_epoch(fields[5]);
    if (!value || !epoch) {
      why = where + ": malformed value or epoch (YY:DDD:SSSSS)";
      return std::nullopt;
    }
    if (!is_station_name(fields[2])) {
      why = where + ": station name " + quoted_excerpt(fields[2], '\'') +
            " is not letters, digits, '-', '_'";
      return std::nullopt;
    }
    // Creates the entry on first sight; the first spelling of the name is the one kept for
    // messages and the table.
    Solution& solution = solutions[upper(fields[2])];
    if (solution.name.empty()) solution.name = std::string(fields[2]);
    Estimate& estimate = solution.estimates[kind];
    // Fields 3 and 4 take no part in the key, so a repeated type for a station is refused even
    // when those fields differ.
    if (estimate.given) {
      why = fmt::format("{}: a second {} of {} (one solution a station)", where, fields[1],
                        fields[2]);
      return std::nullopt;
    }
    estimate = {*value, *epoch, number, true};
  }
  if (!found) {
    why = std::string(path) + ": no SOLUTION/ESTIMATE block";
    return std::nullopt;
  }
  StationTable table;
  for (const auto& [key, solution] : solutions) {
    const auto& e = solution.estimates;
    // Each flag adds 0 or 1, so the sums run from 0 to 3.
    const int positions = e[0].given + e[1].given + e[2].given;
    const int velocities = e[3].given + e[4].given + e[5].given;
    if (positions == 0) continue;  // velocities alone: not a station to use
    for (std::size_t k = 0; k < 3; ++k) {
      if (!e[k].given) {
        why = fmt::format("{}: station {} has no {}", path, solution.name, POSITION_TYPES[k]);
        return std::nullopt;
      }
    }
    if (velocities != 0 && velocities != 3) {
      why = fmt::format("{}: station {} has some but not all three velocities", path,
                        solution.name);
      return std::nullopt;
    }
    // Exact comparison works because equal epoch texts give equal doubles. Only the position
    // epochs are compared; those of the velocities are not looked at here.
    if (e[0].epoch != e[1].epoch || e[0].epoch != e[2].epoch) {
      why = fmt::format("{}:{}: station {}'s coordinates have different epochs", path, e[0].line,
                        solution.name);
      return std::nullopt;
    }
    StationCoordinates station;
    station.name = solution.name;
    station.position = {e[0].value, e[1].value, e[2].value};
    station.has_epoch = true;
    station.epoch_mjd = e[0].epoch;
    if (velocities == 3) station.velocity = {e[3].value, e[4].value, e[5].value};
    table.emplace(key, station);
  }
  return table;
}

}  // namespace

Vec3 StationCoordinates::position_at(std::int64_t mjd) const {
  if (!has_epoch) return position;
  // Negative for a day before the epoch, which moves the station back. With an epoch of 60310, day
  // 61771 is 1461 days or 4 years later, so 0.02 m/yr adds 0.08 m.
  const double years = (static_cast<double>(mjd) - epoch_mjd) / DAYS_PER_VELOCITY_YEAR;
  return {position.x + velocity.x * years, position.y + velocity.y * years,
          position.z + velocity.z * years};
}

std::optional<StationTable> read_station_file(std::string_view path, std::string_view text,
                                              std::string& why) {
  const auto lines = lines_of(text);
  // Only the very first line decides. Empty text goes to the list reader and gives an empty table,
  // not an error.
  if (!lines.empty() && lines.front().starts_with(SINEX_HEADER)) {
    return read_sinex(path, lines, why);
  }
  return read_station_list(path, lines, why);
}

std::optional<StationTable> load_station_file(const std::string& path, std::string& why) {
  struct stat status {};
  // Checked before opening, since opening a named pipe could block until something writes to it.
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
    why = path + ": not a regular file that can be read";
    return std::nullopt;
  }
  if (static_cast<std::uintmax_t>(status.st_size) > MAX_STATION_FILE) {
    why = path + ": larger than a station file can be (64 MiB)";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  // A failed open shows up here. An empty file passes: inserting nothing sets the fail bit of
  // `contents`, not of `in`.
  if (!in && !in.eof()) {
    why = path + ": cannot be read";
    return std::nullopt;
  }
  return read_station_file(path, contents.str(), why);
}

const StationCoordinates* find_station(const StationTable& table, std::string_view name) {
  // The pointer leads into `table` and holds only as long as that entry exists.
  const auto found = table.find(upper(name));
  return found == table.end() ? nullptr : &found->second;
}

}  // namespace dovra::tools
