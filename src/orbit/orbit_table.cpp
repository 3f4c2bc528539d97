// Loading the SP3 precise-orbit file into the orbit table.
#include "orbit/orbit_table.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <string_view>

#include "orbit/time_tag.hpp"
#include "records/free_writer.hpp"
#include "records/record_layout.hpp"
#include "records/record_reader.hpp"
#include "records/real_to_integer.hpp"
#include "ending/run_end.hpp"

namespace dovra {
namespace {

constexpr std::int32_t HEADER_LINES = 22;
constexpr std::size_t BODY_LINE_LENGTH = 60;  // columns of a body line that are looked at

// 3X, I4, 4I3, F12.8, I8, 7X, A14: date and time of the first epoch, N, a text.
constexpr FieldSpec FIRST_HEADER_FIELDS[] = {
    skip_columns(3),  integer_field(4), integer_field(3, 4), real_field(12, 8),
    integer_field(8), skip_columns(7),  text_field(14)};
// A60: a header line that is read and discarded.
constexpr FieldSpec TEXT_LINE_FIELDS[] = {text_field(60)};
// 4X, I2: the satellites per epoch.
constexpr FieldSpec SATELLITE_COUNT_FIELDS[] = {skip_columns(4), integer_field(2)};
// 3X, I4, 4I3, F12.8: an epoch line's date and time.
constexpr FieldSpec EPOCH_LINE_FIELDS[] = {skip_columns(3), integer_field(4), integer_field(3, 4),
                                           real_field(12, 8)};
// 1X, I3, 4F14.6: satellite number, x, y, z (km), clock (microseconds).
constexpr FieldSpec POSITION_LINE_FIELDS[] = {skip_columns(1), integer_field(3),
                                              real_field(14, 6, 4)};

constexpr RecordLayout FIRST_HEADER_LAYOUT{FIRST_HEADER_FIELDS};
constexpr RecordLayout TEXT_LINE_LAYOUT{TEXT_LINE_FIELDS};
constexpr RecordLayout SATELLITE_COUNT_LAYOUT{SATELLITE_COUNT_FIELDS};
constexpr RecordLayout EPOCH_LINE_LAYOUT{EPOCH_LINE_FIELDS};
constexpr RecordLayout POSITION_LINE_LAYOUT{POSITION_LINE_FIELDS};

// A body line as the loader sees it: its first 60 characters, blank-padded.
struct BodyLine {
  std::array<char, BODY_LINE_LENGTH> text;

  explicit BodyLine(std::string_view record) {
    text.fill(' ');
    std::copy_n(record.begin(), std::min(record.size(), text.size()), text.begin());
  }
  std::string_view view() const { return {text.data(), text.size()}; }
  char marker() const { return text[0]; }
};

// True when the satellite field of a position line starts with a system letter (SP3-c and
// later: G01, R05, E12), which the table's plain satellite numbers cannot take.
bool has_system_letter(const BodyLine& line) {
  const char c = line.text[1];
  return c >= 'A' && c <= 'Z';
}

// Reads header lines 1 to 22; returns N in `epoch_count` and S in `satellites_per_epoch`.
void read_header(InputFile& file, std::int32_t& epoch_count, std::int32_t& satellites_per_epoch) {
  std::int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0;
  double seconds = 0.0;
  std::array<char, 14> first_text{};
  std::array<char, 60> discarded{};
  read_fixed_record(
      file, FIRST_HEADER_LAYOUT,
      {&year, &month, &day, &hour, &minute, &seconds, &epoch_count, std::span<char>(first_text)});
  if (epoch_count < ORBIT_WINDOW_SIZE || epoch_count > ORBIT_MAX_EPOCHS) {
    write_free_record_to_console({"ephem nepoch error, nepoch= ", epoch_count});
    stop_with_code(StopCode::ORBIT_EPOCH_COUNT);
  }
  read_fixed_record(file, TEXT_LINE_LAYOUT, {std::span<char>(discarded)});
  read_fixed_record(file, SATELLITE_COUNT_LAYOUT, {&satellites_per_epoch});
  for (std::int32_t line = 4; line <= HEADER_LINES; ++line) {
    read_fixed_record(file, TEXT_LINE_LAYOUT, {std::span<char>(discarded)});
  }
}

// Reads the S position lines of the epoch in `row`, skipping lines that are neither position nor
// epoch lines.
void read_epoch_positions(InputFile& file, std::int32_t row, std::int32_t satellites_per_epoch,
                          OrbitTable& table) {
  std::int32_t found = 0;
  while (found < satellites_per_epoch) {
    std::string_view record;
    if (!file.next_record(record)) {
      fatal_record_error(FileOperation::READ, file.name(), RecordErrorCode::END_OF_FILE,
                         "end of file");
    }
    BodyLine line(record);
    if (line.marker() == '*') stop_with_code(StopCode::ORBIT_EARLY_EPOCH_LINE);
    if (line.marker() != 'P' && line.marker() != 'p') continue;
    ++found;
    if (has_system_letter(line)) {
      fatal_record_error(FileOperation::READ, file.name(), RecordErrorCode::INVALID_FIELD,
                         "satellite field with a system letter (as in PG01): the table takes "
                         "plain GPS numbers; dovra-merge --orbit converts the file");
    }
    std::int32_t satellite = 0;
    double x = 0.0, y = 0.0, z = 0.0, clock = 0.0;
    decode_fixed_record(line.view(), POSITION_LINE_LAYOUT, {&satellite, &x, &y, &z, &clock}, file);
    if (satellite < 1 || satellite > ORBIT_MAX_SATELLITES) {
      write_free_record_to_console({"ephem prn error, prn= ", satellite});
      stop_with_code(StopCode::ORBIT_SATELLITE_NUMBER);
    }
    // The SP3 file writes 999999.999999 for an absent clock; the cell then keeps what it held,
    // its position included.
    if (clock > ABSENT_CLOCK_LIMIT) continue;
    store_orbit_record(row, satellite, x * 1000.0, y * 1000.0, z * 1000.0, clock * 1e-6, table);
  }
}

// Whether (x, y, z) (m) lies farther than 0.1 m from the geocentre: x^2 + y^2 + z^2 > 0.01 m^2.
// A coordinate beyond 1 m decides it without being squared (its square alone exceeds the bound),
// so that no position the file can hold overflows here; below, the sum is formed as written.
bool lies_off_geocentre(double x, double y, double z) {
  if (std::fabs(x) > 1.0 || std::fabs(y) > 1.0 || std::fabs(z) > 1.0) return true;
  return !(x * x + y * y + z * z <= ABSENT_POSITION_SQUARED);
}

// The row spacing and the last window from the `epochs_read` epoch lines (at least nine).
void finish_table(std::int32_t epochs_read, OrbitTable& table) {
  table.interval = static_cast<double>(round_to_nearest((table.last_time - table.first_time) /
                                                        static_cast<double>(epochs_read - 1)));
  table.last_window_row = epochs_read - (ORBIT_WINDOW_SIZE - 1);
  table.last_window_time =
      table.first_time + static_cast<double>(epochs_read - ORBIT_WINDOW_SIZE) * table.interval;
}

}  // namespace

void reset_orbit_table(OrbitTable& table, std::int32_t row_stride) {
  std::size_t cells =
      static_cast<std::size_t>(row_stride) * static_cast<std::size_t>(ORBIT_MAX_SATELLITES);
  table.row_stride = row_stride;
  table.x.assign(cells, 0.0);
  table.y.assign(cells, 0.0);
  table.z.assign(cells, 0.0);
  table.clock.assign(cells, 0.0);
  table.has_position.assign(cells, 0);
  table.first_time = 1.0e38;
  table.last_time = -1.0e38;
}

void store_orbit_record(std::int32_t row, std::int32_t satellite, double x, double y, double z,
                        double clock, OrbitTable& table) {
  std::size_t cell = orbit_cell(table, row, satellite);
  table.x[cell] = x;
  table.y[cell] = y;
  table.z[cell] = z;
  table.clock[cell] = clock;
  table.has_position[cell] = lies_off_geocentre(x, y, z) ? 1 : 0;
}

void load_orbit_table(InputFile& file, const ReferenceMjd& reference, OrbitTable& table) {
  std::int32_t epoch_count = 0;
  std::int32_t satellites_per_epoch = 0;
  read_header(file, epoch_count, satellites_per_epoch);
  reset_orbit_table(table, epoch_count);

  std::int32_t epochs_read = 0;
  std::string_view record;
  while (epochs_read < epoch_count && file.next_record(record)) {
    BodyLine line(record);
    if (line.marker() != '*') continue;
    std::int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double seconds = 0.0;
    decode_fixed_record(line.view(), EPOCH_LINE_LAYOUT,
                        {&year, &month, &day, &hour, &minute, &seconds}, file);
    TimeTag t = time_tag_from_calendar(reference, year, month, day, hour, minute, seconds);
    ++epochs_read;
    if (t < table.first_time) table.first_time = t;
    if (t > table.last_time) table.last_time = t;
    read_epoch_positions(file, epochs_read, satellites_per_epoch, table);
  }

  // Row times are first_time + (k - 1) x interval for the rows the file actually holds, so a
  // file that ends early is spaced by the epochs it holds, not by the header's count. Without
  // nine rows no interpolation window exists.
  if (epochs_read < ORBIT_WINDOW_SIZE) {
    fatal_record_error(FileOperation::READ, file.name(), RecordErrorCode::TOO_FEW_ORBIT_EPOCHS,
                       "the orbit file ends before nine epochs");
  }
  finish_table(epochs_read, table);
}

}  // namespace dovra
