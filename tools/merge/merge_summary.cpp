// The lines of dovra-merge's summary.
#include "merge_summary.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "common/file_names.hpp"
#include "tarsel_writer.hpp"

namespace dovra::merge {

namespace {

// Prints what a finished merge did as lines on standard error, taken from the MergePlan and, for
// the filters, from the MergeOptions. print_summary calls the print_ helpers in a fixed order:
// both input files, the base position, the common epochs, smoothing, signal strength, drops, and
// then the orbit table with its losses or the plan's note in their place. The counts come ready
// made in the plan, which nothing here changes. Station index 0 is the base and 1 the rover, in
// ROLES as in the plan's arrays.
const char* const ROLES[2] = {"base", "rover"};
// More than a GPS signal's travel time to the ground (67 to 86 ms).
constexpr std::int64_t TRAVEL_TIME_BOUND = 100 * 1000 * 1000;  // ns

// Duration in hours and minutes ("3h07m").
std::string duration_label(std::int64_t nanoseconds) {
  // Integer division drops the seconds that do not fill a minute: 11279 s is 187 whole minutes,
  // printed as "3h07m". Callers pass durations of zero or more.
  const std::int64_t minutes = nanoseconds / (60 * NANOSECONDS_PER_SECOND);
  return fmt::format("{}h{:02}m", minutes / 60, minutes % 60);
}

// "N what" items joined by commas, zero counts left out.
class CountList {
 public:
  void note(std::int64_t count, const std::string& what) {
    // A zero count leaves the text as it is, so an empty text() means that nothing was counted.
    // Callers test for that to leave a line out or to print "none".
    if (count == 0) return;
    // The comma goes before each item but the first: 3 "excluded", 0 "over the limit" and 2 "below
    // the elevation mask" give "3 excluded, 2 below the elevation mask".
    if (!text_.empty()) text_ += ", ";
    text_ += std::to_string(count);
    text_ += ' ';
    text_ += what;
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// The main line is put together from several prints, so its newline comes last, after the optional
// parts. The warnings have to follow that newline, since each is a line of its own.
void print_file(const char* role, const ObservationFile& f) {
  fmt::print(stderr, "dovra-merge: {} {}: RINEX {:.2f}, marker '{}', {} epochs", role,
             file_name(f.path), f.version, f.marker_name, f.epochs.size());
  // front() and back() are undefined on an empty vector; a file without epochs shows "0 epochs"
  // and no time span.
  if (!f.epochs.empty()) {
    fmt::print(stderr, " ({} to {})", calendar_text(f.epochs.front().time),
               calendar_text(f.epochs.back().time));
  }
  fmt::print(stderr, ", code {}", f.types[CODE]);
  if (f.counts.event_records > 0) {
    fmt::print(stderr, ", {} event records skipped", f.counts.event_records);
  }
  if (f.counts.cycle_slip_records > 0) {
    fmt::print(stderr, ", {} cycle-slip records skipped", f.counts.cycle_slip_records);
  }
  std::fputc('\n', stderr);
  // The reader counts a repeated satellite but stores its record all the same, so both records are
  // in f.satellites.
  if (f.counts.repeated_satellites > 0) {
    fmt::print(stderr,
               "dovra-merge: warning: {}: {} satellite records repeat a satellite already listed "
               "in their epoch; the later record of each is used\n",
               file_name(f.path), f.counts.repeated_satellites);
  }
  // The reader keeps the wording of the first mismatch alone, such as "announces 8 types, lists
  // 7", while the count covers them all.
  if (f.counts.type_count_mismatches > 0) {
    fmt::print(stderr,
               "dovra-merge: warning: {}: {} GPS observation-type header(s) whose count "
               "disagrees with the types listed (the first {}); the count is read\n",
               file_name(f.path), f.counts.type_count_mismatches,
               f.counts.first_type_count_mismatch);
  }
}

void print_stations(const MergePlan& plan) {
  const Station& base = plan.stations[0];
  const auto& delta = base.file.antenna_delta;
  // An exact comparison with zero is enough: the offsets are numbers read from the header, not
  // results of a calculation.
  const bool has_offsets = delta[0] != 0.0 || delta[1] != 0.0 || delta[2] != 0.0;
  // at_antenna is tested first, so has_offsets decides only between the two wordings for a base
  // held at its marker: with offsets that were left out, or with none to apply.
  if (base.at_antenna) {
    fmt::print(stderr,
               "dovra-merge: base position {:.4f} {:.4f} {:.4f}: its antenna reference point, the "
               "marker {:.4f} {:.4f} {:.4f} (from {}) moved by ANTENNA: DELTA H/E/N {:.4f} "
               "{:.4f} {:.4f} of {} (--base-at-marker holds the marker)\n",
               base.position.x, base.position.y, base.position.z, base.marker.x, base.marker.y,
               base.marker.z, base.position_source, delta[0], delta[1], delta[2],
               file_name(base.file.path));
  } else if (has_offsets) {
    fmt::print(stderr,
               "dovra-merge: base position {:.4f} {:.4f} {:.4f} (from {}): held at the marker "
               "as --base-at-marker asks, without its ANTENNA: DELTA H/E/N {:.4f} {:.4f} {:.4f}\n",
               base.position.x, base.position.y, base.position.z, base.position_source, delta[0],
               delta[1], delta[2]);
  } else {
    fmt::print(stderr, "dovra-merge: base position {:.4f} {:.4f} {:.4f} (from {})\n",
               base.position.x, base.position.y, base.position.z, base.position_source);
  }
  if (plan.same_file_twice) {
    fmt::print(stderr,
               "dovra-merge: warning: base and rover are the same file ({}): the baseline is "
               "zero and says nothing about either receiver\n",
               file_name(plan.rover().path));
  }
}

void print_epochs(const MergePlan& plan) {
  std::vector<std::size_t> sorted;
  for (const EpochBlock& block : plan.blocks) sorted.push_back(block.satellites.size());
  // Once sorted, the first, middle and last counts are the minimum, median and maximum. With an
  // even number of epochs the median is the upper of the two middle counts: 5, 6, 8, 9 gives index
  // 2, so 8. The plan must hold at least one block, or front() and back() have nothing to read.
  std::sort(sorted.begin(), sorted.end());
  fmt::print(stderr,
             "dovra-merge: {}: {} common epochs on the {} grid (tolerance {}), {} to {}; "
             "satellites per epoch min {}, median {}, max {}\n",
             OBSERVATION_FILE, plan.blocks.size(), seconds_label(plan.rules.interval),
             seconds_label(plan.rules.tolerance), calendar_text(plan.first_written),
             calendar_text(plan.last_written), sorted.front(), sorted[sorted.size() / 2],
             sorted.back());
}

// What --smooth did: the filter, the records smoothed and the arcs' restarts by cause; or that
// the window is too short to change anything.
void print_smoothing(const MergeOptions& options, const MergePlan& plan) {
  // Without --smooth there is nothing to report, and the dereference below needs a value.
  if (!options.smooth_window) return;
  const std::string window = fmt::format("{} s", *options.smooth_window);
  const std::string interval = seconds_label(plan.rules.interval);
  // A length of zero marks a window too short to smooth with. Returning here keeps the line about
  // smoothed records from following the warning.
  if (plan.smoothing_length == 0) {
    fmt::print(stderr,
               "dovra-merge: warning: --smooth {} is shorter than two intervals of the {} grid: "
               "the codes are written as they are\n",
               window, interval);
    return;
  }
  CountList restarts;
  // The index serves both as position in smoothing_restarts and, cast, as the RestartCause. The
  // causes must therefore be numbered from 0 without gaps, in the order of that array.
  for (std::size_t c = 0; c < RESTART_CAUSES; ++c) {
    restarts.note(plan.smoothing_restarts[c],
                  std::string(restart_cause_name(static_cast<RestartCause>(c))));
  }
  fmt::print(stderr,
             "dovra-merge: codes smoothed ({}, {} window: {} epochs of {}), {} records; arc "
             "restarts: {}\n",
             options.smooth_mode == SmoothingMode::HATCH ? "Hatch filter on L1"
                                                         : "divergence-free, L1 and L2",
             window, plan.smoothing_length, interval, plan.smoothed_records,
             restarts.text().empty() ? std::string("none") : restarts.text());
}

// --snr-mask where a file gives no signal strength (its records are kept).
void print_strength_gaps(const MergeOptions& options, const MergePlan& plan) {
  if (!options.snr_mask) return;
  for (int s = 0; s < 2; ++s) {
    const ObservationFile& f = plan.stations[s].file;
    // The reader leaves strength_type empty when the header lists no strength for the signal of
    // the chosen code. The whole file is then without it, unlike the single records counted below.
    if (f.strength_type.empty()) {
      fmt::print(stderr,
                 "dovra-merge: warning: {}: no signal strength of {} in the file: --snr-mask "
                 "keeps its records\n",
                 file_name(f.path), f.types[CODE]);
    }
  }
  // This counts records, whatever the reason for the missing value, so it can appear together with
  // a warning above.
  if (plan.satellite_counts.without_strength > 0) {
    fmt::print(stderr,
               "dovra-merge: {} satellite records without a signal strength at one station or "
               "both are kept by --snr-mask\n",
               plan.satellite_counts.without_strength);
  }
}

// Collects two separate lists, one of whole epochs and one of single satellite records, and prints
// each only if something in it was dropped.
void print_dropped(const MergeOptions& options, const MergePlan& plan) {
  CountList epochs;
  for (int s = 0; s < 2; ++s) {
    const std::string role = ROLES[s];
    epochs.note(plan.pairing_counts.off_grid[s], role + " epochs off the grid");
    epochs.note(plan.pairing_counts.duplicate[s], role + " epochs twice on one grid time");
    epochs.note(plan.pairing_counts.unpaired[s], role + " epochs without a partner");
  }
  epochs.note(plan.pairing_counts.outside_window, "common epochs outside --start/--end");
  epochs.note(plan.empty_epochs, "common epochs without a common satellite");
  epochs.note(plan.epochs_without_orbits, "common epochs without a satellite the orbits give");
  if (!epochs.text().empty()) fmt::print(stderr, "dovra-merge: dropped epochs: {}\n", epochs.text());

  const SatelliteCounts& counts = plan.satellite_counts;
  CountList records;
  records.note(counts.one_station, "tracked at one station only");
  records.note(counts.code_missing, "without " + plan.base().types[CODE] + " at both stations");
  records.note(counts.number_above_32, "with a number above 32");
  records.note(counts.excluded, "excluded");
  records.note(counts.below_mask, "below the elevation mask");
  // The mask is dereferenced to build the text before note() can look at the count, so the option
  // has to be tested here.
  if (options.snr_mask) {
    records.note(counts.below_snr, fmt::format("below --snr-mask {} dB-Hz", *options.snr_mask));
  }
  records.note(counts.no_orbit, "without orbits at their epoch");
  records.note(counts.no_orbit_for_mask, "without orbit for the mask");
  // Records and epochs are counted apart, since one epoch can lose several satellites: "15 over
  // the limit of 12 (in 9 epochs)". With no capped record the whole text, epochs included, is left
  // out.
  records.note(counts.capped, "over the limit of " + std::to_string(options.max_satellites) +
                                  " (in " + std::to_string(counts.capped_epochs) + " epochs)");
  if (!records.text().empty()) {
    fmt::print(stderr, "dovra-merge: dropped satellite records: {}\n", records.text());
  }
}

// A warning for each part of the observations the orbits leave unsolvable.
void print_orbit_losses(const MergePlan& plan) {
  const SatelliteCounts& counts = plan.satellite_counts;
  if (counts.no_orbit > 0) {
    std::string satellites;
    for (int prn = 1; prn <= MAX_GPS_PRN; ++prn) {
      // Bit n of the mask stands for satellite n, so bit 0 is unused. The shift binds tighter than
      // the &: with bits 2 and 5 set the list reads "G02 G05".
      if ((counts.no_orbit_satellites >> prn & 1) == 0) continue;
      satellites += fmt::format("{}G{:02}", satellites.empty() ? "" : " ", prn);
    }
    fmt::print(stderr,
               "dovra-merge: warning: the orbits do not give {} satellite records ({}); they are "
               "left out of {}\n",
               counts.no_orbit, satellites, OBSERVATION_FILE);
  }
  if (plan.unsolvable_epochs > 0) {
    fmt::print(stderr,
               "dovra-merge: warning: {} of {} common epochs have fewer than 4 satellites with "
               "orbits; dovra cannot solve them\n",
               plan.unsolvable_epochs, plan.blocks.size());
  }
}

void print_orbits(const MergePlan& plan) {
  const OrbitProduct& orbits = plan.orbits;
  const OrbitSelection& selection = plan.selection;
  const GpsTime table_first = plan.table_first();
  const GpsTime table_last = plan.table_last();
  // The spacing shown is that of the epochs selected, not of the product: an interval of 300 s
  // with a step of 3 is reported as 900 s.
  fmt::print(stderr, "dovra-merge: {}: {}, {} GPS satellites, {} epochs at {}, {} to {}",
             ORBIT_FILE, plan.orbit_source, plan.orbit_satellites.size(), selection.count,
             seconds_label(orbits.interval * static_cast<std::int64_t>(selection.step)),
             calendar_text(table_first), calendar_text(table_last));
  // The product's own size and interval are added only where the selection holds fewer or more
  // epochs than it has rows.
  if (selection.count != orbits.rows.size()) {
    fmt::print(stderr, " (of {} epochs at {})", orbits.rows.size(),
               seconds_label(orbits.interval));
  }
  if (orbits.duplicate_epochs > 0) {
    fmt::print(stderr, ", {} duplicate epochs dropped", orbits.duplicate_epochs);
  }
  std::fputc('\n', stderr);
  if (orbits.differing_duplicates > 0) {
    fmt::print(stderr,
               "dovra-merge: warning: {} epochs given twice by the orbit files differ (the first "
               "at {}); the values of the file given first are kept\n",
               orbits.differing_duplicates, calendar_text(orbits.first_differing_duplicate));
  }
  // Both margins must be zero or more before they go to duration_label. With a table from 00:00 to
  // 24:00 and observations from 03:07 to 22:30, the line gives 3h07m and 1h30m.
  if (plan.first_written - table_first >= 0 && table_last - plan.last_written >= 0) {
    fmt::print(stderr,
               "dovra-merge: the observations begin {} after the orbit table's first epoch and "
               "end {} before its last\n",
               duration_label(plan.first_written - table_first),
               duration_label(table_last - plan.last_written));
  } else {
    fmt::print(stderr,
               "dovra-merge: warning: the observations reach beyond the orbit table; epochs "
               "outside it get no solution\n");
  }
  // dovra interpolates at the transmission time, some 70 ms before the epoch: an epoch closer
  // than that to the table's first epoch has it before the table. Later epochs are solved.
  if (plan.first_written >= table_first && plan.first_written - table_first < TRAVEL_TIME_BOUND) {
    fmt::print(stderr,
               "dovra-merge: note: the first epoch ({}) lies at the orbit table's first epoch; its "
               "signals' transmission time is before the table, so dovra gives it no solution\n",
               calendar_text(plan.first_written));
  }
}

}  // namespace

std::string file_name(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  // "data/base.obs" gives "base.obs"; a path without a slash is returned whole, and one that ends
  // in a slash gives an empty name.
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string seconds_label(std::int64_t nanoseconds) { return exact_seconds(nanoseconds, 0) + " s"; }

void print_summary(const MergeOptions& options, const MergePlan& plan) {
  for (int s = 0; s < 2; ++s) print_file(ROLES[s], plan.stations[s].file);
  print_stations(plan);
  print_epochs(plan);
  print_smoothing(options, plan);
  print_strength_gaps(options, plan);
  print_dropped(options, plan);
  // The orbit lines read the table's times and rows, so they are printed only when the plan has
  // orbits.
  if (plan.have_orbits) {
    print_orbits(plan);
    print_orbit_losses(plan);
  } else {
    fmt::print(stderr, "dovra-merge: {}\n", plan.orbit_left_note);
  }
}

}  // namespace dovra::merge
