// The sequence of a merge and its summary.
#include "merge_run.hpp"

#include <GeographicLib/Geocentric.hpp>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "broadcast_orbit.hpp"
#include "epoch_pairing.hpp"
#include "input/text_source.hpp"
#include "observation_file.hpp"
#include "orbit_product.hpp"
#include "tarsel_writer.hpp"

namespace dovra::merge {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr std::int64_t DEFAULT_TOLERANCE = 100000000;  // ns: 0.1 s
constexpr double TRAVEL_TIME = 0.075;                  // s, typical GPS signal travel time

// An output written under a temporary name in its directory and renamed over the final name
// by commit(); removed if the run ends before.
class PendingOutput {
 public:
  PendingOutput(const std::filesystem::path& directory, const std::string& name)
      : final_(directory / name),
        temporary_(directory / ("." + name + ".tmp" + std::to_string(::getpid()))) {
    file_ = std::fopen(temporary_.c_str(), "wb");
  }
  ~PendingOutput() {
    if (file_) std::fclose(file_);
    if (!committed_) {
      std::error_code ignored;
      std::filesystem::remove(temporary_, ignored);
    }
  }
  PendingOutput(const PendingOutput&) = delete;
  PendingOutput& operator=(const PendingOutput&) = delete;

  std::FILE* file() const { return file_; }
  const std::filesystem::path& path() const { return final_; }
  bool write(const std::string& text) {
    if (!file_) return false;
    return std::fwrite(text.data(), 1, text.size(), file_) == text.size();
  }
  // Closes the temporary file; false if it could not be written.
  bool close() {
    if (!file_) return false;
    const bool ok = std::fflush(file_) == 0 && !std::ferror(file_);
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return ok && closed;
  }
  bool commit() {
    std::error_code error;
    std::filesystem::rename(temporary_, final_, error);
    committed_ = !error;
    return committed_;
  }

 private:
  std::filesystem::path final_;
  std::filesystem::path temporary_;
  std::FILE* file_ = nullptr;
  bool committed_ = false;
};

std::string file_name(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string seconds_label(std::int64_t nanoseconds) {
  return exact_seconds(nanoseconds, 0) + " s";
}

// Duration in hours and minutes, for the summary.
std::string duration_label(std::int64_t nanoseconds) {
  const std::int64_t minutes = nanoseconds / (60 * NANOSECONDS_PER_SECOND);
  char text[48];
  std::snprintf(text, sizeof text, "%lldh%02lldm", static_cast<long long>(minutes / 60),
                static_cast<long long>(minutes % 60));
  return text;
}

// Unit vector of the ellipsoidal normal (local up) at an Earth-fixed point, WGS 84.
Vec3 local_up(const Vec3& p) {
  double latitude = 0.0;
  double longitude = 0.0;
  double height = 0.0;
  GeographicLib::Geocentric::WGS84().Reverse(p.x, p.y, p.z, latitude, longitude, height);
  const double phi = latitude * PI / 180.0;
  const double lambda = longitude * PI / 180.0;
  return Vec3{std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda), std::sin(phi)};
}

// The GPS satellites (1-32) that some common epoch holds at both stations.
std::vector<int> tracked_at_both(const ObservationFile& base, const ObservationFile& rover,
                                 const std::vector<PairedEpoch>& pairs) {
  bool seen[MAX_GPS_PRN + 1] = {};
  for (const PairedEpoch& pair : pairs) {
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

struct Station {
  ObservationFile file;
  Vec3 position;
};

void print_file_summary(const char* role, const Station& station) {
  const ObservationFile& f = station.file;
  std::fprintf(stderr, "dovra-merge: %s %s: RINEX %.2f, marker '%s', %zu epochs", role,
               file_name(f.path).c_str(), f.version, f.marker_name.c_str(), f.epochs.size());
  if (!f.epochs.empty()) {
    std::fprintf(stderr, " (%s to %s)", calendar_text(f.epochs.front().time).c_str(),
                 calendar_text(f.epochs.back().time).c_str());
  }
  std::fprintf(stderr, ", code %s", f.types[CODE].c_str());
  if (f.counts.event_records > 0) {
    std::fprintf(stderr, ", %lld event records skipped",
                 static_cast<long long>(f.counts.event_records));
  }
  if (f.counts.cycle_slip_records > 0) {
    std::fprintf(stderr, ", %lld cycle-slip records skipped",
                 static_cast<long long>(f.counts.cycle_slip_records));
  }
  std::fputc('\n', stderr);
}

int merge(const MergeOptions& options) {
  const std::filesystem::path directory(options.directory);
  ObservableChoice choice;
  choice.requested_code = options.code;
  Station stations[2];
  const std::string* paths[2] = {&options.base_path, &options.rover_path};
  const std::optional<Vec3>* positions[2] = {&options.base_position, &options.rover_position};
  const char* roles[2] = {"base", "rover"};
  const char* position_options[2] = {"--base-position", "--rover-position"};
  for (int s = 0; s < 2; ++s) {
    stations[s].file = read_observation_file(*paths[s], choice);
    const ObservationFile& f = stations[s].file;
    if (f.satellites.empty()) {
      throw InputError(f.path, 0, "no GPS observations in the file: nothing to merge");
    }
    if (positions[s]->has_value()) {
      stations[s].position = **positions[s];
    } else if (f.has_position) {
      stations[s].position = f.approx_position;
    } else {
      throw InputError(f.path, 0,
                       std::string("no APPROX POSITION XYZ in the header: give ") +
                           position_options[s] + " X,Y,Z");
    }
  }
  const ObservationFile& base = stations[0].file;
  const ObservationFile& rover = stations[1].file;

  // The grid: the given interval or the coarser of the two files' own spacings.
  std::int64_t interval = options.interval;
  if (interval == 0) interval = std::max(data_interval(base), data_interval(rover));
  if (interval <= 0) throw InputError(base.path, 0, "cannot tell the epoch interval: give --interval");
  PairingRules rules;
  rules.interval = interval;
  rules.tolerance =
      options.tolerance >= 0 ? options.tolerance : std::min(DEFAULT_TOLERANCE, interval / 4);
  rules.start = options.start;
  rules.end = options.end;
  // The grid is anchored at 0h of the reference date, the first common epoch's date; find it
  // with the base file's first day, then again if it turns out to be another day.
  rules.anchor = day_start(mjd_of(base.epochs.front().time));
  PairingCounts pairing_counts;
  std::vector<PairedEpoch> pairs = pair_epochs(base, rover, rules, pairing_counts);
  if (!pairs.empty() && mjd_of(pairs.front().grid) != mjd_of(rules.anchor)) {
    rules.anchor = day_start(mjd_of(pairs.front().grid));
    pairing_counts = PairingCounts{};
    pairs = pair_epochs(base, rover, rules, pairing_counts);
  }
  if (pairs.empty()) {
    throw InputError(rover.path, 0,
                     "no epoch in common with " + file_name(base.path) + " on the " +
                         seconds_label(interval) + " grid within " +
                         seconds_label(rules.tolerance));
  }

  // Orbits.
  OrbitProduct orbits;
  const bool have_orbits = !options.orbit_paths.empty() || !options.nav_paths.empty();
  std::string orbit_source;
  if (!options.orbit_paths.empty()) {
    orbits = read_orbit_files(options.orbit_paths);
    orbit_source = "precise orbits";
  } else if (!options.nav_paths.empty()) {
    const auto ephemerides = read_navigation_files(options.nav_paths);
    orbits = tabulate_broadcast(ephemerides, options.nav_paths, pairs.front().grid,
                                pairs.back().grid, tracked_at_both(base, rover, pairs));
    orbit_source = "broadcast ephemerides (" + std::to_string(ephemerides.size()) + " records)";
  }

  SatelliteRules satellite_rules;
  satellite_rules.excluded = options.excluded;
  satellite_rules.max_satellites = options.max_satellites;
  if (options.elevation_mask_degrees) {
    satellite_rules.mask_radians = *options.elevation_mask_degrees * PI / 180.0;
  }
  const Vec3 base_position = stations[0].position;
  const Vec3 up = local_up(base_position);
  if (have_orbits) {
    satellite_rules.elevation = [&orbits, base_position, up](int prn,
                                                             GpsTime t) -> std::optional<double> {
      Vec3 satellite;
      const auto travel = static_cast<std::int64_t>(TRAVEL_TIME * 1e9);
      if (!satellite_position(orbits, prn, t - travel, satellite)) return std::nullopt;
      const Vec3 d{satellite.x - base_position.x, satellite.y - base_position.y,
                   satellite.z - base_position.z};
      const double range = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
      return std::asin((d.x * up.x + d.y * up.y + d.z * up.z) / range);
    };
  }

  // Epoch blocks.
  SatelliteCounts satellite_counts;
  std::string body;
  std::vector<int> per_epoch;
  GpsTime first_written = 0;
  GpsTime last_written = 0;
  std::int64_t reference_mjd = mjd_of(pairs.front().grid);
  std::int64_t empty_epochs = 0;
  std::vector<std::pair<const PairedEpoch*, std::vector<CommonSatellite>>> blocks;
  for (const PairedEpoch& pair : pairs) {
    std::vector<CommonSatellite> chosen =
        choose_satellites(base, rover, pair, satellite_rules, satellite_counts);
    if (chosen.empty()) {
      ++empty_epochs;
      continue;
    }
    if (per_epoch.empty()) first_written = pair.grid;
    last_written = pair.grid;
    per_epoch.push_back(static_cast<int>(chosen.size()));
    blocks.emplace_back(&pair, std::move(chosen));
  }
  if (blocks.empty()) {
    throw InputError(rover.path, 0,
                     "no common epoch has a GPS satellite with " + base.types[CODE] +
                         " at both stations: nothing to merge");
  }
  reference_mjd = mjd_of(first_written);

  // The orbit rows to write, and where the observations sit in them.
  OrbitSelection selection;
  std::vector<int> orbit_satellites;
  if (have_orbits) {
    selection = select_orbit_rows(orbits, first_written, last_written);
    orbit_satellites = selected_satellites(orbits, selection);
    if (orbit_satellites.empty()) {
      if (options.orbit_paths.empty()) {
        throw InputError(options.nav_paths.front(), 0,
                         "no GPS ephemeris valid between " + calendar_text(first_written) +
                             " and " + calendar_text(last_written));
      }
      throw InputError(options.orbit_paths.front(), 0, "no GPS satellite in the orbits");
    }
    const GpsTime table_first = orbits.rows[selection.first].time;
    const GpsTime table_last =
        orbits.rows[selection.first + (selection.count - 1) * selection.step].time;
    if (last_written < table_first || first_written > table_last) {
      throw InputError(options.orbit_paths.empty() ? options.nav_paths.front()
                                                   : options.orbit_paths.front(),
                       0,
                       "the orbits cover " + calendar_text(table_first) + " to " +
                           calendar_text(table_last) + ", the observations " +
                           calendar_text(first_written) + " to " + calendar_text(last_written) +
                           ": no epoch could be solved");
    }
  }

  StationHeader headers[2];
  for (int s = 0; s < 2; ++s) {
    headers[s].name = stations[s].file.marker_name;
    headers[s].position = stations[s].position;
  }
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) {
    throw InputError(options.directory, 0, "cannot create the directory: " + error.message());
  }
  PendingOutput tarsel(directory, "tarsel.out");
  if (!tarsel.file()) throw InputError(tarsel.path().string(), 0, "cannot be written");
  bool tarsel_written =
      tarsel.write(tarsel_header(reference_mjd, headers, first_written, last_written, interval));
  // The epoch blocks go out a megabyte at a time: a day of 1-s data is some 80 MB of text.
  for (const auto& [pair, chosen] : blocks) {
    append_epoch_block(body, reference_mjd, base.epochs[pair->base].time,
                       rover.epochs[pair->rover].time, chosen);
    if (body.size() > (1u << 20)) {
      tarsel_written = tarsel_written && tarsel.write(body);
      body.clear();
    }
  }
  tarsel_written = tarsel_written && tarsel.write(body) && tarsel.close();
  if (!tarsel_written) throw InputError(tarsel.path().string(), 0, "write failed");
  std::optional<PendingOutput> orbit_file;
  if (have_orbits) {
    orbit_file.emplace(directory, "orbit.sp3");
    if (!orbit_file->file() ||
        !write_orbit_file(orbit_file->file(), orbits, selection, orbit_satellites) ||
        !orbit_file->close()) {
      throw InputError(orbit_file->path().string(), 0, "write failed");
    }
  }
  if (!tarsel.commit()) throw InputError(tarsel.path().string(), 0, "cannot be renamed into place");
  if (orbit_file && !orbit_file->commit()) {
    throw InputError(orbit_file->path().string(), 0, "cannot be renamed into place");
  }

  // Summary.
  for (int s = 0; s < 2; ++s) print_file_summary(roles[s], stations[s]);
  std::vector<int> sorted = per_epoch;
  std::sort(sorted.begin(), sorted.end());
  std::fprintf(stderr,
               "dovra-merge: tarsel.out: %zu common epochs on the %s grid (tolerance %s), %s to "
               "%s; satellites per epoch min %d, median %d, max %d\n",
               blocks.size(), seconds_label(interval).c_str(),
               seconds_label(rules.tolerance).c_str(), calendar_text(first_written).c_str(),
               calendar_text(last_written).c_str(), sorted.front(), sorted[sorted.size() / 2],
               sorted.back());
  std::string dropped;
  auto note = [&dropped](std::int64_t count, const std::string& what) {
    if (count == 0) return;
    if (!dropped.empty()) dropped += ", ";
    dropped += std::to_string(count);
    dropped += ' ';
    dropped += what;
  };
  for (int s = 0; s < 2; ++s) {
    const std::string role = roles[s];
    note(pairing_counts.off_grid[s], role + " epochs off the grid");
    note(pairing_counts.duplicate[s], role + " epochs twice on one grid time");
    note(pairing_counts.unpaired[s], role + " epochs without a partner");
  }
  note(pairing_counts.outside_window, "common epochs outside --start/--end");
  note(empty_epochs, "common epochs without a common satellite");
  if (!dropped.empty()) std::fprintf(stderr, "dovra-merge: dropped epochs: %s\n", dropped.c_str());
  dropped.clear();
  note(satellite_counts.one_station, "tracked at one station only");
  note(satellite_counts.code_missing, "without " + base.types[CODE] + " at both stations");
  note(satellite_counts.number_above_32, "with a number above 32");
  note(satellite_counts.excluded, "excluded");
  note(satellite_counts.below_mask, "below the elevation mask");
  note(satellite_counts.no_orbit_for_mask, "without orbit for the mask");
  if (satellite_counts.capped > 0) {
    note(satellite_counts.capped, "over the limit of " + std::to_string(options.max_satellites) +
                                      " (in " + std::to_string(satellite_counts.capped_epochs) +
                                      " epochs)");
  }
  if (!dropped.empty()) {
    std::fprintf(stderr, "dovra-merge: dropped satellite records: %s\n", dropped.c_str());
  }
  if (have_orbits) {
    const GpsTime table_first = orbits.rows[selection.first].time;
    const GpsTime table_last =
        orbits.rows[selection.first + (selection.count - 1) * selection.step].time;
    std::fprintf(stderr,
                 "dovra-merge: orbit.sp3: %s, %zu GPS satellites, %zu epochs at %s, %s to %s",
                 orbit_source.c_str(), orbit_satellites.size(), selection.count,
                 seconds_label(orbits.interval * static_cast<std::int64_t>(selection.step)).c_str(),
                 calendar_text(table_first).c_str(), calendar_text(table_last).c_str());
    if (selection.count != orbits.rows.size()) {
      std::fprintf(stderr, " (of %zu epochs at %s)", orbits.rows.size(),
                   seconds_label(orbits.interval).c_str());
    }
    if (orbits.duplicate_epochs > 0) {
      std::fprintf(stderr, ", %lld duplicate epochs dropped",
                   static_cast<long long>(orbits.duplicate_epochs));
    }
    std::fputc('\n', stderr);
    if (first_written - table_first >= 0 && table_last - last_written >= 0) {
      std::fprintf(stderr,
                   "dovra-merge: the observations begin %s after the orbit table's first epoch "
                   "and end %s before its last\n",
                   duration_label(first_written - table_first).c_str(),
                   duration_label(table_last - last_written).c_str());
    } else {
      std::fprintf(stderr,
                   "dovra-merge: warning: the observations reach beyond the orbit table; "
                   "epochs outside it get no solution\n");
    }
    if (first_written - table_first < NANOSECONDS_PER_SECOND) {
      std::fprintf(stderr,
                   "dovra-merge: note: epochs within the table's first interval have their "
                   "transmission times before its first epoch and get no solution\n");
    }
  }
  return EXIT_MERGED;
}

}  // namespace

int run_merge(const MergeOptions& options) {
  try {
    return merge(options);
  } catch (const InputError& error) {
    std::fprintf(stderr, "dovra-merge: %s\n", error.what());
    return EXIT_INPUT_ERROR;
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "dovra-merge: out of memory\n");
    return EXIT_INPUT_ERROR;
  }
}

}  // namespace dovra::merge
