// RINEX observation files (2.10, 2.11, 3.0x, 4.00), GPS only: the header items a merge needs and
// the epochs with the four observables of every GPS satellite.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/vec3.hpp"
#include "gps_time.hpp"

namespace dovra::merge {

// An observation value in thousandths of its unit, exactly as the file's F14.3 field gives it.
using Thousandths = std::int64_t;
constexpr Thousandths ABSENT = INT64_MIN;

// The four observables a merge carries, in the order tarsel.out writes them.
enum Observable { CODE = 0, PHASE_1 = 1, CODE_2 = 2, PHASE_2 = 3 };

// The loss-of-lock bits of the two phases (bit 0 of the LLI digit after each phase's value).
constexpr std::uint8_t LOSS_OF_LOCK_1 = 1;
constexpr std::uint8_t LOSS_OF_LOCK_2 = 2;
// A signal strength the file does not give.
constexpr std::int32_t ABSENT_STRENGTH = INT32_MIN;

struct SatelliteObservation {
  int prn = 0;                                 // GPS satellite number 1..99 as the file gives it
  std::array<Thousandths, 4> values{};          // by Observable; ABSENT where the file has none
  // The signal strength of the code's signal (S1, S1C, S1W, ...) in thousandths of dB-Hz;
  // ABSENT_STRENGTH where the file has none (or an unreadable one: only --snr-mask reads it).
  std::int32_t strength = ABSENT_STRENGTH;
  std::uint8_t loss_of_lock = 0;               // LOSS_OF_LOCK_1 | LOSS_OF_LOCK_2
};

struct ObservationEpoch {
  GpsTime time = 0;          // the receiver's time tag, as written
  std::uint32_t first = 0;   // first of its satellites in ObservationFile::satellites
  std::uint32_t count = 0;   // GPS satellites of the epoch (possibly none)
};

// Counts of what the reader left out, for the summary.
struct ReadCounts {
  std::int64_t event_records = 0;       // epochs with flags 2-5 (header lines skipped with them)
  std::int64_t cycle_slip_records = 0;  // flag 6
  std::int64_t other_system_lines = 0;  // satellites of systems other than GPS
  std::int64_t repeated_satellites = 0; // a GPS satellite's second record in one epoch (the
                                        // later record is the one used)
  // GPS observation-type headers whose count disagrees with the types listed (the count is
  // read: the types beyond it are left out, the missing ones read as absent), and the first.
  std::int64_t type_count_mismatches = 0;
  std::string first_type_count_mismatch;  // "announces 5 types, lists 6"
};

// Which of the file's observation types fill the four observables. `code` is the option
// (C1C, C1W, ... or empty for the default).
struct ObservableChoice {
  std::string requested_code;
};

struct ObservationFile {
  std::string path;
  double version = 0.0;
  std::string marker_name;        // MARKER NAME, or the start of the file name when it has none
  bool has_position = false;      // APPROX POSITION XYZ present and not zero
  Vec3 approx_position;           // m, Earth-fixed
  // ANTENNA: DELTA H/E/N: the antenna reference point above (H), east (E) and north (N) of the
  // marker, metres; zeros when absent.
  std::array<double, 3> antenna_delta{};
  double interval = 0.0;          // INTERVAL (s), 0 when absent
  std::array<std::string, 4> types;  // the observation types chosen, by Observable ("" if none)
  std::string strength_type;         // the signal strength of the code's signal ("" if none)
  std::vector<ObservationEpoch> epochs;
  std::vector<SatelliteObservation> satellites;
  ReadCounts counts;
};

// Reads the whole file at `path` (any compression the input layer recognises). Throws InputError
// naming the file and line for anything it cannot read, and when `choice.requested_code` (or, by
// default, C1C in RINEX 3 and C1 then P1 in RINEX 2) is not among the file's GPS types.
ObservationFile read_observation_file(const std::string& path, const ObservableChoice& choice);

// The RINEX 2 name of a RINEX 3 code type (C1C -> C1, C1W/C1P/C1Y -> P1, C2W/C2P/C2Y -> P2, C2C
// -> C2); empty when there is none.
std::string rinex2_name(const std::string& type);

}  // namespace dovra::merge
