// The sequence of a merge: named steps over one plan, then the outputs and the summary.
#include "merge_run.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "antenna_offset.hpp"
#include "broadcast_orbit.hpp"
#include "common/file_names.hpp"
#include "elevation_mask.hpp"
#include "held_memory.hpp"
#include "input/input_limits.hpp"
#include "input/text_source.hpp"
#include "merge_plan.hpp"
#include "merge_record.hpp"
#include "merge_summary.hpp"
#include "tarsel_writer.hpp"
#include "tools/common/atomic_output_file.hpp"
#include "tools/common/folder_lock.hpp"
#include "tools/common/same_file.hpp"
#include "tools/common/station_file.hpp"
#include "tools/common/station_position.hpp"
#include "tools/common/text_fields.hpp"

namespace dovra::merge {

namespace {

constexpr std::int64_t DEFAULT_TOLERANCE = 100000000;  // ns: 0.1 s
// dovra solves an epoch from at least three double differences, so four satellites.
constexpr std::size_t MIN_SOLVABLE_SATELLITES = 4;

// The first word of a file's MARKER NAME: the station's name in a station file.
std::string marker_word(const ObservationFile& f) {
  const std::string_view name = tools::trim(f.marker_name);
  return std::string(name.substr(0, name.find_first_of(" \t")));
}

// The position of the station of `f` in the station file at `path`, moved to the day of the
// file's first epoch.
Vec3 position_from_station_file(const std::string& path, const ObservationFile& f) {
  std::string why;
  const auto table = tools::load_station_file(path, why);
  if (!table) throw InputError(path, 0, why);
  const std::string name = marker_word(f);
  const tools::StationCoordinates* station = tools::find_station(*table, name);
  if (station == nullptr) {
    throw InputError(path, 0, "no station " + tools::quoted_excerpt(name) +
                                  " (the MARKER NAME of " + file_name(f.path) + ")");
  }
  const Vec3 position = station->position_at(mjd_of(f.epochs.front().time));
  if (const auto problem = tools::station_position_problem(position)) {
    throw InputError(path, 0, "station " + station->name + ": " + *problem);
  }
  return position;
}

// Both observation files, and each station's position: the option, else the header's.
void read_stations(const MergeOptions& options, MergePlan& plan) {
  ObservableChoice choice;
  choice.requested_code = options.code;
  const std::string* paths[2] = {&options.base_path, &options.rover_path};
  const std::optional<Vec3>* positions[2] = {&options.base_position, &options.rover_position};
  const char* position_options[2] = {"--base-position", "--rover-position"};
  const std::string* position_sources[2] = {&options.base_position_source,
                                            &options.rover_position_source};
  for (int s = 0; s < 2; ++s) {
    Station& station = plan.stations[s];
    station.file = read_observation_file(*paths[s], choice);
    const ObservationFile& f = station.file;
    if (f.satellites.empty()) {
      throw InputError(f.path, 0, "no GPS observations in the file: nothing to merge");
    }
    if (positions[s]->has_value()) {
      station.marker = **positions[s];
      station.position_source = *position_sources[s];
    } else if (s == 0 && !options.base_stations_path.empty()) {
      station.marker = position_from_station_file(options.base_stations_path, f);
      station.position_source =
          "station " + marker_word(f) + " of " + file_name(options.base_stations_path);
    } else if (f.has_position) {
      station.marker = f.approx_position;
      station.position_source = "APPROX POSITION XYZ of " + file_name(f.path);
    } else {
      throw InputError(f.path, 0,
                       std::string("no APPROX POSITION XYZ in the header: give ") +
                           position_options[s] + " X,Y,Z");
    }
    station.position = station.marker;
    const auto& delta = f.antenna_delta;
    if (s == 0 && !options.base_at_marker && (delta[0] != 0.0 || delta[1] != 0.0 || delta[2] != 0.0)) {
      station.position = antenna_reference_point(station.marker, delta);
      station.at_antenna = true;
    }
  }
  plan.same_file_twice = tools::same_file(options.base_path, options.rover_path);
}

// The common epochs on the grid: the given interval or the coarser of the two files' own
// spacings, anchored at 0h of the reference date.
void pair_on_grid(const MergeOptions& options, MergePlan& plan) {
  const ObservationFile& base = plan.base();
  const ObservationFile& rover = plan.rover();
  const std::int64_t spacing = std::max(data_interval(base), data_interval(rover));
  std::int64_t interval = options.interval;
  if (interval == 0) interval = spacing;
  if (interval <= 0) throw InputError(base.path, 0, "cannot tell the epoch interval: give --interval");
  // A grid finer than the data, or off its epochs, pairs only the epochs that happen to fall on
  // it and reports the rest as gaps that are not there.
  if (options.interval > 0 && spacing > 0 && options.interval % spacing != 0) {
    const ObservationFile& coarser = data_interval(base) >= data_interval(rover) ? base : rover;
    throw InputError(coarser.path, 0,
                     "--interval " + seconds_label(options.interval) +
                         (options.interval < spacing ? " is finer than" : " is not a multiple of") +
                         " the data's spacing of " + seconds_label(spacing) +
                         ": give the spacing or a multiple of it to decimate");
  }
  PairingRules& rules = plan.rules;
  rules.interval = interval;
  rules.tolerance =
      options.tolerance >= 0 ? options.tolerance : std::min(DEFAULT_TOLERANCE, interval / 4);
  rules.start = options.start;
  rules.end = options.end;
  // The reference date is the first common epoch's date; find it with the base file's first
  // day, then again if it turns out to be another day.
  rules.anchor = day_start(mjd_of(base.epochs.front().time));
  plan.pairs = pair_epochs(base, rover, rules, plan.pairing_counts);
  if (!plan.pairs.empty() && mjd_of(plan.pairs.front().grid) != mjd_of(rules.anchor)) {
    rules.anchor = day_start(mjd_of(plan.pairs.front().grid));
    plan.pairing_counts = PairingCounts{};
    plan.pairs = pair_epochs(base, rover, rules, plan.pairing_counts);
  }
  if (plan.pairs.empty() && plan.pairing_counts.outside_window > 0) {
    throw InputError(rover.path, 0,
                     "no common epoch within --start/--end (" +
                         (rules.start ? calendar_text(*rules.start) : std::string("the start")) +
                         " to " + (rules.end ? calendar_text(*rules.end) : std::string("the end")) +
                         "): the " + std::to_string(plan.pairing_counts.outside_window) +
                         " common epochs lie " + calendar_text(plan.pairing_counts.first_common) +
                         " to " + calendar_text(plan.pairing_counts.last_common));
  }
  if (plan.pairs.empty()) {
    throw InputError(rover.path, 0,
                     "no epoch in common with " + file_name(base.path) + " on the " +
                         seconds_label(interval) + " grid within " +
                         seconds_label(rules.tolerance));
  }
}

// The smoother's view of one record: metres for the code, cycles for the phases.
SmoothingSample smoothing_sample(const SatelliteObservation* observation) {
  SmoothingSample sample;
  if (observation == nullptr) return sample;
  const auto& v = observation->values;
  sample.has_code = v[CODE] != ABSENT;
  sample.code = sample.has_code ? static_cast<double>(v[CODE]) / 1000.0 : 0.0;
  sample.has_phase_1 = v[PHASE_1] != ABSENT;
  sample.phase_1 = sample.has_phase_1 ? static_cast<double>(v[PHASE_1]) / 1000.0 : 0.0;
  sample.has_phase_2 = v[PHASE_2] != ABSENT;
  sample.phase_2 = sample.has_phase_2 ? static_cast<double>(v[PHASE_2]) / 1000.0 : 0.0;
  sample.loss_of_lock_1 = (observation->loss_of_lock & LOSS_OF_LOCK_1) != 0;
  sample.loss_of_lock_2 = (observation->loss_of_lock & LOSS_OF_LOCK_2) != 0;
  return sample;
}

// --smooth: each station's codes smoothed with the carrier, per satellite in the order of the
// common epochs (the filter's interval is the grid's), in place: the smoothed code, rounded to
// the thousandth, replaces the code of the record the epoch blocks are chosen from.
void smooth_codes(const MergeOptions& options, MergePlan& plan) {
  if (!options.smooth_window) return;
  SmoothingOptions smoothing;
  smoothing.window = *options.smooth_window;
  smoothing.interval = static_cast<double>(plan.rules.interval) / 1e9;
  smoothing.mode = options.smooth_mode;
  plan.smoothing_length = smoothing_length(smoothing);
  if (plan.smoothing_length == 0) return;
  CarrierSmoother smoother(smoothing);
  const GpsTime origin = plan.pairs.front().grid;
  for (const PairedEpoch& pair : plan.pairs) {
    // Each station's record of each satellite (the later of two, as the epoch blocks take).
    SatelliteObservation* by_prn[2][100] = {};
    const std::size_t indices[2] = {pair.base, pair.rover};
    for (int s = 0; s < 2; ++s) {
      ObservationFile& file = plan.stations[s].file;
      const ObservationEpoch& e = file.epochs[indices[s]];
      for (std::uint32_t k = 0; k < e.count; ++k) {
        SatelliteObservation& observation = file.satellites[e.first + k];
        if (observation.prn >= 1 && observation.prn < 100) by_prn[s][observation.prn] = &observation;
      }
    }
    const double t = static_cast<double>(pair.grid - origin) / 1e9;
    for (int prn = 1; prn < 100; ++prn) {
      if (by_prn[0][prn] == nullptr && by_prn[1][prn] == nullptr) continue;
      const std::array<SmoothingSample, 2> samples = {smoothing_sample(by_prn[0][prn]),
                                                      smoothing_sample(by_prn[1][prn])};
      std::array<double, 2> codes{};
      smoother.smooth(prn, t, samples, codes);
      for (int s = 0; s < 2; ++s) {
        if (!samples[static_cast<std::size_t>(s)].has_code) continue;
        by_prn[s][prn]->values[CODE] = std::llround(codes[static_cast<std::size_t>(s)] * 1000.0);
        ++plan.smoothed_records;
      }
    }
  }
  plan.smoothing_restarts = smoother.restarts();
}

// The GPS satellites (1-32) that some common epoch holds at both stations.
std::vector<int> tracked_at_both(const MergePlan& plan) {
  const ObservationFile& base = plan.base();
  const ObservationFile& rover = plan.rover();
  bool seen[MAX_GPS_PRN + 1] = {};
  for (const PairedEpoch& pair : plan.pairs) {
    bool at_base[100] = {};
    const ObservationEpoch& b = base.epochs[pair.base];
    for (std::uint32_t k = 0; k < b.count; ++k) {
      const int prn = base.satellites[b.first + k].prn;
      if (prn >= 0 && prn < 100) at_base[prn] = true;
    }
    const ObservationEpoch& r = rover.epochs[pair.rover];
    for (std::uint32_t k = 0; k < r.count; ++k) {
      const int prn = rover.satellites[r.first + k].prn;
      if (prn >= 1 && prn <= MAX_GPS_PRN && at_base[prn]) seen[prn] = true;
    }
  }
  std::vector<int> prns;
  for (int prn = 1; prn <= MAX_GPS_PRN; ++prn) {
    if (seen[prn]) prns.push_back(prn);
  }
  return prns;
}

// The precise orbits, or the broadcast ephemerides tabulated over the common epochs.
void load_orbits(const MergeOptions& options, MergePlan& plan) {
  plan.have_orbits = !options.orbit_paths.empty() || !options.nav_paths.empty();
  if (!options.orbit_paths.empty()) {
    plan.orbits = read_orbit_files(options.orbit_paths);
    plan.orbit_source = "precise orbits";
  } else if (!options.nav_paths.empty()) {
    const auto ephemerides = read_navigation_files(options.nav_paths);
    plan.orbits = tabulate_broadcast(ephemerides, options.nav_paths, plan.pairs.front().grid,
                                     plan.pairs.back().grid, tracked_at_both(plan));
    plan.orbit_source =
        "broadcast ephemerides (" + std::to_string(ephemerides.size()) + " records)";
  }
}

// The satellites of each common epoch; epochs left without one are not written.
void choose_epoch_blocks(const MergeOptions& options, MergePlan& plan) {
  SatelliteRules rules;
  rules.excluded = options.excluded;
  rules.max_satellites = options.max_satellites;
  if (options.elevation_mask_degrees) {
    rules.mask_radians = mask_radians(*options.elevation_mask_degrees);
  }
  if (options.snr_mask) rules.min_strength = std::llround(*options.snr_mask * 1000.0);
  if (plan.have_orbits) {
    rules.elevation = elevation_at(plan.orbits, plan.stations[0].position);
    rules.has_orbit = [&plan](int prn, GpsTime t) { return has_orbit(plan.orbits, prn, t); };
  }
  for (const PairedEpoch& pair : plan.pairs) {
    const std::int64_t without_orbits = plan.satellite_counts.no_orbit;
    std::vector<CommonSatellite> chosen =
        choose_satellites(plan.base(), plan.rover(), pair, rules, plan.satellite_counts);
    if (chosen.empty()) {
      // Told apart in the summary: no satellite at both stations, or none the orbits give.
      ++(plan.satellite_counts.no_orbit > without_orbits ? plan.epochs_without_orbits
                                                         : plan.empty_epochs);
      continue;
    }
    if (plan.blocks.empty()) plan.first_written = pair.grid;
    plan.last_written = pair.grid;
    if (plan.have_orbits && chosen.size() < MIN_SOLVABLE_SATELLITES) ++plan.unsolvable_epochs;
    plan.blocks.push_back({&pair, std::move(chosen)});
  }
  const std::string& orbit_source = options.orbit_paths.empty()
                                        ? (options.nav_paths.empty() ? options.base_path
                                                                     : options.nav_paths.front())
                                        : options.orbit_paths.front();
  if (plan.blocks.empty() && plan.satellite_counts.no_orbit > 0) {
    const GpsTime table_first = plan.orbits.rows.front().time;
    const GpsTime table_last = plan.orbits.rows.back().time;
    if (plan.pairs.back().grid < table_first || plan.pairs.front().grid > table_last) {
      throw InputError(orbit_source, 0,
                       "the orbits cover " + calendar_text(table_first) + " to " +
                           calendar_text(table_last) + ", the observations " +
                           calendar_text(plan.pairs.front().grid) + " to " +
                           calendar_text(plan.pairs.back().grid) + ": no epoch can be solved");
    }
    throw InputError(orbit_source, 0,
                     "the orbits give none of the satellites observed at both stations at any "
                     "common epoch (" +
                         calendar_text(plan.pairs.front().grid) + " to " +
                         calendar_text(plan.pairs.back().grid) + "): no epoch can be solved");
  }
  if (!plan.blocks.empty() && plan.unsolvable_epochs == static_cast<std::int64_t>(plan.blocks.size())) {
    throw InputError(orbit_source, 0,
                     "no common epoch has the 4 satellites with orbits that dovra needs (" +
                         std::to_string(plan.satellite_counts.no_orbit) +
                         " satellite records without orbits): no epoch can be solved");
  }
  if (plan.blocks.empty()) {
    throw InputError(plan.rover().path, 0,
                     "no common epoch has a GPS satellite with " + plan.base().types[CODE] +
                         " at both stations: nothing to merge");
  }
  plan.reference_mjd = mjd_of(plan.first_written);
}

// The orbit rows to write, and a check that they reach the observations.
void select_orbit_table(const MergeOptions& options, MergePlan& plan) {
  if (!plan.have_orbits) return;
  plan.selection = select_orbit_rows(plan.orbits, plan.first_written, plan.last_written);
  plan.orbit_satellites = selected_satellites(plan.orbits, plan.selection);
  const std::string& source =
      options.orbit_paths.empty() ? options.nav_paths.front() : options.orbit_paths.front();
  if (plan.orbit_satellites.empty()) {
    if (options.orbit_paths.empty()) {
      throw InputError(source, 0,
                       "no GPS ephemeris valid between " + calendar_text(plan.first_written) +
                           " and " + calendar_text(plan.last_written));
    }
    throw InputError(source, 0, "no GPS satellite in the orbits");
  }
  if (plan.last_written < plan.table_first() || plan.first_written > plan.table_last()) {
    throw InputError(source, 0,
                     "the orbits cover " + calendar_text(plan.table_first()) + " to " +
                         calendar_text(plan.table_last()) + ", the observations " +
                         calendar_text(plan.first_written) + " to " +
                         calendar_text(plan.last_written) + ": no epoch could be solved");
  }
}

// The first of `files` whose error() is set, as the InputError to throw.
InputError output_error(std::initializer_list<const tools::AtomicOutputFile*> files) {
  for (const tools::AtomicOutputFile* file : files) {
    if (file != nullptr && !file->error().empty()) {
      return InputError(file->target().string(), 0, file->error());
    }
  }
  return InputError("", 0, "an output cannot be written");
}

// Without orbits, the orbit.sp3 already in the folder must fit the new tarsel.out, or dovra
// would solve with another day's orbits (or none): it is kept when it covers the observations
// (or --keep-orbit says so), else the merge is refused before anything is written.
void check_orbit_left_in_folder(const MergeOptions& options, const std::filesystem::path& directory,
                                MergePlan& plan) {
  const std::filesystem::path path = directory / ORBIT_FILE;
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
    plan.orbit_left_note = fmt::format(
        "{}: none given and none in {}; put the observations' orbits there before running dovra",
        ORBIT_FILE, options.directory);
    return;
  }
  const std::string refuse_hint =
      ": give --orbit or --nav, remove it, or give --keep-orbit to keep it";
  std::string coverage;
  bool covers = false;
  try {
    const OrbitProduct left = read_orbit_files({path.string()});
    const GpsTime first = left.rows.front().time;
    const GpsTime last = left.rows.back().time;
    coverage = "covers " + calendar_text(first) + " to " + calendar_text(last);
    covers = first <= plan.first_written && plan.last_written <= last;
  } catch (const InputError& unreadable) {
    coverage = std::string("cannot be read as orbits (") + unreadable.what() + ")";
  }
  const std::string observations =
      calendar_text(plan.first_written) + " to " + calendar_text(plan.last_written);
  if (covers) {
    plan.orbit_left_note = fmt::format("{}: none given; the one in {} {}, the observations {}: kept",
                                       ORBIT_FILE, options.directory, coverage, observations);
  } else if (options.keep_orbit) {
    plan.orbit_left_note =
        fmt::format("warning: {}: none given; the one in {} {}, not the observations ({}): kept "
                    "as --keep-orbit asks",
                    ORBIT_FILE, options.directory, coverage, observations);
  } else {
    throw InputError(path.string(), 0,
                     coverage + ", not the observations (" + observations + ")" + refuse_hint);
  }
}

// An output that is one of the inputs under another name (the base file called tarsel.out in
// the folder written to, --orbit DIR/orbit.sp3, a link) would be destroyed by the merge that
// reads it: refused before anything is written.
void refuse_outputs_over_inputs(const MergeOptions& options, const std::filesystem::path& directory) {
  std::vector<std::string> inputs = {options.base_path, options.rover_path};
  inputs.insert(inputs.end(), options.orbit_paths.begin(), options.orbit_paths.end());
  inputs.insert(inputs.end(), options.nav_paths.begin(), options.nav_paths.end());
  for (const std::string_view name : {OBSERVATION_FILE, ORBIT_FILE, MERGE_RECORD_FILE}) {
    const std::filesystem::path output = directory / name;
    // Without orbits orbit.sp3 is not written, so it may be an input (it is then only read).
    if (name == ORBIT_FILE && options.orbit_paths.empty() &&
        options.nav_paths.empty()) {
      continue;
    }
    if (const auto input = tools::input_behind_output(output, inputs)) {
      throw InputError(output.string(), 0,
                       "is the same file as the input " + *input +
                           ": writing it would destroy that input; write into another folder "
                           "(-C) or rename the input");
    }
  }
}

// tarsel.out, orbit.sp3 and merge.json under temporary names, renamed over the targets together
// when all are whole, under the folder's lock: a merge into the same folder at the same time
// waits, so that the files left there are always one merge's.
void write_outputs(const MergeOptions& options, MergePlan& plan) {
  const std::filesystem::path directory(options.directory);
  refuse_outputs_over_inputs(options, directory);
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) {
    throw InputError(options.directory, 0, "cannot create the directory: " + error.message());
  }
  const tools::FolderLock lock(directory);
  if (!lock.locked()) throw InputError(lock.path().string(), 0, lock.error());
  const std::string output_names[] = {std::string(OBSERVATION_FILE), std::string(ORBIT_FILE),
                                       std::string(MERGE_RECORD_FILE)};
  if (const int removed = tools::remove_stale_temporaries(directory, output_names)) {
    fmt::print(stderr, "dovra-merge: removed {} temporary file(s) that a killed merge left in {}\n",
               removed, options.directory);
  }
  if (!plan.have_orbits) check_orbit_left_in_folder(options, directory, plan);
  const std::string record = merge_record(options, plan);
  StationHeader headers[2];
  for (int s = 0; s < 2; ++s) {
    headers[s].name = plan.stations[s].file.marker_name;
    headers[s].position = plan.stations[s].position;
  }
  tools::AtomicOutputFile tarsel(directory / OBSERVATION_FILE);
  tarsel.write(tarsel_header(plan.reference_mjd, headers, plan.first_written, plan.last_written,
                             plan.rules.interval));
  // The epoch blocks go out a megabyte at a time: a day of 1-s data is some 80 MB of text.
  std::string body;
  for (const EpochBlock& block : plan.blocks) {
    append_epoch_block(body, plan.reference_mjd, plan.base().epochs[block.epoch->base].time,
                       plan.rover().epochs[block.epoch->rover].time, block.satellites);
    if (body.size() > (1u << 20)) {
      if (!tarsel.write(body)) break;
      body.clear();
    }
  }
  if (!tarsel.write(body)) throw output_error({&tarsel});
  std::optional<tools::AtomicOutputFile> orbit_file;
  std::vector<tools::AtomicOutputFile*> outputs = {&tarsel};
  if (plan.have_orbits) {
    orbit_file.emplace(directory / ORBIT_FILE);
    if (!write_orbit_file(*orbit_file, plan.orbits, plan.selection, plan.orbit_satellites)) {
      throw output_error({&*orbit_file});
    }
    outputs.push_back(&*orbit_file);
  }
  tools::AtomicOutputFile record_file(directory / MERGE_RECORD_FILE);
  if (!record_file.write(record)) throw output_error({&record_file});
  outputs.push_back(&record_file);
  std::string ignored;
  if (!tools::commit_together(outputs, ignored)) {
    throw output_error({&tarsel, orbit_file ? &*orbit_file : nullptr, &record_file});
  }
}

int merge(const MergeOptions& options) {
  set_input_limits(options.input_limits);
  reset_held_memory(options.memory_limit);
  MergePlan plan;
  read_stations(options, plan);
  pair_on_grid(options, plan);
  smooth_codes(options, plan);
  load_orbits(options, plan);
  choose_epoch_blocks(options, plan);
  select_orbit_table(options, plan);
  write_outputs(options, plan);
  print_summary(options, plan);
  return EXIT_MERGED;
}

}  // namespace

int run_merge(const MergeOptions& options) {
  try {
    return merge(options);
  } catch (const InputError& error) {
    fmt::print(stderr, "dovra-merge: {}\n", error.what());
    return EXIT_INPUT_ERROR;
  } catch (const std::bad_alloc&) {
    fmt::print(stderr, "dovra-merge: out of memory\n");
    return EXIT_INPUT_ERROR;
  }
}

}  // namespace dovra::merge
