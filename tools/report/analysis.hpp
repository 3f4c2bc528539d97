// What dovra-report computes from a result file: Earth-fixed positions, the mean position, the
// north/east/up offsets from the reference with their statistics, the time line and the
// double-difference counts; and the context the outputs name (file, stations, date).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "input_files.hpp"
#include "local_frame.hpp"
#include "merge_record.hpp"
#include "statistics.hpp"
#include "time_text.hpp"

namespace dovra::report {

// The point the offsets are measured from.
struct Reference {
  Vec3 cartesian;      // m, Earth-fixed
  Geodetic geodetic;   // radians, m
  std::string source;  // for the text: "mean position", "--reference", "truth.txt" ...
};

// The statistics of a series of north/east/up offsets (m).
struct OffsetStatistics {
  ComponentStatistics north;
  ComponentStatistics east;
  ComponentStatistics up;
  ComponentStatistics horizontal;  // sqrt(north² + east²)
  ComponentStatistics spatial;     // sqrt(north² + east² + up²)
  double horizontal_95 = 0.0;      // m, nearest-rank 95th percentile
  double spatial_95 = 0.0;         // m
};
// `offsets` must not be empty.
OffsetStatistics offset_statistics(const std::vector<Enu>& offsets);

// The table of `statistics` as the summary prints it: the title line, a column header, one row
// per component (mean, standard deviation, RMS, minimum, maximum; the deviation '-' for a
// single offset) and the 95th percentiles; lines ending in LF.
std::string format_offset_table(const std::string& title, const OffsetStatistics& statistics);

// The analysis of a result file; its offset statistics are those of `offsets`.
struct Analysis : OffsetStatistics {
  std::vector<Vec3> positions;  // Earth-fixed, one per epoch
  std::vector<Enu> offsets;     // position minus reference, in the reference's local frame
  Vec3 mean_position;
  Geodetic mean_geodetic;
  Reference reference;
  TimeLine time_line;
  int fewest_double_differences = 0;
  int median_double_differences = 0;  // the lower middle value for an even count
  int most_double_differences = 0;
};

// Analyses `epochs` (not empty, increasing in time). Without `reference` the offsets are
// measured from the mean position.
Analysis analyse(const std::vector<ResultEpoch>& epochs, const std::optional<Reference>& reference);

// What the outputs say about where the numbers come from.
struct ReportContext {
  std::string result_path;
  std::optional<tools::CalendarDate> date;
  std::string date_source;                  // "dovra.lst", "--date"
  std::optional<ObservationHeader> header;  // of the tarsel.out beside the result file
  std::optional<MergeRecord> merge_record;  // the merge.json beside the result file
};

// Epochs of the observation file's processing span before the first and after the last solved
// epoch (at the span's interval); both 0 without a header span.
struct UnsolvedEnds {
  std::size_t before_first = 0;
  std::size_t after_last = 0;
};
UnsolvedEnds unsolved_ends(const ReportContext& context, const TimeLine& time_line);

// The printed summary, lines ending in LF.
std::string format_summary(const ReportContext& context, const std::vector<ResultEpoch>& epochs,
                           const Analysis& analysis);

// "1 h 02 min", "45 s", "2 d 01 h 00 min": a duration for people.
std::string format_duration(double seconds);

}  // namespace dovra::report
