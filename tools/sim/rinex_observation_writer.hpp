// A station's RINEX observation file (version 2.11 or 3.04, GPS only), written epoch by epoch
// alongside the observation file with the same values.
#pragma once

#include <cstdint>
#include <string>

#include "scenario.hpp"
#include "text_output.hpp"

namespace dovra::sim {

// One satellite's observations at one station: code ranges in metres, phases in cycles, the
// values the observation file holds for that station; the loss-of-lock bits of the phases and
// the S1 signal strength (dB-Hz, written only with --s1).
struct RinexObservation {
  int prn = 0;
  double c1 = 0.0;
  double l1 = 0.0;
  double p2 = 0.0;
  double l2 = 0.0;
  bool l1_lost = false;
  bool l2_lost = false;
  double s1 = 0.0;
};

// Writes one station's file into `file`. The header is written with the first epoch (it names
// the time of the first observation); the time of the last one is known only at the end, so
// the header holds a placeholder line that finish() overwrites with `last_observation_line`.
class RinexObservationFile {
 public:
  // `station` is 0 or 1; `version` 2 or 3.
  RinexObservationFile(const Scenario& scenario, int station, int version, TextFile& file);

  // One epoch: the receiver's time tag (seconds since 0h of the reference date, on the RINEX
  // time grid), its clock offset (seconds, time tag minus true time, as applied in the code
  // ranges) and the satellites the station observed, in the order given. An epoch without
  // satellites is not written.
  void put_epoch(double tag, double clock_offset, const RinexObservation* observations, int count);

  // Writes the header if no epoch was written (first and last observation: the first epoch of
  // the grid) and puts the time of the last observation into it. Call once, after the last
  // epoch.
  void finish();

  std::uint64_t last_observation_offset() const { return last_observation_offset_; }
  // The header line "TIME OF LAST OBS" with its LF.
  std::string last_observation_line() const;

 private:
  void put_header(double first_tag);

  const Scenario& scenario_;
  int station_;
  int version_;
  TextFile& file_;
  bool header_written_ = false;
  double last_tag_ = 0.0;
  std::uint64_t last_observation_offset_ = 0;
};

}  // namespace dovra::sim
