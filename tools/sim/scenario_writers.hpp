// The three files of a scenario: the SP3 orbit file, the observation file and the truth file.
#pragma once

#include <cstdint>

#include "rinex_observation_writer.hpp"
#include "scenario.hpp"
#include "text_output.hpp"

namespace dovra::sim {

// Counts gathered while the observation file is written, reported in the truth file.
struct ObservationSummary {
  std::int64_t epochs_written = 0;
  std::int64_t epochs_without_satellites = 0;  // no satellite above the mask: no block written
  std::int64_t epochs_capped = 0;  // more satellites above the mask than --max-satellites
  std::int64_t satellite_records = 0;
  std::int64_t absent_values = 0;  // station-satellite observation sets written as absent
  std::int64_t cycle_slips = 0;    // slips put into the phases (--slips)
  std::int64_t flagged_cycle_slips = 0;  // of them, those with the loss-of-lock bit set
  int fewest_satellites = 0;             // over the epochs written
  int most_satellites = 0;
};

// SP3-c: the 22 header lines, then per epoch an epoch line and one position line per satellite
// (satellite number as a plain integer in columns 2-4, x, y, z in km and clock in microseconds
// as 4F14.6), then "EOF". Positions are Earth-fixed at the epoch; clocks are the model clocks.
void write_orbit_file(const Scenario& scenario, TextFile& file);

// The observation file: date record, both stations' header records, span record, then one
// block per epoch with at least one satellite above the mask at both stations. When `rinex` is
// not null, each station's epochs also go to its RINEX file (either pointer may be null).
void write_observation_file(const Scenario& scenario, TextFile& file, ObservationSummary& summary,
                            RinexObservationFile* const rinex[2] = nullptr);

// The RINEX navigation file (version 2.11 or 3.04 as --rinex, else 3.04): per satellite one
// ephemeris every two hours over the orbit file's span, whose broadcast elements reproduce the
// model's Keplerian orbit and linear clock.
void write_navigation_file(const Scenario& scenario, TextFile& file);

// truth.txt: "key = value" lines with station 2's true position and every parameter.
void write_truth_file(const Scenario& scenario, const ObservationSummary& summary, TextFile& file);

}  // namespace dovra::sim
