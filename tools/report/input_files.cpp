// Reading the result file, the listing's reference date, the observation file's header and the
// simulator's truth file.
#include "input_files.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>

#include "tools/common/text_fields.hpp"

namespace dovra::report {

namespace {

// Result line columns: F8.1, 2F15.9, F10.4, I4.
constexpr std::size_t RESULT_LINE_LENGTH = 52;
// One field of the fixed-column line. `first` counts from 0 while `name`, which goes into the
// error message, counts from 1: first 8 and width 15 are columns 9-23. The five fields below touch
// and add up to 8 + 15 + 15 + 10 + 4 = 52, the required line length.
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

constexpr std::size_t READ_CHUNK_BYTES = 64 * 1024;

// What a file that is not a regular file is, for a message.
const char* file_kind(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a file of data";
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
  // `before` is the last character that is no blank. Starting it as ',' lets the start of the text
  // count as the start of a part: "1, +2" is caught, while in "1e+5" the '+' follows 'e' and
  // passes.
  char before = ',';
  for (const char c : text) {
    if (c == '+' && before == ',') return true;
    if (BLANKS.find(c) == std::string_view::npos) before = c;
  }
  return false;
}

std::string format_time(double seconds) { return fmt::format("{:.1f}", seconds); }

}  // namespace

ReadOutcome read_lines(const std::string& path, const LineAction& line_action) {
  ReadOutcome outcome;
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer, for ever.
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) {
    // errno is read at once, before another call can change it. With an error other than a missing
    // file `absent` stays false, and the callers that treat the file as optional then warn instead
    // of going on silently.
    outcome.absent = errno == ENOENT;
    outcome.reason = "cannot be read";
    return outcome;
  }
  struct stat status {};
  // The check is made on the open descriptor, so it concerns the very file that is read. A reason
  // set here keeps the loop below from starting, and the descriptor is still closed at the end.
  if (fstat(descriptor, &status) != 0) {
    outcome.reason = std::string("cannot be read: ") + std::strerror(errno);
  } else if (!S_ISREG(status.st_mode)) {
    outcome.reason = std::string("not a regular file (") + file_kind(status.st_mode) +
                     "); only regular files are read";
  }
  std::string pending;
  std::vector<char> chunk(READ_CHUNK_BYTES);
  std::size_t number = 0;
  bool stopped = false;
  const auto take_line = [&](std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    stopped = !line_action(++number, line);
  };
  while (outcome.reason.empty() && !stopped) {
    const ssize_t got = read(descriptor, chunk.data(), chunk.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      outcome.reason = std::string("cannot be read: ") + std::strerror(errno);
      break;
    }
    if (got == 0) {
      // What is left at the end of the file is a last line without LF: "a\nb" gives two lines,
      // "a\n" gives one, an empty file none.
      if (!pending.empty()) take_line(pending);
      break;
    }
    pending.append(chunk.data(), static_cast<std::size_t>(got));
    std::string_view rest(pending);
    for (std::size_t end = rest.find('\n'); end != std::string_view::npos && !stopped;
         end = rest.find('\n')) {
      take_line(rest.substr(0, end));
      rest.remove_prefix(end + 1);
    }
    // This comes before the length check, so that text after the line that stopped the reading
    // cannot turn it into a failure.
    if (stopped) break;
    if (rest.size() > MAX_LINE_BYTES) {
      outcome.reason = fmt::format("line {} is longer than {} bytes", number + 1, MAX_LINE_BYTES);
      break;
    }
    // Drops the lines given out: of 100 pending bytes with 30 left in `rest`, the first 70 go.
    // `rest` points into `pending` and must not be used after this.
    pending.erase(0, pending.size() - rest.size());
  }
  close(descriptor);
  return outcome;
}

std::optional<ResultEpoch> parse_result_line(std::string_view line, std::string& reason) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // Checked before any field is cut out: with exactly 52 characters, each substr below lies within
  // the line and has its full width.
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
  epochs.clear();
  error.clear();
  // The action reports a bad line through the captured `error` and stops the reading, which
  // read_lines does not count as a failure. `epochs` grows as lines are accepted, so after a
  // failure it may hold the epochs before the bad line.
  const ReadOutcome outcome = read_lines(path, [&](std::size_t number, std::string_view line) {
    std::string reason;
    const auto epoch = parse_result_line(line, reason);
    if (!epoch) {
      error = path + ":" + std::to_string(number) + ": " + reason;
      return false;
    }
    // Equal times are refused as well as falling ones: 30.0 after 30.0 is an error. The first
    // epoch has nothing to be compared with.
    if (!epochs.empty() && !(epoch->time > epochs.back().time)) {
      error = path + ":" + std::to_string(number) + ": epoch time " + format_time(epoch->time) +
              " s does not follow " + format_time(epochs.back().time) + " s";
      return false;
    }
    epochs.push_back(*epoch);
    return true;
  });
  if (!error.empty()) return false;
  if (!outcome.reason.empty()) {
    error = path + ": " + outcome.reason;
    return false;
  }
  if (epochs.empty()) {
    error = path + ": holds no result lines (dovra solved no epoch)";
    return false;
  }
  return true;
}

namespace {

// The warning for a file beside the result that is there but could not be read whole.
void set_beside_warning(const std::string& path, const ReadOutcome& outcome, const char* unused,
                        std::string* warning) {
  if (warning != nullptr && !outcome.absent) {
    *warning = path + ": " + outcome.reason + "; " + unused;
  }
}

}  // namespace

std::optional<tools::CalendarDate> read_listing_date(const std::string& path,
                                                     std::string* warning) {
  std::optional<tools::CalendarDate> date;
  bool has_date_line = false;
  constexpr std::string_view LITERAL = "yr,mo,dy = ";
  const ReadOutcome outcome = read_lines(path, [&](std::size_t, std::string_view line) {
    // 11 characters of literal, 4 of year, 3 of month and 3 of day make the 21 needed; "yr,mo,dy =
    // 2024  3  5" is just long enough. A shorter line is passed over and the search goes on, which
    // also keeps the substr calls in range.
    if (line.substr(0, LITERAL.size()) != LITERAL || line.size() < 21) return true;
    has_date_line = true;
    tools::CalendarDate found;
    if (parse_integer(line.substr(11, 4), found.year) &&
        parse_integer(line.substr(15, 3), found.month) &&
        parse_integer(line.substr(18, 3), found.day)) {
      // Only a real calendar date is taken.
      if (tools::is_valid_date(found)) date = found;
    }
    // The first full date line decides, valid or not; later ones are not looked at.
    return false;
  });
  constexpr const char* UNUSED = "no reference date taken from it";
  if (!date && !outcome.reason.empty()) {
    set_beside_warning(path, outcome, UNUSED, warning);
  } else if (!date && warning != nullptr) {
    *warning = path +
               (has_date_line ? ": its line 'yr,mo,dy = ' holds no valid date; "
                              : ": holds no line 'yr,mo,dy = ' (not a listing of dovra); ") +
               UNUSED;
  }
  return date;
}

std::optional<ObservationHeader> read_observation_header(const std::string& path,
                                                         std::string* warning) {
  std::vector<std::string> lines;
  const ReadOutcome outcome = read_lines(path, [&](std::size_t, std::string_view line) {
    lines.emplace_back(line);
    // Stops after the 14th line, so the rest of the file is not gone through. A shorter file ends
    // with fewer lines, judged below.
    return lines.size() < 14;
  });
  constexpr const char* UNUSED = "no station names or processing span taken from it";
  if (!outcome.reason.empty()) {
    set_beside_warning(path, outcome, UNUSED, warning);
    return std::nullopt;
  }
  const auto not_a_header = [&]() -> std::optional<ObservationHeader> {
    if (warning != nullptr) {
      *warning = path + ": does not begin with the header of an observation file; " + UNUSED;
    }
    return std::nullopt;
  };
  // The date record, two station blocks of six records, the span record.
  if (lines.size() < 13) return not_a_header();
  // lines[0] is the date record, lines[1] to [6] the first station block, lines[7] to [12] the
  // second: 13 lines are needed. The span record, lines[13], may be missing.
  ObservationHeader header;
  header.station1 = std::string(tools::trim(std::string_view(lines[1]).substr(0, 4)));
  header.station2 = std::string(tools::trim(std::string_view(lines[7]).substr(0, 4)));
  if (header.station1.empty() || header.station2.empty()) return not_a_header();
  if (lines.size() == 14) {
    std::istringstream values(lines[13]);
    std::string token;
    double span[3];
    int count = 0;
    // Up to three numbers are taken and further tokens ignored. `count` tells how many elements of
    // `span` are set, so the test below reads them just when all three are.
    while (count < 3 && values >> token) {
      if (!parse_double(token, span[count])) break;
      ++count;
    }
    // An interval that is not positive or an end before the start leaves has_span false; the
    // header is still returned with its station names. Start and end may be equal.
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
  std::map<std::string, std::string, std::less<>> values;
  const ReadOutcome outcome = read_lines(path, [&](std::size_t, std::string_view line) {
    line = tools::trim(line);
    if (line.empty() || line.front() == '#') return true;
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos) {
      // The text is split at the first '=', so a value may contain others. A key given twice keeps
      // its last value, and a line without '=' is passed over.
      values[std::string(tools::trim(line.substr(0, equals)))] =
          std::string(tools::trim(line.substr(equals + 1)));
    }
    return true;
  });
  if (!outcome.reason.empty()) {
    error = path + ": " + outcome.reason;
    return false;
  }
  // Succeeds when all three keys are there with numbers. A failed attempt may have filled some of
  // `result` already, which the next successful one overwrites.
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
