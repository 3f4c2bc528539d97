// The run sequence: constants, the four files in order, the header, the orbits, the epochs.
#include "driver/run_sequence.hpp"

#include "driver/baseline_solution.hpp"
#include "driver/epoch_pipeline.hpp"
#include "common/file_names.hpp"
#include "driver/epoch_preparation.hpp"
#include "driver/station_setup.hpp"
#include "geodesy/normal_equations.hpp"
#include "orbit/orbit_table.hpp"
#include "records/free_writer.hpp"
#include "records/output_layouts.hpp"
#include "records/record_files.hpp"
#include "records/real_to_integer.hpp"
#include "ending/run_end.hpp"

namespace dovra {
namespace {

// The program-wide records: they live from start-up to exit.
OutputFile listing;        // unit 1
InputFile observations;    // unit 2
InputFile orbits;          // unit 3
OutputFile results;        // unit 4
StationSetup station_setup;
OrbitTable orbit_table;
EpochData epoch_data;
NormalEquations normal_equations = make_normal_equations(3);

}  // namespace

std::int64_t epoch_budget(double span_start, double span_end, double epoch_interval) {
  std::int32_t span_epochs = round_to_nearest((span_end - span_start) / epoch_interval);
  return std::int64_t{span_epochs} + 1;
}

void run_epochs(const OrbitTable& table, int solvers) {
  const double interval = station_setup.epoch_interval;
  std::int64_t budget = epoch_budget(station_setup.span_start, station_setup.span_end, interval);
  if (solvers > 0 &&
      run_epochs_in_parallel(observations, station_setup, table, budget, results, solvers)) {
    return;
  }
  // The span only sizes the loop: epochs are taken in file order, whatever their times.
  while (budget > 0) {
    if (!prepare_epoch(observations, station_setup, table, interval, epoch_data)) break;
    solve_epoch(epoch_data, station_setup, normal_equations, results);
    budget = budget - 1;
  }
}

void run_program(const InputContents* contents) {
  // The listing's few lines go to the file as they are written, so that an interrupted or failed
  // run leaves its title and date on disk.
  listing.open(LISTING_FILE, WriteOut::EVERY_RECORD, {OBSERVATION_FILE, ORBIT_FILE});
  write_free_record(listing, {LISTING_TITLE});
  if (contents != nullptr) {
    observations.open_memory(OBSERVATION_FILE, contents->observations);
    orbits.open_memory(ORBIT_FILE, contents->orbits);
  } else {
    observations.open(OBSERVATION_FILE);
    orbits.open(ORBIT_FILE);
  }
  results.open(RESULT_FILE, WriteOut::WHEN_FULL, {OBSERVATION_FILE, ORBIT_FILE});
  read_station_setup(observations, listing, station_setup);
  station_setup.a_priori_conversion = find_a_priori_conversion(station_setup);
  orbits.rewind();
  load_orbit_table(orbits, station_setup.reference_mjd, orbit_table);
  orbits.close();
  // In-process harnesses run the sequential loop; a run of the program uses the machine.
  run_epochs(orbit_table, contents != nullptr ? 0 : solver_threads());
  // "End of Processing" says that every result is in its file: it follows their write-out.
  results.flush();
  write_free_record(listing, {LISTING_CLOSING});
  end_run(0);
}

}  // namespace dovra
