// The analysis of a result file and its printed summary.
#include "analysis.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "common/constants.hpp"

namespace dovra::report {

namespace {

// Gives seconds since 0h of the reference date with one decimal and adds the calendar time in
// parentheses only when the context has a date, so a report without one still reads properly.
std::string time_text(const ReportContext& context, double seconds) {
  std::string text = fmt::format("{:.1f} s", seconds);
  if (context.date) text += " (" + format_calendar_time(*context.date, seconds) + ")";
  return text;
}

// Converts radians to degrees and moves the sign into the hemisphere letter, which is why the
// numbers go through fabs: a latitude of -33.5 degrees prints as "33.500000000 deg S". Zero counts
// as N or E.
std::string geodetic_text(const Geodetic& position) {
  const double latitude = position.latitude * DEGREES_PER_RADIAN;
  const double longitude = position.longitude * DEGREES_PER_RADIAN;
  return fmt::format("{:.9f} deg {}, {:.9f} deg {}, height {:.4f} m", std::fabs(latitude),
                     latitude < 0.0 ? "S" : "N", std::fabs(longitude), longitude < 0.0 ? "W" : "E",
                     position.height);
}

std::string cartesian_text(const Vec3& position) {
  return fmt::format("X {:.4f} m, Y {:.4f} m, Z {:.4f} m", position.x, position.y, position.z);
}

// Numbers are right-aligned explicitly: {fmt} 9 would put an infinity or a NaN on the left.
std::string statistics_row(const char* name, const ComponentStatistics& values, bool single) {
  // The deviation is made into text first so that one right-aligned column can hold either a
  // number or the dash. A single value has no spread to report.
  const std::string deviation =
      single ? std::string("-") : fmt::format("{:.3f}", values.standard_deviation);
  // The widths must match those of the column header in format_offset_table. The name column is 10
  // wide, exactly the length of "horizontal".
  return fmt::format("  {:<10} {:>9.3f} {:>9} {:>9.3f} {:>9.3f} {:>9.3f}\n", name,
                     for_millimetres(values.mean), deviation, values.rms,
                     for_millimetres(values.minimum), for_millimetres(values.maximum));
}

}  // namespace

// Splits the offsets into five parallel series and summarises each. The horizontal and 3-D lengths
// are taken per epoch, before averaging, so their means are not the lengths of the mean
// components: north offsets of +1 m and -1 m have a mean of 0, but a mean horizontal distance of 1
// m.
OffsetStatistics offset_statistics(const std::vector<Enu>& offsets) {
  std::vector<double> north, east, up, horizontal, spatial;
  for (auto* series : {&north, &east, &up, &horizontal, &spatial}) series->reserve(offsets.size());
  for (const Enu& offset : offsets) {
    north.push_back(offset.north);
    east.push_back(offset.east);
    up.push_back(offset.up);
    horizontal.push_back(std::hypot(offset.north, offset.east));
    spatial.push_back(
        std::sqrt(offset.north * offset.north + offset.east * offset.east + offset.up * offset.up));
  }
  OffsetStatistics statistics;
  statistics.north = component_statistics(north);
  statistics.east = component_statistics(east);
  statistics.up = component_statistics(up);
  statistics.horizontal = component_statistics(horizontal);
  statistics.spatial = component_statistics(spatial);
  // These two calls must stay last, because the series are moved from and may no longer be read
  // afterwards. The nearest-rank percentile is a value of the series itself, not an interpolation:
  // with 10 offsets it is the largest.
  statistics.horizontal_95 = nearest_rank_percentile(std::move(horizontal), 95.0);
  statistics.spatial_95 = nearest_rank_percentile(std::move(spatial), 95.0);
  return statistics;
}

std::string format_offset_table(const std::string& title, const OffsetStatistics& statistics) {
  std::string text = title + "\n";
  text += fmt::format("  {:<10} {:>9} {:>9} {:>9} {:>9} {:>9}\n", "", "mean", "std dev", "rms",
                      "min", "max");
  // The count of one component stands for all, since offset_statistics fills the five series with
  // one value per offset.
  const bool single = statistics.north.count == 1;
  text += statistics_row("north", statistics.north, single);
  text += statistics_row("east", statistics.east, single);
  text += statistics_row("up", statistics.up, single);
  text += statistics_row("horizontal", statistics.horizontal, single);
  text += statistics_row("3-D", statistics.spatial, single);
  text += fmt::format("  95th percentile (nearest rank): horizontal {:.3f} m, 3-D {:.3f} m\n",
                      statistics.horizontal_95, statistics.spatial_95);
  return text;
}

// The steps build on each other: positions, their mean, the reference, the offsets from it, then
// the statistics. positions[i] and offsets[i] belong to epochs[i], and the exports index all three
// together. `epochs` must not be empty, as the first position and the first and last counts are
// taken unchecked.
Analysis analyse(const std::vector<ResultEpoch>& epochs,
                 const std::optional<Reference>& reference) {
  Analysis analysis;
  analysis.positions.reserve(epochs.size());
  std::vector<double> times;
  times.reserve(epochs.size());
  for (const ResultEpoch& epoch : epochs) {
    // Result epochs hold degrees while Geodetic holds radians, hence the divisions.
    analysis.positions.push_back(
        geodetic_to_cartesian({epoch.latitude_degrees / DEGREES_PER_RADIAN,
                               epoch.longitude_degrees / DEGREES_PER_RADIAN, epoch.height}));
    times.push_back(epoch.time);
  }
  // The mean as the first position plus the mean displacement from it: the sums then add
  // metres, not thousands of kilometres, and keep their last bits.
  const Vec3& first = analysis.positions.front();
  // One sum per axis. For x values of 4000000.0 and 4000000.2 the displacements are 0 and 0.2,
  // their mean is 0.1, and the mean x is 4000000.1.
  CompensatedSum sums[3];
  for (const Vec3& position : analysis.positions) {
    sums[0].add(position.x - first.x);
    sums[1].add(position.y - first.y);
    sums[2].add(position.z - first.z);
  }
  const auto n = static_cast<double>(epochs.size());
  analysis.mean_position = {first.x + sums[0].total() / n, first.y + sums[1].total() / n,
                            first.z + sums[2].total() / n};
  // Derived from the Earth-fixed mean rather than by averaging angles, so both forms describe the
  // same point and longitudes on either side of 180 degrees do no harm.
  analysis.mean_geodetic = cartesian_to_geodetic(analysis.mean_position);
  if (reference) {
    analysis.reference = *reference;
  } else {
    // format_summary compares this source text word for word to recognise the mean position, so
    // the two strings must change together.
    analysis.reference = {analysis.mean_position, analysis.mean_geodetic, "the mean position"};
  }

  // The frame has its origin at the reference, which must therefore be settled by now. When the
  // reference is the mean position, the mean north, east and up offsets come out at practically
  // zero.
  const LocalFrame frame(analysis.reference.cartesian);
  analysis.offsets.reserve(epochs.size());
  for (const Vec3& position : analysis.positions) {
    analysis.offsets.push_back(frame.to_local(position));
  }
  // Assigns only the inherited statistics part of the analysis; the positions, offsets and
  // reference set above stay as they are.
  static_cast<OffsetStatistics&>(analysis) = offset_statistics(analysis.offsets);
  analysis.time_line = analyse_time_line(times);

  // Sorting a copy gives the minimum, median and maximum at once and leaves the epochs in time
  // order.
  std::vector<int> counts;
  counts.reserve(epochs.size());
  for (const ResultEpoch& epoch : epochs) counts.push_back(epoch.double_differences);
  std::sort(counts.begin(), counts.end());
  analysis.fewest_double_differences = counts.front();
  // The lower middle element: index 1 of 4 counts, index 2 of 5. This keeps the median a whole
  // number that really occurred.
  analysis.median_double_differences = counts[(counts.size() - 1) / 2];
  analysis.most_double_differences = counts.back();
  return analysis;
}

// The unit is chosen from the rounded seconds, so 59.4 gives "59.4 s" but 59.6 gives "1 min 00 s",
// never "60 s". From an hour up, the smaller units are cut off, not rounded: 3659 s is "1 h 00
// min".
std::string format_duration(double seconds) {
  const auto whole = static_cast<long long>(std::llround(seconds));
  if (whole < 60) return fmt::format("{:.1f} s", seconds);
  // Each unit is the remainder within the next larger one: 93784 s gives 1 day, 2 hours, 3 minutes
  // and 4 seconds, printed as "1 d 02 h 03 min".
  const long long days = whole / 86400;
  const long long hours = whole / 3600 % 24;
  const long long minutes = whole / 60 % 60;
  const long long rest = whole % 60;
  if (days > 0) return fmt::format("{} d {:02} h {:02} min", days, hours, minutes);
  if (hours > 0) return fmt::format("{} h {:02} min", hours, minutes);
  return fmt::format("{} min {:02} s", minutes, rest);
}

UnsolvedEnds unsolved_ends(const ReportContext& context, const TimeLine& time_line) {
  UnsolvedEnds ends;
  if (!context.header || !context.header->has_span) return ends;
  const ObservationHeader& header = *context.header;
  // Counts the steps between a span end and a solved epoch, which equals the number of unsolved
  // epochs because the solved one is not counted. With a span from 0 s, an interval of 30 s and a
  // first solution at 90 s, the result is 3 (0, 30 and 60 s).
  const auto epochs_between = [&header](double from, double to) -> std::size_t {
    // Rounds to the nearest whole step, so small differences between the times do not change the
    // count.
    const double steps = std::floor((to - from) / header.interval + 0.5);
    // A solved epoch outside the span gives a negative number of steps. It must become 0 before
    // the cast, because converting a negative double to an unsigned type is undefined.
    return steps > 0.0 ? static_cast<std::size_t>(steps) : 0;
  };
  ends.before_first = epochs_between(header.span_start, time_line.first);
  ends.after_last = epochs_between(time_line.last, header.span_end);
  return ends;
}

// `analysis` must come from these same `epochs`. Parts that depend on the date, header or merge
// record appear only when the context has them.
std::string format_summary(const ReportContext& context, const std::vector<ResultEpoch>& epochs,
                           const Analysis& analysis) {
  std::string text;
  // Labels fill a 20-column field. An empty label continues the entry above it, with its value
  // aligned under the previous one.
  const auto line = [&text](const char* label, const std::string& value) {
    text += fmt::format("{:<20}{}\n", label, value);
  };
  line("Result file", context.result_path);
  if (context.header) {
    line("Stations", context.header->station1 + " (held fixed) to " + context.header->station2);
  }
  if (context.date) {
    line("Reference date", tools::date_text(*context.date) + " (from " + context.date_source +
                               "); calendar times are GPS time");
  }
  const TimeLine& time_line = analysis.time_line;
  std::string solved = std::to_string(epochs.size());
  if (context.header && context.header->has_span) {
    const ObservationHeader& header = *context.header;
    // Both ends of the span are epochs, hence one more than the number of steps: 0 s to 3570 s at
    // 30 s has 119 steps and 120 epochs. Rounding absorbs an inexact quotient.
    const auto planned = static_cast<long long>(std::llround((header.span_end - header.span_start) /
                                                             header.interval)) +
                         1;
    solved +=
        fmt::format(" of {} in the processing span {:.1f} s to {:.1f} s at {:.1f} s (tarsel.out)",
                    planned, header.span_start, header.span_end, header.interval);
  }
  line("Epochs solved", solved);
  line("First epoch", time_text(context, time_line.first));
  line("Last epoch", time_text(context, time_line.last));
  line("Time span", fmt::format("{:.1f} s (", time_line.last - time_line.first) +
                        format_duration(time_line.last - time_line.first) + ")");
  line("Interval", time_line.has_interval
                       ? fmt::format("{:.1f} s (most frequent step)", time_line.interval)
                       : std::string("- (a single epoch)"));
  if (time_line.gaps.empty()) {
    line("Gaps", "none");
  } else {
    // A gap's length runs from the last solution before it to the first one after it. The strict
    // comparison keeps the earliest of equally long gaps.
    const Gap* longest = &time_line.gaps.front();
    for (const Gap& gap : time_line.gaps) {
      if (gap.before - gap.after > longest->before - longest->after) longest = &gap;
    }
    line("Gaps",
         fmt::format("{}, {} epochs missing; longest {:.1f} s without a solution, after ",
                     time_line.gaps.size(), time_line.missing, longest->before - longest->after) +
             time_text(context, longest->after));
    // The list is capped so that a broken-up solution does not flood the summary; with 13 gaps,
    // ten are listed and a last line says "... and 3 more".
    constexpr std::size_t LISTED_GAPS = 10;
    for (std::size_t i = 0; i < time_line.gaps.size() && i < LISTED_GAPS; ++i) {
      const Gap& gap = time_line.gaps[i];
      line("", fmt::format("{:.1f} s to {:.1f} s: {} missing", gap.after, gap.before, gap.missing));
    }
    if (time_line.gaps.size() > LISTED_GAPS) {
      line("", fmt::format("... and {} more", time_line.gaps.size() - LISTED_GAPS));
    }
  }
  // A count above 0 implies a header with a span, so the two branches below may use context.header
  // without testing it again.
  const UnsolvedEnds ends = unsolved_ends(context, time_line);
  if (ends.before_first > 0) {
    line("Unsolved at start",
         fmt::format("{} epoch{} of the processing span from {:.1f} s", ends.before_first,
                     ends.before_first == 1 ? "" : "s", context.header->span_start));
  }
  if (ends.after_last > 0) {
    line("Unsolved at end",
         fmt::format("{} epoch{} of the processing span up to {:.1f} s", ends.after_last,
                     ends.after_last == 1 ? "" : "s", context.header->span_end));
  }
  line("Double differences",
       fmt::format("min {}, median {}, max {}", analysis.fewest_double_differences,
                   analysis.median_double_differences, analysis.most_double_differences));
  line("Mean position", geodetic_text(analysis.mean_geodetic));
  line("", cartesian_text(analysis.mean_position));
  if (const auto& record = context.merge_record) {
    // dovra solves the rover's antenna reference point; its marker lies the antenna's offsets
    // below and beside it, in the local frame there.
    const auto& delta = record->rover_antenna_delta_hen;
    // The record holds height, east, north; the initialiser takes them in reverse, as north, east,
    // up. The minus signs lead from the antenna down to the marker: a height of 1.5 m puts the
    // marker 1.5 m below the mean position.
    const Vec3 marker = LocalFrame(analysis.mean_position)
                            .to_earth_fixed(Enu{-delta[2], -delta[1], -delta[0]});
    line("Merge record", record->path + ": the base held at its " + record->base_point);
    line("", "(" + record->base_source + ")");
    line("Rover marker", geodetic_text(cartesian_to_geodetic(marker)));
    line("", cartesian_text(marker));
    line("", fmt::format("the mean position less {}'s ANTENNA: DELTA H/E/N {:.4f} {:.4f} {:.4f} m",
                         record->rover_name, delta[0], delta[1], delta[2]));
  }
  line("Reference", analysis.reference.source);
  // The mean position has been printed above already, so its coordinates are not repeated when it
  // is the reference.
  if (analysis.reference.source != "the mean position") {
    line("", geodetic_text(analysis.reference.geodetic));
    line("", cartesian_text(analysis.reference.cartesian));
  }
  // Passing the analysis works because it derives from OffsetStatistics.
  text += "\n" + format_offset_table(
                     "Offsets from the reference in its local north/east/up frame (WGS 84), metres",
                     analysis);
  return text;
}

}  // namespace dovra::report
