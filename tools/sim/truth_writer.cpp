// truth.txt: the scenario's answer and parameters as documented key = value lines.
#include <fmt/format.h>

#include <cmath>
#include <string>

#include "earth_model.hpp"
#include "error_model.hpp"
#include "scenario_writers.hpp"
#include "station_motion.hpp"

namespace dovra::sim {

namespace {

// Starts a line and leaves it open: the caller must put the value and then end the line, as the
// clock drift below does with its own number format.
void put_key(TextFile& file, const char* key) {
  file.put(key);
  file.put(" = ");
}

void put_text(TextFile& file, const char* key, const std::string& value) {
  put_key(file, key);
  file.put(value);
  file.end_line();
}

void put_integer(TextFile& file, const char* key, std::int64_t value) {
  put_key(file, key);
  file.put_integer(value);
  file.end_line();
}

// For results that are rounded to a fixed number of decimals. Parameters that a reader may want
// back as the same double go through put_exact instead.
void put_real(TextFile& file, const char* key, double value, int decimals) {
  put_key(file, key);
  file.put_fixed(value, decimals);
  file.end_line();
}

void put_exact(TextFile& file, const char* key, double value) {
  put_key(file, key);
  file.put_exact(value);
  file.end_line();
}

// `geodetic` must describe the same point as `position`; both are written as given, without a
// cross-check. Its angles are in radians and are divided into degrees here. Eleven decimals of a
// degree resolve about a micrometre on the ground, finer than the 0.1 mm of the Cartesian values.
void put_station(TextFile& file, const std::string& prefix, const Vector& position,
                 const Geodetic& geodetic) {
  put_real(file, (prefix + "_x").c_str(), position.x, 4);
  put_real(file, (prefix + "_y").c_str(), position.y, 4);
  put_real(file, (prefix + "_z").c_str(), position.z, 4);
  put_real(file, (prefix + "_latitude_degrees").c_str(), geodetic.latitude / RADIANS_PER_DEGREE,
           11);
  put_real(file, (prefix + "_longitude_degrees").c_str(), geodetic.longitude / RADIANS_PER_DEGREE,
           11);
  put_real(file, (prefix + "_height").c_str(), geodetic.height, 4);
}

// Reads x, y, z as east, north, up and puts the axis between the two name parts: "motion_velocity"
// with "_mm_per_year" gives motion_velocity_east_mm_per_year.
void put_components(TextFile& file, const std::string& prefix, const std::string& suffix,
                    const Vector& v) {
  put_exact(file, (prefix + "_east" + suffix).c_str(), v.x);
  put_exact(file, (prefix + "_north" + suffix).c_str(), v.y);
  put_exact(file, (prefix + "_up" + suffix).c_str(), v.z);
}

// Station 2's motion, written only when it moves.
void put_motion(TextFile& file, const Scenario& scenario) {
  const MotionOptions& motion = scenario.options.motion;
  // This text repeats the formula of motion_displacement for the reader of the file, so a change
  // to either must be made in both.
  file.put(
      "\n# Station 2's motion: station2_x, _y, _z above are its position on reference_date, the\n"
      "# one dovra solves, which is station2_epoch_x, _y, _z (the position given, at\n"
      "# motion_reference_epoch) moved in its own east, north and up axes by\n"
      "# velocity * dt + annual * sin(2 pi dt) + semiannual * sin(4 pi dt) + step (on and after\n"
      "# motion_step_date), dt = motion_years in years of 365.25 days; held over the whole span\n");
  // Without a reference epoch the scenario's own date is shown, which agrees with motion_years
  // returning 0 in that case.
  put_text(file, "motion_reference_epoch",
           tools::date_text(motion.has_reference_epoch ? motion.reference_epoch
                                                       : scenario.options.date));
  // One day is 0.002737851 years, so nine decimals keep different days well apart.
  put_real(file, "motion_years", motion_years(motion, scenario.reference_mjd), 9);
  put_components(file, "motion_velocity", "_mm_per_year", motion.velocity);
  put_components(file, "motion_annual", "_mm", motion.annual);
  put_components(file, "motion_semiannual", "_mm", motion.semiannual);
  // The step keys are left out when there is no step, while the velocity and seasonal keys appear
  // even when they are zero.
  if (motion.has_step) {
    put_text(file, "motion_step_date", tools::date_text(motion.step_date));
    put_components(file, "motion_step", "_mm", motion.step);
  }
  put_real(file, "station2_epoch_x", scenario.station2_epoch_position.x, 4);
  put_real(file, "station2_epoch_y", scenario.station2_epoch_position.y, 4);
  put_real(file, "station2_epoch_z", scenario.station2_epoch_position.z, 4);
  // The displacement is in metres, unlike the motion parameters above: 20 mm shows as 0.020000.
  // Six decimals keep micrometres, which the four decimals of the positions would lose.
  put_real(file, "station2_displacement_east", scenario.station2_displacement.x, 6);
  put_real(file, "station2_displacement_north", scenario.station2_displacement.y, 6);
  put_real(file, "station2_displacement_up", scenario.station2_displacement.z, 6);
}

// The error model's parts, written only when one is on; a part that is off shows 0.
void put_error_model(TextFile& file, const Scenario& scenario, const ObservationSummary& summary) {
  const ErrorOptions& errors = scenario.options.errors;
  // Worked from these formulas: a code_sigma of 0.3 m becomes 0.6 m at 30° elevation and stops
  // growing at 3 m, where sin E falls to 0.1. An ionosphere peak of 3 m is reached at 14 h local
  // time and falls to a floor of 0.6 m from 20 h until 8 h.
  file.put(
      "\n# Error model. code = range + clock terms + white noise (code_sigma, times\n"
      "# 1 / max(sin E, 0.1) with error_code_noise = elevation) + Gauss-Markov multipath\n"
      "# + ionosphere; lambda * phase = range + clock terms - whole cycles + white noise\n"
      "# (error_phase_sigma) + multipath - ionosphere + slips. Multipath: per station,\n"
      "# satellite and signal, correlation 1/e after error_multipath_time. Ionosphere: zenith\n"
      "# L1 delay peak * (0.2 + 0.8 * max(0, cos(2 pi (local time - 14 h) / 24 h))), station 2's\n"
      "# peak error_ionosphere_difference above station 1's, times the thin-shell obliquity at\n"
      "# 350 km, times gamma = (f1/f2)^2 on P2 and L2. Slips: small (1-5 cycles), large "
      "(1000-99999)\n"
      "# or pairs (9/7, 77/60 cycles on L1/L2), a third each; loss-of-lock bits in RINEX only.\n"
      "# S1 (RINEX only) = zenith - 20 * (1 - sin E) + 1 dB-Hz white noise.\n");
  // Anything but CONSTANT is shown as "elevation", so a further NoiseElevation value would need
  // its own word here.
  put_text(file, "error_code_noise",
           errors.noise_elevation == NoiseElevation::CONSTANT ? "constant" : "elevation");
  put_exact(file, "error_code_multipath", errors.code_multipath);
  put_exact(file, "error_phase_multipath", errors.phase_multipath);
  put_exact(file, "error_multipath_time", errors.multipath_time);
  put_exact(file, "error_ionosphere_peak", errors.ionosphere);
  put_exact(file, "error_ionosphere_difference", errors.ionosphere_difference);
  put_exact(file, "error_ionosphere_gamma", IONOSPHERE_GAMMA);
  put_exact(file, "error_slip_rate_per_hour", errors.slip_rate);
  put_exact(file, "error_slip_lli_share", errors.slip_lli_share);
  // The two slip counts are what the observations received, not the rate and share asked for, so
  // they come from the summary rather than from the options.
  put_integer(file, "cycle_slips", summary.cycle_slips);
  put_integer(file, "cycle_slips_flagged", summary.flagged_cycle_slips);
  put_exact(file, "error_s1_zenith_dbhz", errors.signal_strength);
}

}  // namespace

// Writes the sections in a fixed order, from a scenario already planned and a summary already
// filled in by writing the observations. It returns nothing and does not finish or commit the
// file: a failed write or conversion shows up only in the caller's file.finish().
void write_truth_file(const Scenario& scenario, const ObservationSummary& summary, TextFile& file) {
  const SimOptions& options = scenario.options;
  file.put(
      "# dovra-sim scenario truth. One \"key = value\" per line; '#' starts a comment line.\n"
      "# Units: metres, seconds, degrees where the key says so. Times are seconds since 0h of\n"
      "# reference_date (the observation file's time scale). Positions are Earth-fixed (the\n"
      "# orbit file's frame); latitude, longitude and height are on the WGS 84 ellipsoid\n"
      "# (a = 6378137 m, 1/f = 298.257223563).\n");
  put_text(file, "format", "dovra-sim-truth 1");

  file.put("\n# Station 2: the position dovra solves, and the a-priori position of its header\n");
  put_text(file, "station2_name", scenario.stations[1].name);
  put_station(file, "station2", scenario.stations[1].position, scenario.stations[1].geodetic);
  put_station(file, "station2_apriori", scenario.apriori_position, scenario.apriori_geodetic);
  // The error is taken from the two positions at full precision, so it can differ in the last
  // decimal from the difference of the rounded coordinates printed above.
  put_real(file, "station2_apriori_error_x",
           scenario.apriori_position.x - scenario.stations[1].position.x, 4);
  put_real(file, "station2_apriori_error_y",
           scenario.apriori_position.y - scenario.stations[1].position.y, 4);
  put_real(file, "station2_apriori_error_z",
           scenario.apriori_position.z - scenario.stations[1].position.z, 4);
  // A scenario without motion has none of the motion keys, so a reader of the file must treat them
  // as optional.
  if (has_motion(options.motion)) put_motion(file, scenario);

  file.put("\n# Station 1: held fixed; its header positions are this truth\n");
  put_text(file, "station1_name", scenario.stations[0].name);
  put_station(file, "station1", scenario.stations[0].position, scenario.stations[0].geodetic);
  // The Earth-fixed difference is projected on station 1's local axes, which must be unit vectors
  // for the dot products to be metres. An offset of 5500, 4000 and 35 m gives a length of
  // 6800.8253 m.
  const Vector baseline = scenario.stations[1].position - scenario.stations[0].position;
  put_real(file, "baseline_length", length(baseline), 4);
  put_real(file, "baseline_east", dot(baseline, scenario.stations[0].axes.east), 4);
  put_real(file, "baseline_north", dot(baseline, scenario.stations[0].axes.north), 4);
  put_real(file, "baseline_up", dot(baseline, scenario.stations[0].axes.up), 4);

  file.put("\n# Epochs of the observation file (the span record's values)\n");
  put_text(file, "reference_date", tools::date_text(options.date));
  // The times are written in the shortest form that reads back as the same double, so a reader
  // gets the scenario's values without rounding.
  put_exact(file, "span_start", scenario.first_time);
  put_exact(file, "span_end", scenario.last_time);
  put_exact(file, "interval", options.interval);
  // This count belongs to the scenario, while the counts below come from the summary of what was
  // written.
  put_integer(file, "epochs", scenario.epoch_count);
  put_integer(file, "epochs_written", summary.epochs_written);
  file.put("# epochs with no satellite above the mask at both stations have no block\n");
  put_integer(file, "epochs_without_satellites", summary.epochs_without_satellites);
  put_integer(file, "epochs_capped", summary.epochs_capped);
  put_integer(file, "satellite_records", summary.satellite_records);
  put_integer(file, "fewest_satellites", summary.fewest_satellites);
  put_integer(file, "most_satellites", summary.most_satellites);
  put_integer(file, "absent_observation_sets", summary.absent_values);

  file.put("\n# Observation model\n");
  // The seed is unsigned 64-bit and put_integer takes a signed value, so a seed of 2^63 or more
  // would come out negative there; std::to_string keeps it as given.
  put_text(file, "seed", std::to_string(options.seed));
  put_exact(file, "code_sigma", options.code_sigma);
  // A negative phase_sigma means that none was given, and the fraction is written in its place:
  // with a code_sigma of 0.5 m it stands for 0.005 m. Exactly one of the two keys appears, and an
  // explicit 0 counts as given. The 0.01 here has to agree with the fraction the observations use.
  if (options.errors.phase_sigma >= 0.0) {
    put_exact(file, "phase_sigma", options.errors.phase_sigma);
  } else {
    put_exact(file, "phase_sigma_fraction_of_code", 0.01);
  }
  put_exact(file, "absent_fraction", options.absent_fraction);
  put_exact(file, "mask_degrees", options.mask_degrees);
  put_integer(file, "max_satellites", options.max_satellites);
  file.put(
      "# code = range + c * (receiver clock - satellite clock) + noise; the range is the\n"
      "# light-time solution with the Earth's rotation; no ionosphere, troposphere, relativity\n");
  // Both endings continue the sentence left open above, so the three texts have to be edited
  // together.
  file.put(has_error_model(options.errors)
               ? "# or multipath but those of the error model below. The epoch time tag is the\n"
                 "# receiver's clock: true time + its offset.\n"
               : "# or multipath. The epoch time tag is the receiver's clock: true time + its "
                 "offset.\n");
  file.put("# receiver clock offset = offset + drift * (t - span_start) + white jitter\n");
  for (int s = 0; s < 2; ++s) {
    const std::string prefix = "station" + std::to_string(s + 1) + "_clock";
    put_real(file, (prefix + "_offset").c_str(), scenario.clocks[s].offset, 12);
    // The drift is written in scientific form with seven significant digits, since a fixed number
    // of decimals would cut the digits of a very small value. That is why the line is put together
    // here and not by put_real.
    put_key(file, (prefix + "_drift").c_str());
    file.put(fmt::format("{:.6e}", scenario.clocks[s].drift));
    file.end_line();
    put_real(file, (prefix + "_jitter").c_str(), scenario.clocks[s].jitter, 12);
  }
  if (has_error_model(options.errors)) put_error_model(file, scenario, summary);

  file.put("\n# Orbit file\n");
  put_integer(file, "satellites", static_cast<std::int64_t>(scenario.satellites.size()));
  put_text(file, "orbit_model",
           "Keplerian, six planes, inclination 55 deg, a = 26560000 m, e <= 0.009, period = "
           "half a sidereal day");
  put_integer(file, "orbit_epochs", scenario.orbit.epochs);
  put_integer(file, "orbit_interval", scenario.orbit.interval);
  put_integer(file, "orbit_first_time", scenario.orbit.first_time);
  // The last epoch lies one interval less than epochs × interval after the first: 192 epochs at
  // 900 s cover 171900 s.
  put_integer(file, "orbit_last_time",
              scenario.orbit.first_time + (scenario.orbit.epochs - 1) * scenario.orbit.interval);
  // An automatic choice with any interval other than 900 s is described as lengthened, so this
  // wording depends on 900 s being the shortest interval the automatic choice makes.
  put_text(file, "orbit_choice",
           scenario.orbit.automatic
               ? (scenario.orbit.interval == 900 ? "automatic"
                                                 : "automatic, interval lengthened beyond 900 s "
                                                   "so that 192 epochs cover the span")
               : "as given on the command line");

  // Only with RINEX files, so that a scenario without them keeps its bytes.
  if (options.rinex_version != 0 || options.rinex_navigation) {
    // The heading is shared: either kind of RINEX output brings it in, while the keys below depend
    // on their own option. With navigation only, no version or station file name is written.
    file.put("\n# RINEX files\n");
  }
  if (options.rinex_version != 0) {
    file.put(
        "# time tags on the 0.1-us grid and code ranges on the 1-mm grid, in tarsel.out as in\n"
        "# the RINEX observation files, which hold the same values\n");
    put_integer(file, "rinex_version", options.rinex_version);
    put_text(file, "rinex_station1", scenario.rinex_names[0]);
    put_text(file, "rinex_station2", scenario.rinex_names[1]);
  }
  if (options.rinex_navigation) put_text(file, "rinex_navigation", scenario.navigation_name);
}

}  // namespace dovra::sim
