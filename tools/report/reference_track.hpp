// A reference trajectory of station 2 to compare a result file with, epoch by epoch: read from
// a solution file (the '%'-headed format of carrier-phase processors, GPS time, x/y/z
// Earth-fixed) or a CSV of time, x, y, z, matched to the result's epochs by time.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analysis.hpp"

namespace dovra::report {

// One epoch of a reference track.
struct TrackEpoch {
  double time = 0.0;  // s since 0h of the reference date, GPS time
  Vec3 position;      // m, Earth-fixed
};

struct ReferenceTrack {
  std::string path;
  std::string form;                // "solution file" or "CSV"
  std::vector<TrackEpoch> epochs;  // increasing in time, not empty
};

// The matching tolerance when none is given: half the tenth of a second of a result line's time,
// so that a result epoch matches the reference epoch its time was rounded from, and no other.
constexpr double DEFAULT_TRACK_TOLERANCE = 0.05;  // s

// Reads a reference track. The form is told by the first line that is not blank: '%' or a date
// "YYYY/MM/DD" begins a solution file, anything else a CSV.
// - Solution file: '%' lines are header; the column header must name x/y/z-ecef and GPS time
//   (GPST), since the program makes no time-system conversion. Each other line is
//   "YYYY/MM/DD hh:mm:ss.sss X Y Z ..." (blank-separated; columns after Z are ignored).
// - CSV: lines "TIME,X,Y,Z[,...]", TIME either seconds since 0h of the reference date or a
//   calendar time "YYYY-MM-DDThh:mm:ss.s" (GPS time, as the report's own CSV writes it); a
//   first line whose TIME is neither is a column header; blank lines and lines beginning
//   with '#' are skipped.
// Calendar times need `date` (the reference date of the result file). Every position must lie
// near the Earth's surface and the times must increase. On failure returns false with a
// one-line `error` naming the file and the line, quoting at most a short excerpt of the field.
bool read_reference_track(const std::string& path, const std::optional<tools::CalendarDate>& date,
                          ReferenceTrack& track, std::string& error);

// The result's epochs compared with a track: each result epoch is matched with the track epoch
// nearest in time when they are at most `tolerance` seconds apart, and its difference (result
// minus reference) taken in the local north/east/up frame of the reference position.
struct TrackComparison {
  std::size_t result_epochs = 0;
  std::size_t matched = 0;
  std::vector<Enu> differences;  // one per matched epoch, in time order
  double tolerance = 0.0;        // s
};
TrackComparison compare_with_track(const std::vector<ResultEpoch>& epochs,
                                   const std::vector<Vec3>& positions, const ReferenceTrack& track,
                                   double tolerance);

// The summary's section on the comparison: the track, the epochs matched and the table of the
// differences' statistics (lines ending in LF). `comparison.matched` must not be 0.
std::string format_track_comparison(const ReferenceTrack& track, const TrackComparison& comparison);

}  // namespace dovra::report
