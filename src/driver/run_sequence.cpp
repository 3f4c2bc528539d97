// The run sequence: constants, the four files in order, the header, the orbits, the epochs.
#include "driver/run_sequence.hpp"

#include "driver/constants.hpp"
#include "driver/station_setup.hpp"
#include "records/free_writer.hpp"
#include "records/output_layouts.hpp"
#include "records/record_files.hpp"
#include "records/run_end.hpp"

namespace dovra {
namespace {

// The program-wide records: they live from start-up to exit.
OutputFile listing;        // unit 1
InputFile observations;    // unit 2
InputFile orbits;          // unit 3
OutputFile results;        // unit 4
StationSetup station_setup;

}  // namespace

std::int64_t epoch_budget(double span_start, double span_end, double epoch_interval) {
  std::int32_t span_epochs = round_to_nearest((span_end - span_start) / epoch_interval);
  return std::int64_t{span_epochs} + 1;
}

void run_program() {
  listing.open(LISTING_FILE);
  write_free_record(listing, {LISTING_TITLE});
  observations.open(OBSERVATION_FILE);
  orbits.open(ORBIT_FILE);
  results.open(RESULT_FILE);
  read_station_setup(observations, listing, station_setup);
  orbits.rewind();
  orbits.close();
  std::int64_t budget =
      epoch_budget(station_setup.span_start, station_setup.span_end, station_setup.epoch_interval);
  (void)budget;
  write_free_record(listing, {LISTING_CLOSING});
  end_run(0);
}

}  // namespace dovra
