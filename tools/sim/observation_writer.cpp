// The observation file of a scenario: header records and one block per epoch.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/constants.hpp"
#include "earth_model.hpp"
#include "error_model.hpp"
#include "random_stream.hpp"
#include "rinex_format.hpp"
#include "rinex_observation_writer.hpp"
#include "scenario_writers.hpp"
#include "signal_path.hpp"

namespace dovra::sim {

namespace {

constexpr std::uint64_t NOISE_STREAM = 3;
constexpr std::uint64_t ABSENT_STREAM = 4;
constexpr std::uint64_t AMBIGUITY_STREAM = 5;
constexpr std::uint64_t RECEIVER_JITTER_STREAM = 6;
constexpr double L1_WAVELENGTH = SPEED_OF_LIGHT / 1575.42e6;  // m
constexpr double L2_WAVELENGTH = SPEED_OF_LIGHT / 1227.60e6;  // m
// Phase noise as a fraction of the code noise (both in metres).
constexpr double PHASE_NOISE_RATIO = 0.01;
// Satellites this far (degrees) below the mask before the light-time solution are skipped
// without it: the solution moves a satellite by far less.
constexpr double SCREEN_MARGIN_DEGREES = 1.0;
constexpr int TABLE_VALUES = 19;

// Name record (A4, 12X, 5F14.4, F10.4) or position record (4X, 12X, 5F14.4, F10.4).
void put_position_record(TextFile& file, const std::string& label, const Vector& position,
                         const Geodetic& geodetic) {
  std::string columns = label.substr(0, 4);
  columns.resize(16, ' ');
  file.put(columns);
  file.put_fixed(position.x, 14, 4);
  file.put_fixed(position.y, 14, 4);
  file.put_fixed(position.z, 14, 4);
  file.put_fixed(geodetic.latitude / RADIANS_PER_DEGREE, 14, 4);
  file.put_fixed(geodetic.longitude / RADIANS_PER_DEGREE, 14, 4);
  file.put_fixed(geodetic.height, 10, 4);
  file.end_line();
}

// A station's six header records. All four positions hold the position the station is known
// by: the truth for station 1, the a-priori position for station 2 (position 3 is the one a
// reader computes with). The two 19-value tables hold zeros.
void put_station_block(TextFile& file, const std::string& name, const Vector& position,
                       const Geodetic& geodetic) {
  put_position_record(file, name, position, geodetic);
  for (int record = 2; record <= 4; ++record) put_position_record(file, "", position, geodetic);
  for (int table = 0; table < 2; ++table) {
    for (int value = 0; value < TABLE_VALUES; ++value) file.put_fixed(0.0, 5, 1);
    file.end_line();
  }
}

// One satellite's observations from both stations in one epoch.
struct Candidate {
  int satellite = 0;  // index into the constellation
  SignalPath paths[2];
};

}  // namespace

void write_observation_file(const Scenario& scenario, TextFile& file, ObservationSummary& summary,
                            RinexObservationFile* const rinex[2]) {
  const SimOptions& options = scenario.options;
  summary = ObservationSummary{};

  file.put_integer(options.date.year);
  file.put(' ');
  file.put_integer(options.date.month);
  file.put(' ');
  file.put_integer(options.date.day);
  file.end_line();
  put_station_block(file, scenario.stations[0].name, scenario.stations[0].position,
                    scenario.stations[0].geodetic);
  put_station_block(file, scenario.stations[1].name, scenario.apriori_position,
                    scenario.apriori_geodetic);
  file.put_exact(scenario.first_time);
  file.put(' ');
  file.put_exact(scenario.last_time);
  file.put(' ');
  file.put_exact(options.interval);
  file.end_line();

  RandomStream noise(options.seed, NOISE_STREAM);
  RandomStream absence(options.seed, ABSENT_STREAM);
  RandomStream jitter(options.seed, RECEIVER_JITTER_STREAM);
  RandomStream ambiguities(options.seed, AMBIGUITY_STREAM);
  // Whole-cycle phase offsets per station and satellite, so that phases read like a receiver's
  // (tens of millions of cycles at most) rather than ranges in cycles.
  double l1_ambiguity[2][MAX_CONSTELLATION_SIZE];
  double l2_ambiguity[2][MAX_CONSTELLATION_SIZE];
  for (int s = 0; s < 2; ++s) {
    for (int i = 0; i < MAX_CONSTELLATION_SIZE; ++i) {
      l1_ambiguity[s][i] = 110000000.0 + std::floor(ambiguities.uniform(0.0, 1e6));
      l2_ambiguity[s][i] = 85000000.0 + std::floor(ambiguities.uniform(0.0, 1e6));
    }
  }

  const double sin_mask = std::sin(options.mask_degrees * RADIANS_PER_DEGREE);
  const double sin_screen =
      std::sin((options.mask_degrees - SCREEN_MARGIN_DEGREES) * RADIANS_PER_DEGREE);
  const double code_sigma = options.code_sigma;
  const ErrorOptions& errors = options.errors;
  const double phase_sigma =
      errors.phase_sigma >= 0.0 ? errors.phase_sigma : PHASE_NOISE_RATIO * code_sigma;
  const bool error_model = has_error_model(errors);
  const double longitudes[2] = {scenario.stations[0].geodetic.longitude,
                                scenario.stations[1].geodetic.longitude};
  ErrorModel model(errors, options.seed, options.interval, longitudes);
  Candidate candidates[MAX_CONSTELLATION_SIZE];
  const StationTruth* stations = scenario.stations;
  // With RINEX files the time tags and code ranges are put on the grids RINEX writes (0.1 µs,
  // 1 mm), so that both kinds of file hold the same values; the phases have three decimals in
  // both already.
  const bool rinex_grids = options.rinex_version != 0;
  RinexObservation station_observations[2][MAX_CONSTELLATION_SIZE];

  for (std::int64_t k = 0; k < scenario.epoch_count; ++k) {
    const double t = epoch_grid_time(scenario, k);
    const EarthOrientation orientation = earth_orientation(t);
    // Receiver clocks: the time tag is the receiver's reading at true time t, and the same
    // offset enters every code range of that receiver. The offset is taken back from the tag
    // as a reader gets it (tag − t), so that the two agree to the last bit.
    double tags[2];
    double receiver_clocks[2];
    for (int s = 0; s < 2; ++s) {
      const ReceiverClock& clock = scenario.clocks[s];
      const double offset =
          clock.offset + clock.drift * (t - scenario.first_time) + clock.jitter * jitter.normal();
      tags[s] = t + offset;
      if (rinex_grids) tags[s] = on_rinex_time_grid(tags[s]);
      receiver_clocks[s] = tags[s] - t;
    }

    int visible = 0;
    for (int i = 0; i < static_cast<int>(scenario.satellites.size()); ++i) {
      const SatelliteOrbit& orbit = scenario.satellites[i];
      const Vector rough = rotate_axes_about_z(inertial_position(orbit, t), orientation.cos_angle,
                                               orientation.sin_angle);
      const Vector rough_line = rough - stations[0].position;
      const double rough_range = length(rough_line);
      if (dot(rough_line, stations[0].axes.up) < sin_screen * rough_range) continue;
      Candidate& candidate = candidates[visible];
      candidate.satellite = i;
      bool above = true;
      for (int s = 0; s < 2; ++s) {
        candidate.paths[s] = solve_signal_path(orbit, t, orientation, stations[s].position,
                                               stations[s].axes.up, rough_range / SPEED_OF_LIGHT);
        above = above && candidate.paths[s].sin_elevation >= sin_mask;
      }
      if (above) ++visible;
    }
    if (visible == 0) {
      ++summary.epochs_without_satellites;
      continue;
    }
    // The highest satellites (at station 1) first, then in satellite order for writing.
    std::sort(candidates, candidates + visible, [](const Candidate& a, const Candidate& b) {
      if (a.paths[0].sin_elevation != b.paths[0].sin_elevation) {
        return a.paths[0].sin_elevation > b.paths[0].sin_elevation;
      }
      return a.satellite < b.satellite;
    });
    if (visible > options.max_satellites) {
      ++summary.epochs_capped;
      visible = options.max_satellites;
    }
    std::sort(candidates, candidates + visible,
              [](const Candidate& a, const Candidate& b) { return a.satellite < b.satellite; });

    file.put_exact(tags[0]);
    file.put(' ');
    file.put_exact(tags[1]);
    file.put(' ');
    file.put_integer(visible);
    file.end_line();
    int station_counts[2] = {0, 0};
    for (int c = 0; c < visible; ++c) {
      const Candidate& candidate = candidates[c];
      const SatelliteOrbit& orbit = scenario.satellites[candidate.satellite];
      double c1[2] = {}, l1[2] = {}, p2[2] = {}, l2[2] = {};
      bool absent_at[2] = {false, false};
      for (int s = 0; s < 2; ++s) {
        const SignalPath& path = candidate.paths[s];
        // The same four draws whichever noise model, so that each part of the error model
        // leaves the others' values as they were.
        const double code_scale = code_noise_scale(errors, path.sin_elevation);
        const double code_noise = code_sigma * code_scale * noise.normal();
        const double p2_noise = code_sigma * code_scale * noise.normal();
        const double l1_noise = phase_sigma / L1_WAVELENGTH * noise.normal();
        const double l2_noise = phase_sigma / L2_WAVELENGTH * noise.normal();
        const bool absent =
            options.absent_fraction > 0.0 && absence.uniform() < options.absent_fraction;
        if (absent) {
          ++summary.absent_values;
          absent_at[s] = true;
          continue;
        }
        // Pseudorange = geometric range + c × (receiver clock − satellite clock) + noise.
        const double clock_term = SPEED_OF_LIGHT * (receiver_clocks[s] - path.satellite_clock);
        const double noiseless = path.range + clock_term;
        c1[s] = noiseless + code_noise;
        p2[s] = noiseless + p2_noise;
        l1[s] = noiseless / L1_WAVELENGTH - l1_ambiguity[s][orbit.prn - 1] + l1_noise;
        l2[s] = noiseless / L2_WAVELENGTH - l2_ambiguity[s][orbit.prn - 1] + l2_noise;
        SetErrors set_errors;
        if (error_model) {
          // Only with the error model, so that a scenario without it keeps its bytes.
          set_errors = model.errors(s, orbit.prn, t, path.sin_elevation);
          c1[s] += set_errors.c1;
          p2[s] += set_errors.p2;
          l1[s] += set_errors.l1 / L1_WAVELENGTH + set_errors.l1_slips;
          l2[s] += set_errors.l2 / L2_WAVELENGTH + set_errors.l2_slips;
        }
        if (rinex_grids) {
          c1[s] = on_millimetre_grid(c1[s]);
          p2[s] = on_millimetre_grid(p2[s]);
        }
        // A set the receiver did not deliver has no line in its RINEX file.
        station_observations[s][station_counts[s]++] = {.prn = orbit.prn,
                                                        .c1 = c1[s],
                                                        .l1 = l1[s],
                                                        .p2 = p2[s],
                                                        .l2 = l2[s],
                                                        .l1_lost = set_errors.l1_lost,
                                                        .l2_lost = set_errors.l2_lost,
                                                        .s1 = set_errors.s1};
      }
      file.put_integer(orbit.prn);
      const double* columns[4] = {c1, l1, p2, l2};
      for (int q = 0; q < 4; ++q) {
        for (int s = 0; s < 2; ++s) {
          file.put(' ');
          if (absent_at[s]) {
            file.put(dovra::ABSENT_VALUE_TEXT);
          } else {
            file.put_fixed(columns[q][s], q % 2 == 0 ? 4 : 3);
          }
        }
      }
      file.end_line();
    }
    for (int s = 0; s < 2; ++s) {
      if (rinex != nullptr && rinex[s] != nullptr) {
        rinex[s]->put_epoch(tags[s], receiver_clocks[s], station_observations[s],
                            station_counts[s]);
      }
    }
    ++summary.epochs_written;
    summary.satellite_records += visible;
    if (summary.epochs_written == 1 || visible < summary.fewest_satellites) {
      summary.fewest_satellites = visible;
    }
    summary.most_satellites = std::max(summary.most_satellites, visible);
  }
  summary.cycle_slips = model.slips();
  summary.flagged_cycle_slips = model.flagged_slips();
}

}  // namespace dovra::sim
