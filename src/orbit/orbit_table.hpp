// The precise-orbit table: satellite positions and clocks read from the SP3 file, tabulated at a
// fixed interval, and the loader that fills it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "records/record_files.hpp"

namespace dovra {

constexpr std::int32_t ORBIT_MAX_EPOCHS = 192;     // rows the table can hold
constexpr std::int32_t ORBIT_MAX_SATELLITES = 32;  // columns: satellite numbers 1..32
constexpr std::int32_t ORBIT_WINDOW_SIZE = 9;      // rows of one interpolation window
constexpr std::int32_t ORBIT_WINDOW_OFFSET = 4;    // rows before the window's middle row
constexpr double ABSENT_CLOCK_LIMIT = 999990.0;    // microseconds; a clock above it is absent

// Nine-point Lagrange denominators in node order 0..8: the product of (i - j) over the nodes
// j != i, divided by 24 (the common factor 1/24 is applied once at the end of an evaluation).
constexpr std::array<double, ORBIT_WINDOW_SIZE> LAGRANGE_DENOMINATORS = {
    1680.0, -210.0, 60.0, -30.0, 24.0, -30.0, 60.0, -210.0, 1680.0};

// Satellite positions (metres, frame of the SP3 file) and clock offsets (seconds) at equally
// spaced rows. Each quantity is stored satellite by satellite: satellite s, row k (both from 1)
// is element (s - 1) x epoch_count + (k - 1), so a window's nine rows are nine adjacent values.
// A cell that no position line with a present clock filled is zero in all four quantities.
struct OrbitTable {
  std::int32_t epoch_count = 0;      // N, the epochs the file's header announces (the row stride)
  std::vector<double> x, y, z;       // m, epoch_count x ORBIT_MAX_SATELLITES each
  std::vector<double> clock;         // s
  double first_time = 1.0e38;        // TimeTag of the earliest epoch line read
  double last_time = -1.0e38;        // TimeTag of the latest epoch line read
  double interval = 0.0;             // s, row spacing, a whole number of seconds
  std::int32_t last_window_row = 0;  // highest row at which a nine-row window may start
  double last_window_time = 0.0;     // TimeTag of that row
};

// Sizes the four quantities of `table` to `epoch_count` rows of ORBIT_MAX_SATELLITES satellites,
// every cell zero, sets epoch_count, and starts first_time at 1.0e38 and last_time at -1.0e38.
void reset_orbit_table(OrbitTable& table, std::int32_t epoch_count);

// Writes position (x, y, z in metres) and clock (seconds) of satellite `satellite` in row `row`.
// No checking: the caller guarantees 1 <= row <= epoch_count and 1 <= satellite <= 32.
void store_orbit_record(std::int32_t row, std::int32_t satellite, double x, double y, double z,
                        double clock, OrbitTable& table);

// Fills `table` from the SP3 file `file`, already open and positioned at its first line; the
// SP3 epoch times become TimeTags, so the reference MJD must be set. Header lines 1-22 give the
// epoch count N and the satellites per epoch S; then each epoch line starts a row and S position
// lines fill it (kilometres and microseconds; a clock above ABSENT_CLOCK_LIMIT leaves the cell
// as it was). The row spacing and the last window are computed from the M epoch lines actually
// read (M = N unless the file ends early).
// Ends the run:
// - stop 47394 after the console line "ephem nepoch error, nepoch= " N, for N outside 9..192;
// - stop 47395 after the console line "ephem prn error, prn= " s, for a satellite number outside
//   1..32 on a position line;
// - stop 89756 for an epoch line where a position line of the current epoch was expected;
// - stop 34589 for an epoch line dated before 1900;
// - a fatal READ error for a header or position line missing at the end of the file, a field
//   that does not read as a number, and a file that ends before nine epoch lines were read.
void load_orbit_table(InputFile& file, OrbitTable& table);

}  // namespace dovra
