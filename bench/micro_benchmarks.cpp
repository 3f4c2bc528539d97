// Micro-benchmarks of the parts that dominate a run: free-form value reading and number
// conversion, orbit interpolation, satellite geometry, one epoch's solution and the
// fixed-column writer. They work on the bundled example (examples/), copied to a scratch
// directory, so the inputs are the program's real inputs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "driver/baseline_solution.hpp"
#include "driver/epoch_preparation.hpp"
#include "driver/station_setup.hpp"
#include "geodesy/normal_equations.hpp"
#include "geodesy/satellite_geometry.hpp"
#include "orbit/orbit_interpolation.hpp"
#include "orbit/orbit_table.hpp"
#include "records/fixed_writer.hpp"
#include "records/number_text.hpp"
#include "records/output_layouts.hpp"
#include "records/record_files.hpp"
#include "records/record_reader.hpp"

namespace {

using namespace dovra;

// The example's observation file and orbits, loaded once in a scratch directory.
struct Example {
  std::filesystem::path directory;
  StationSetup setup;
  OrbitTable table;
  std::vector<std::string> satellite_lines;  // every satellite record of the epoch section

  // Every file name in this program is relative, so the constructor moves the whole process into
  // the scratch directory before anything is opened; the benchmarks' own output files land there
  // too.
  Example() {
    directory = std::filesystem::temp_directory_path() / "dovra-micro-benchmarks";
    std::filesystem::create_directories(directory);
    std::filesystem::current_path(directory);
    for (const char* name : {"tarsel.out", "orbit.sp3"}) {
      // Overwriting lets a second run start from the bundled inputs even when the directory is
      // left over from an earlier one.
      std::filesystem::copy_file(std::filesystem::path(DOVRA_EXAMPLES_DIR) / name, name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    OutputFile listing;
    listing.open("dovra.lst");
    InputFile observations;
    observations.open("tarsel.out");
    read_station_setup(observations, listing, setup);
    // The orbits come after the station setup because loading them needs the reference_mjd that
    // read_station_setup has just filled in.
    InputFile orbits;
    orbits.open("orbit.sp3");
    load_orbit_table(orbits, setup.reference_mjd, table);

    // A second, independent stream over the same file collects the raw text, leaving the position
    // of `observations` out of it.
    std::ifstream in("tarsel.out");
    std::string line;
    for (int k = 0; k < 14 && std::getline(in, line); ++k) {}  // the header's fourteen records
    while (std::getline(in, line)) {
      std::istringstream words(line);
      std::vector<std::string> fields;
      for (std::string word; words >> word;) fields.push_back(word);
      // Nine words mark a satellite record: a satellite number and eight values, matching the nine
      // targets in free_value_reading. Records with any other word count are passed over.
      if (fields.size() == 9) satellite_lines.push_back(line);
    }
  }
};

Example& example() {
  // Built on the first call and shared afterwards. Each benchmark that needs it calls example()
  // before its timed loop, so copying and loading stay out of the measurements.
  static Example instance;
  return instance;
}

void free_value_reading(benchmark::State& state) {
  Example& data = example();
  {
    // The inner block closes the stream, which flushes the text to disk before InputFile opens the
    // same name below.
    std::ofstream out("satellites.txt");
    for (const std::string& line : data.satellite_lines) out << line << '\n';
  }
  InputFile file;
  file.open("satellites.txt");
  std::int32_t prn = 0;
  double v[8];
  std::size_t lines = 0;
  for (auto _ : state) {
    // A false return is taken as the end of the file: the pass rewinds and is not counted in
    // `lines`, so the reported rate covers successful reads only, though the rewinding time is
    // included.
    if (!read_free_values(file, {&prn, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]},
                          true)) {
      file.rewind();
      continue;
    }
    benchmark::DoNotOptimize(v);
    ++lines;
  }
  // Items are single values, not records: one integer and eight reals for each line read.
  state.SetItemsProcessed(static_cast<std::int64_t>(lines) * 9);
}
BENCHMARK(free_value_reading);

void number_conversion(benchmark::State& state) {
  const std::vector<std::string> texts = {"22138753.8751", "-6274791.875", "7199.996058055705",
                                          "1", "13587430.263", "0.5", "1.25E2"};
  std::size_t k = 0;
  for (auto _ : state) {
    double value = 0.0;
    benchmark::DoNotOptimize(parse_real(texts[k], 0, value));
    benchmark::DoNotOptimize(value);
    // Cycles through the seven texts, going from index 6 back to 0, so that long, short, signed
    // and exponent forms all weigh equally in the mean.
    k = k + 1 == texts.size() ? 0 : k + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(number_conversion);

void orbit_interpolation(benchmark::State& state) {
  Example& data = example();
  double t = 7200.0;
  for (auto _ : state) {
    Vec3 position;
    double clock = 0.0;
    benchmark::DoNotOptimize(interpolate_orbit(5, t, data.table, position, clock));
    benchmark::DoNotOptimize(position);
    // The step of 0.37 s makes the times fall between whole seconds. Starting at 7200, the 9730th
    // step reaches about 10800.1, which is still interpolated once before the time returns to
    // 7200.
    t = t < 10800.0 ? t + 0.37 : 7200.0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(orbit_interpolation);

void satellite_geometry_of_one_station(benchmark::State& state) {
  Example& data = example();
  const Vec3& station = geometry_point(data.setup.stations[0]).cartesian;
  double t = 7200.0;
  for (auto _ : state) {
    SatelliteGeometry geometry;
    benchmark::DoNotOptimize(satellite_geometry(5, data.table, t, station, 2.1e7, geometry));
    benchmark::DoNotOptimize(geometry);
    // Whole-second steps reach 10800 exactly after 3600 passes; that time is used once and then
    // the sweep restarts.
    t = t < 10800.0 ? t + 1.0 : 7200.0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(satellite_geometry_of_one_station);

void one_epoch_solution(benchmark::State& state) {
  Example& data = example();
  InputFile observations;
  observations.open("tarsel.out");
  {
    OutputFile scratch_listing;
    scratch_listing.open("scratch.lst");
    StationSetup setup;
    // Run only to move `observations` past the header, so that prepare_epoch starts at the first
    // epoch block. The setup filled here is discarded and the shared one is used for the
    // computation.
    read_station_setup(observations, scratch_listing, setup);
  }
  EpochData epoch;
  // One epoch is prepared outside the loop, so reading, alignment and geometry are not part of the
  // timing.
  prepare_epoch(observations, data.setup, data.table, data.setup.epoch_interval, epoch);
  OutputFile results;
  results.open("dovra.out");
  NormalEquations equations = make_normal_equations(3);
  // The same epoch can be solved repeatedly with one `equations` because the solution resets it
  // before accumulating. Writing the result line is part of what is timed.
  for (auto _ : state) solve_epoch(epoch, data.setup, equations, results);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(one_epoch_solution);

void fixed_column_writer(benchmark::State& state) {
  double latitude = 47.035953381675036;
  for (auto _ : state) {
    std::string line = format_fixed_record(
        RESULT_LINE_LAYOUT, {7200.0, latitude, 8.072357586175794, 538.8140997393057, 6});
    benchmark::DoNotOptimize(line);
    // The tiny change gives each pass a different number to format; a million passes move the
    // latitude by only 0.001 degrees.
    latitude += 1e-9;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(fixed_column_writer);

}  // namespace

BENCHMARK_MAIN();
