// The precise-orbit table: satellite positions and clocks read from the SP3 file, tabulated at a
// fixed interval, and the loader that fills it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "orbit/time_tag.hpp"
#include "records/record_files.hpp"

namespace dovra {

constexpr std::int32_t ORBIT_MAX_EPOCHS = 192;     // rows the table can hold
constexpr std::int32_t ORBIT_MAX_SATELLITES = 32;  // columns: satellite numbers 1..32
constexpr std::int32_t ORBIT_WINDOW_SIZE = 9;      // rows of one interpolation window
constexpr double ABSENT_CLOCK_LIMIT = 999990.0;    // microseconds; a clock above it is absent
// A position with data lies farther than 0.1 m from the geocentre: within it, a cell holds no
// position (an absent entry, or a position line of zeros).
constexpr double ABSENT_POSITION_SQUARED = 0.01;  // m^2

// Satellite positions (metres, frame of the SP3 file) and clock offsets (seconds) at equally
// spaced rows. Each quantity is stored satellite by satellite: satellite s, row k (both from 1)
// is element orbit_cell(table, k, s) = (s - 1) x row_stride + (k - 1), so a window's nine rows
// are nine adjacent values. A cell that no position line with a present clock filled is zero in
// all four quantities.
struct OrbitTable {
  std::int32_t row_stride = 0;       // N, the epochs the file's header announces: rows per satellite
  std::vector<double> x, y, z;       // m, row_stride x ORBIT_MAX_SATELLITES each
  std::vector<double> clock;         // s
  // Per cell, 1 when its position lies farther than 0.1 m from the geocentre (x^2 + y^2 + z^2 >
  // 0.01 m^2), 0 for a cell without a position: kept by store_orbit_record, so that the
  // interpolation's window test reads nine bytes.
  std::vector<std::uint8_t> has_position;
  double first_time = 1.0e38;        // TimeTag of the earliest epoch line read
  double last_time = -1.0e38;        // TimeTag of the latest epoch line read
  double interval = 0.0;             // s, row spacing, a whole number of seconds
  std::int32_t last_window_row = 0;  // highest row at which a nine-row window may start
  double last_window_time = 0.0;     // TimeTag of that row
};

// The element of each quantity that holds satellite `satellite` in row `row` (both from 1).
// No checking: the caller guarantees 1 <= row <= row_stride and 1 <= satellite <= 32.
inline std::size_t orbit_cell(const OrbitTable& table, std::int32_t row, std::int32_t satellite) {
  return static_cast<std::size_t>(satellite - 1) * static_cast<std::size_t>(table.row_stride) +
         static_cast<std::size_t>(row - 1);
}

// Sizes the four quantities of `table` to `row_stride` rows of ORBIT_MAX_SATELLITES satellites,
// every cell zero, sets row_stride, and starts first_time at 1.0e38 and last_time at -1.0e38.
void reset_orbit_table(OrbitTable& table, std::int32_t row_stride);

// Writes position (x, y, z in metres) and clock (seconds) of satellite `satellite` in row `row`,
// and whether the cell has a position. No checking: the caller guarantees 1 <= row <= row_stride
// and 1 <= satellite <= 32.
void store_orbit_record(std::int32_t row, std::int32_t satellite, double x, double y, double z,
                        double clock, OrbitTable& table);

// Fills `table` from the SP3 file `file`, already open and positioned at its first line; the
// SP3 epoch times become TimeTags relative to `reference`. Header lines 1-22 give the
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
void load_orbit_table(InputFile& file, const ReferenceMjd& reference, OrbitTable& table);

}  // namespace dovra
