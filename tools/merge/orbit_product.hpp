// An orbit table as dovra-merge holds it: GPS positions and clocks on a regular epoch grid, read
// from SP3 files (or tabulated from broadcast ephemerides), and written as the orbit.sp3 that
// dovra's orbit loader reads.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/vec3.hpp"
#include "gps_time.hpp"
#include "tools/common/atomic_output_file.hpp"

namespace dovra::merge {

constexpr int MAX_GPS_PRN = 32;
// The most epochs dovra's orbit table holds, and the fewest its nine-point interpolation needs.
constexpr std::size_t ORBIT_MAX_EPOCHS = 192;
constexpr std::size_t ORBIT_MIN_EPOCHS = 9;
// Rows kept beyond the observation span on either side when a table is cropped: the four rows of
// the nine-point window's half, and one more for the signal travel time.
constexpr std::int64_t CROP_MARGIN_ROWS = 5;

// One satellite in one epoch: columns 5-60 of its position line as the source wrote them (x, y,
// z in km, clock in microseconds, F14.6 each), so that dovra reads exactly the source's values.
struct OrbitEntry {
  bool listed = false;     // a position line of this satellite exists in this epoch
  bool usable = false;     // its position is not zero and its clock is present
  std::string text;        // 56 columns
  Vec3 position;           // m, Earth-fixed
};

struct OrbitRow {
  GpsTime time = 0;
  std::string epoch_line;  // columns 1-31 of the epoch line ("*  2021  3 19  0  0  0.00000000")
  std::array<OrbitEntry, MAX_GPS_PRN + 1> entries;  // by satellite number; entry 0 unused
  std::string file;        // where the row comes from, and its line there (for messages)
  std::int64_t line = 0;
};

struct OrbitProduct {
  std::vector<OrbitRow> rows;        // in time order, regular spacing
  std::int64_t interval = 0;         // ns, a whole number of seconds
  std::string line1_tail;            // columns 40-60 of the first header line
  std::vector<std::string> comments; // up to four comment texts for the header
  std::int64_t other_system_lines = 0;  // position lines of other systems, dropped
  std::int64_t duplicate_epochs = 0;    // epochs met twice where files join, kept once: the
                                        // row of the file given first (or met first in a file)
  std::int64_t differing_duplicates = 0;  // of those, epochs whose two rows differ
  GpsTime first_differing_duplicate = 0;
};

// Reads and joins SP3-a/c/d files: GPS position lines (`PG01` or `P  1`) only, epochs sorted by
// time, an epoch met twice (the end of one day's file and the start of the next) kept once.
// Throws InputError for an unreadable or truncated file, a table with gaps or irregular spacing,
// an interval that is not a whole number of seconds, and fewer than nine epochs.
OrbitProduct read_orbit_files(const std::vector<std::string>& paths);

// Checks the spacing of `product.rows` and sets `interval`; throws InputError (naming the file
// and line of the row where the spacing breaks) as read_orbit_files does.
void check_regular_spacing(OrbitProduct& product);

// Which rows of the product go into orbit.sp3: `count` rows from `first`, every `step`-th.
struct OrbitSelection {
  std::size_t first = 0;
  std::size_t step = 1;
  std::size_t count = 0;
};

// The whole table when it fits dovra's 192 epochs; otherwise the rows from CROP_MARGIN_ROWS
// before the observation span [obs_first, obs_last] to CROP_MARGIN_ROWS after it, and if that is
// still too long, every k-th row (the smallest k that fits, rows on multiples of k intervals of
// the day where the table has them), cropped the same way.
OrbitSelection select_orbit_rows(const OrbitProduct& product, GpsTime obs_first, GpsTime obs_last);

// The satellites that have a position line in any selected row, in increasing order.
std::vector<int> selected_satellites(const OrbitProduct& product, const OrbitSelection& selection);

// Writes the selected rows as orbit.sp3: a 22-line SP3-c header (epoch count, satellite count
// in columns 5-6, plain satellite numbers), then each epoch line with one position line per
// satellite in `satellites`, "P" and the number in columns 2-4. A satellite without a line in an
// epoch gets position 0 and the absent clock 999999.999999. Returns false on a write error
// (`out`'s error() says which).
bool write_orbit_file(tools::AtomicOutputFile& out, const OrbitProduct& product,
                      const OrbitSelection& selection, const std::vector<int>& satellites);

// The file name of `path` without its folder and without a compression suffix (.gz, .Z, .bz2),
// so that orbit.sp3 reads the same whether its source came compressed or not.
std::string source_name(const std::string& path);

// Position of satellite `prn` at time `t` by nine-point Lagrange interpolation over the table;
// false outside the table or when a row of the window has no usable entry.
bool satellite_position(const OrbitProduct& product, int prn, GpsTime t, Vec3& position);

// Whether the product gives satellite `prn` a position at `t`: `t` within the table (its first
// epoch included, although dovra, which needs the signal's transmission time inside the table,
// solves no epoch there) and the satellite usable in the nine rows around it.
bool has_orbit(const OrbitProduct& product, int prn, GpsTime t);

}  // namespace dovra::merge
