// Reading what dovra-report works from: the result file dovra.out (one fixed-column line per
// solved epoch), the reference date of the listing dovra.lst, the station names and processing
// span of the observation file tarsel.out, and the simulator's truth file.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/vec3.hpp"
#include "tools/common/calendar.hpp"

namespace dovra::report {

// The longest line any input of the report may have (bytes): result lines have 52 characters,
// the header lines of an observation file 95, a reference track's lines about 150. A longer
// line ends the reading, so that no input (a file of a single 4 GB line) fills the memory.
constexpr std::size_t MAX_LINE_BYTES = 64 * 1024;

// How reading a file ended. `reason` is empty when every line was read or the action stopped
// the reading; else it follows the file's name in a message: "cannot be read" (the file cannot
// be opened; `absent` tells whether it does not exist), "cannot be read: Is a directory" and
// the like, "not a regular file (a FIFO); only regular files are read", "line 3 is longer than
// 65536 bytes".
struct ReadOutcome {
  bool absent = false;
  std::string reason;
};

// Called with each line's number (from 1) and text; returns false to stop the reading.
using LineAction = std::function<bool(std::size_t number, std::string_view line)>;

// Reads the regular file `path` a chunk at a time and calls `line_action` for every line,
// without its LF and a CR before it; a last line without a line end is a line too. Opening never
// waits (a FIFO is refused, not waited on), and no line may be longer than MAX_LINE_BYTES.
ReadOutcome read_lines(const std::string& path, const LineAction& line_action);

// One result line of dovra.out: columns F8.1, 2F15.9, F10.4, I4.
struct ResultEpoch {
  double time = 0.0;               // s since 0h of the reference date
  double latitude_degrees = 0.0;   // station 2, geodetic, north positive
  double longitude_degrees = 0.0;  // east positive
  double height = 0.0;             // m above the ellipsoid
  int double_differences = 0;      // 3 to 12 in dovra's files
};

// Parses one line (without its line end; a trailing CR is allowed) as a result line. The line
// must be 52 characters long and every field a number of its kind (a field of asterisks, an
// overflow of dovra's writer, is not). Returns nothing if the line is not a result line, with
// the reason in `reason`.
std::optional<ResultEpoch> parse_result_line(std::string_view line, std::string& reason);

// Reads every line of a result file. On failure returns false with a one-line `error` naming
// the file and, where a line is at fault, its number and the reason: a file that cannot be
// read or is not a regular file, a line that is not a result line (or is longer than
// MAX_LINE_BYTES), a time that does not increase, a file without lines.
bool read_result_file(const std::string& path, std::vector<ResultEpoch>& epochs,
                      std::string& error);

// The reference date of a listing: its line "yr,mo,dy = " I4 2I3. Nothing when the file is
// absent or holds no such line. When `warning` is given, a file that is there but not of use
// (not a regular file, unreadable, without a valid date line) sets it to a one-line message
// naming the file; an absent file leaves it as it is.
std::optional<tools::CalendarDate> read_listing_date(const std::string& path,
                                                     std::string* warning = nullptr);

// What the header of an observation file tells a report: the two station names (columns 1-4
// of the first record of each station block) and the processing span.
struct ObservationHeader {
  std::string station1;
  std::string station2;
  bool has_span = false;
  double span_start = 0.0;  // s since 0h of the reference date
  double span_end = 0.0;    // s
  double interval = 0.0;    // s
};

// Reads the header of an observation file. Nothing when the file is absent or its first
// fourteen lines are not such a header (the report then goes without it); `warning` as for
// read_listing_date.
std::optional<ObservationHeader> read_observation_header(const std::string& path,
                                                         std::string* warning = nullptr);

// Station 2's true position from a truth file of dovra-sim: the keys station2_latitude_degrees,
// station2_longitude_degrees and station2_height when present (the finest), else station2_x,
// station2_y, station2_z. On failure returns false with a one-line `error`.
struct TruthPosition {
  bool geodetic = false;
  double values[3] = {0.0, 0.0, 0.0};  // degrees, degrees, m; or x, y, z in m
};
bool read_truth_file(const std::string& path, TruthPosition& truth, std::string& error);

// A number field of the report's inputs and options: blanks around it allowed, read whole by
// tools::parse_real. A leading '+' is refused, as dovra-report always has (parse_real takes one).
std::optional<double> parse_real_field(std::string_view text);

// Three such numbers "A,B,C".
std::optional<std::array<double, 3>> parse_real_triple(std::string_view text);

}  // namespace dovra::report
