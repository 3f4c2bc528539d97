// truth.txt: the scenario's answer and parameters as documented key = value lines.
#include <fmt/format.h>

#include <cmath>
#include <string>

#include "earth_model.hpp"
#include "scenario_writers.hpp"

namespace dovra::sim {

namespace {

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

}  // namespace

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
  put_real(file, "station2_apriori_error_x",
           scenario.apriori_position.x - scenario.stations[1].position.x, 4);
  put_real(file, "station2_apriori_error_y",
           scenario.apriori_position.y - scenario.stations[1].position.y, 4);
  put_real(file, "station2_apriori_error_z",
           scenario.apriori_position.z - scenario.stations[1].position.z, 4);

  file.put("\n# Station 1: held fixed; its header positions are this truth\n");
  put_text(file, "station1_name", scenario.stations[0].name);
  put_station(file, "station1", scenario.stations[0].position, scenario.stations[0].geodetic);
  const Vector baseline = scenario.stations[1].position - scenario.stations[0].position;
  put_real(file, "baseline_length", length(baseline), 4);
  put_real(file, "baseline_east", dot(baseline, scenario.stations[0].axes.east), 4);
  put_real(file, "baseline_north", dot(baseline, scenario.stations[0].axes.north), 4);
  put_real(file, "baseline_up", dot(baseline, scenario.stations[0].axes.up), 4);

  file.put("\n# Epochs of the observation file (the span record's values)\n");
  put_text(file, "reference_date", tools::date_text(options.date));
  put_exact(file, "span_start", scenario.first_time);
  put_exact(file, "span_end", scenario.last_time);
  put_exact(file, "interval", options.interval);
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
  put_text(file, "seed", std::to_string(options.seed));
  put_exact(file, "code_sigma", options.code_sigma);
  put_exact(file, "phase_sigma_fraction_of_code", 0.01);
  put_exact(file, "absent_fraction", options.absent_fraction);
  put_exact(file, "mask_degrees", options.mask_degrees);
  put_integer(file, "max_satellites", options.max_satellites);
  file.put(
      "# code = range + c * (receiver clock - satellite clock) + noise; the range is the\n"
      "# light-time solution with the Earth's rotation; no ionosphere, troposphere, relativity\n"
      "# or multipath. The epoch time tag is the receiver's clock: true time + its offset.\n"
      "# receiver clock offset = offset + drift * (t - span_start) + white jitter\n");
  for (int s = 0; s < 2; ++s) {
    const std::string prefix = "station" + std::to_string(s + 1) + "_clock";
    put_real(file, (prefix + "_offset").c_str(), scenario.clocks[s].offset, 12);
    put_key(file, (prefix + "_drift").c_str());
    file.put(fmt::format("{:.6e}", scenario.clocks[s].drift));
    file.end_line();
    put_real(file, (prefix + "_jitter").c_str(), scenario.clocks[s].jitter, 12);
  }

  file.put("\n# Orbit file\n");
  put_integer(file, "satellites", static_cast<std::int64_t>(scenario.satellites.size()));
  put_text(file, "orbit_model",
           "Keplerian, six planes, inclination 55 deg, a = 26560000 m, e <= 0.009, period = "
           "half a sidereal day");
  put_integer(file, "orbit_epochs", scenario.orbit.epochs);
  put_integer(file, "orbit_interval", scenario.orbit.interval);
  put_integer(file, "orbit_first_time", scenario.orbit.first_time);
  put_integer(file, "orbit_last_time",
              scenario.orbit.first_time + (scenario.orbit.epochs - 1) * scenario.orbit.interval);
  put_text(file, "orbit_choice",
           scenario.orbit.automatic
               ? (scenario.orbit.interval == 900 ? "automatic"
                                                 : "automatic, interval lengthened beyond 900 s "
                                                   "so that 192 epochs cover the span")
               : "as given on the command line");

  // Only with RINEX files, so that a scenario without them keeps its bytes.
  if (options.rinex_version != 0 || options.rinex_navigation) {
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
