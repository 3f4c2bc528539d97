// SP3 reading and joining, the crop and thinning rules, and the orbit.sp3 writer.
#include "orbit_product.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>

#include "held_memory.hpp"
#include "input/text_source.hpp"
#include "text_fields.hpp"
#include "tools/common/text_fields.hpp"

namespace dovra::merge {

namespace {

// Turns SP3 files into one GPS orbit table on an even time grid, chooses the rows that fit a
// limited number of epochs, writes them as a new SP3 file and interpolates satellite positions
// from the table. read_orbit_files drives the reading: read_one_file appends each file's rows to a
// shared OrbitProduct, which is then sorted, freed of repeated epochs and given its interval by
// check_regular_spacing. Selection, writing and interpolation all rely on that order and interval.
// A listed entry holds its coordinates twice, as the source's text for the writer and as metres
// for the interpolation.
constexpr double ABSENT_CLOCK_LIMIT = 999990.0;  // microseconds; SP3 writes 999999.999999
// Four fields of 14 columns, 56 in all, so it can stand in for an entry's text without shifting a
// column. Read back by read_one_file, such a line is listed but not usable.
constexpr const char* ABSENT_ENTRY_TEXT =
    "      0.000000      0.000000      0.000000 999999.999999";


void read_one_file(const std::string& path, OrbitProduct& product, bool first_file) {
  TextSource source(path);
  auto fail = [&](const std::string& message) -> void {
    throw InputError(path, source.line_number(), message);
  };
  std::string line;
  // Leading empty lines occur in files fetched from some archives.
  bool has_line = source.next_line(line);
  while (has_line && trim(line).empty()) has_line = source.next_line(line);
  if (!has_line) fail("empty file: not an SP3 file");
  if (line.size() < 2 || line[0] != '#' || std::string_view("abcd").find(line[1]) == std::string_view::npos) {
    fail("not an SP3 file (line 1 does not begin with #a, #c or #d)");
  }
  const auto announced = integer_field(columns(line, 32, 7));
  if (!announced || *announced < 1) fail("unreadable number of epochs on line 1");
  // The tail comes from the first path given, even when another file holds the earliest epoch.
  if (first_file) {
    product.line1_tail = std::string(columns(line, 39, 21));
  }
  std::optional<int> satellites_per_epoch;
  // Points into product.rows, whose storage may move when a row is added, so it is set anew right
  // after each emplace_back. Null means that this file has shown no epoch line yet, whatever rows
  // earlier files left.
  OrbitRow* row = nullptr;
  int epochs = 0;
  int lines_in_epoch = 0;
  // Called when the next epoch line arrives and once after the last one, since only then is the
  // number of position lines final. It checks nothing before the first epoch or when the header
  // gave no satellite count.
  auto close_epoch = [&]() {
    if (row && satellites_per_epoch && lines_in_epoch != *satellites_per_epoch) {
      throw InputError(path, row->line,
                       "epoch has " + std::to_string(lines_in_epoch) +
                           " position lines, the header announces " +
                           std::to_string(*satellites_per_epoch));
    }
  };
  bool ended = false;
  while (source.next_line(line)) {
    if (line.empty()) continue;
    const char kind = line[0];
    // Only the first + line carries the count: later ones are kept out by the count already set,
    // and the ++ lines by their second column.
    if (kind == '+' && !satellites_per_epoch && !row && line.size() > 1 && line[1] != '+') {
      satellites_per_epoch = integer_field(columns(line, 3, 3));
      if (!satellites_per_epoch) fail("unreadable number of satellites on line 3");
    } else if (kind == '*') {
      close_epoch();
      const auto year = integer_field(columns(line, 3, 4));
      const auto month = integer_field(columns(line, 7, 3));
      const auto day = integer_field(columns(line, 10, 3));
      const auto hour = integer_field(columns(line, 13, 3));
      const auto minute = integer_field(columns(line, 16, 3));
      const auto seconds = parse_decimal_nanoseconds(columns(line, 19, 12));
      const CalendarDate date{year.value_or(0), month.value_or(0), day.value_or(0)};
      // The zeros from value_or only allow the date to be built; a missing field is still refused
      // here, before the optionals are dereferenced below.
      if (!year || !month || !day || !hour || !minute || !seconds || !is_gps_date(date)) {
        fail("unreadable epoch line");
      }
      // A row and the texts of its position lines.
      hold_memory(sizeof(OrbitRow) + 64 * MAX_GPS_PRN, path, source.line_number());
      product.rows.emplace_back();
      row = &product.rows.back();
      row->time = gps_time(date, *hour, *minute, *seconds);
      row->epoch_line = std::string(columns(line, 0, 31));
      // The writer takes columns 4-31 of this text for its first header line, so a short line is
      // padded to the full 31.
      row->epoch_line.resize(31, ' ');
      row->file = path;
      row->line = source.line_number();
      ++epochs;
      lines_in_epoch = 0;
    } else if (kind == 'P') {
      if (!row) fail("position line before the first epoch line");
      // Counted before the system is looked at, because the header's count covers all systems:
      // with 32 GPS and 24 other satellites each epoch must reach 56 lines.
      ++lines_in_epoch;
      const char system = line.size() > 1 ? line[1] : ' ';
      if (system != ' ' && system != 'G') {
        ++product.other_system_lines;
        continue;
      }
      const auto prn = integer_field(columns(line, 2, 2));
      if (!prn) fail("unreadable satellite number");
      // The number indexes `entries`, which ends at 32; numbers outside 1-32 are dropped and
      // counted with the other systems.
      if (*prn < 1 || *prn > MAX_GPS_PRN) {
        ++product.other_system_lines;
        continue;
      }
      const auto x = real_field(columns(line, 4, 14));
      const auto y = real_field(columns(line, 18, 14));
      const auto z = real_field(columns(line, 32, 14));
      const auto clock = real_field(columns(line, 46, 14));
      if (!x || !y || !z || !clock) fail("unreadable position or clock");
      OrbitEntry& entry = row->entries[static_cast<std::size_t>(*prn)];
      entry.listed = true;
      entry.text = std::string(columns(line, 4, 56));
      entry.text.resize(56, ' ');
      entry.position = Vec3{*x * 1000.0, *y * 1000.0, *z * 1000.0};
      // Three zeros mark an unknown position, so a single zero coordinate does not rule the entry
      // out. The clock limit lies a little below the absent value, so 999999.0 counts as absent
      // too.
      entry.usable = *clock <= ABSENT_CLOCK_LIMIT && (*x != 0.0 || *y != 0.0 || *z != 0.0);
    } else if (line.rfind("EOF", 0) == 0) {
      ended = true;
      break;
    }
  }
  // The text after EOF is not read, but a compressed file's checksum lies at its very end.
  source.finish();
  // Tested ahead of close_epoch, which would report the same shortage as a disagreement with the
  // header. Without an EOF line, 20 lines out of 32 mean that the file was cut off.
  if (!ended && row && satellites_per_epoch && lines_in_epoch < *satellites_per_epoch) {
    throw InputError(path, source.line_number(), "file ends inside an epoch (truncated)");
  }
  close_epoch();
  if (epochs == 0) fail("no epoch in the file");
  // Fewer epochs than announced fail even when the EOF line is there; more are accepted.
  if (epochs < *announced) {
    throw InputError(path, source.line_number(),
                     "file ends after " + std::to_string(epochs) + " of the " +
                         std::to_string(*announced) + " epochs its header announces (truncated)");
  }
}

}  // namespace

// Needs rows in time order without repeated times, as read_orbit_files leaves them, because the
// first step serves as the divisor when a break is named.
void check_regular_spacing(OrbitProduct& product) {
  const auto& rows = product.rows;
  if (rows.size() < ORBIT_MIN_EPOCHS) {
    const OrbitRow& last = rows.back();
    throw InputError(last.file, 0,
                     "orbit table of " + std::to_string(rows.size()) +
                         " epochs: dovra's interpolation needs at least 9");
  }
  const std::int64_t interval = rows[1].time - rows[0].time;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const std::int64_t step = rows[i].time - rows[i - 1].time;
    if (step != interval) {
      // With a 900 s interval, a step of 1800 s is called a gap and one of 1000 s irregular. If
      // the row missing is the second of the table, the interval is taken as 1800 s and the next
      // step of 900 s is reported as irregular.
      throw InputError(rows[i].file, rows[i].line,
                       std::string(step > interval && step % interval == 0 ? "gap" : "irregular spacing") +
                           " in the orbit table: " + calendar_text(rows[i - 1].time) + " to " +
                           calendar_text(rows[i].time) + " after a " +
                           seconds_text(interval, 0) +
                           " s interval; dovra assumes equally spaced epochs");
    }
  }
  if (interval % NANOSECONDS_PER_SECOND != 0) {
    throw InputError(rows[0].file, 0, "orbit interval is not a whole number of seconds");
  }
  product.interval = interval;
}

OrbitProduct read_orbit_files(const std::vector<std::string>& paths) {
  OrbitProduct product;
  for (std::size_t i = 0; i < paths.size(); ++i) read_one_file(paths[i], product, i == 0);
  std::stable_sort(product.rows.begin(), product.rows.end(),
                   [](const OrbitRow& a, const OrbitRow& b) { return a.time < b.time; });
  std::vector<OrbitRow> unique;
  unique.reserve(product.rows.size());
  for (OrbitRow& row : product.rows) {
    // Equal times are neighbours after the sort, so comparing with the last kept row finds every
    // repeat. Three copies of an epoch count as two duplicates.
    if (!unique.empty() && unique.back().time == row.time) {
      // The sort is stable, so the row kept is the one of the file given first.
      ++product.duplicate_epochs;
      const OrbitRow& kept = unique.back();
      bool differ = false;
      for (std::size_t prn = 1; prn <= MAX_GPS_PRN; ++prn) {
        const OrbitEntry& a = kept.entries[prn];
        const OrbitEntry& b = row.entries[prn];
        // Texts are compared, not numbers, so the same value written another way counts as a
        // difference.
        differ = differ || a.listed != b.listed || a.text != b.text;
      }
      // The increment is reached only when the rows differ, so the time stored is that of the
      // earliest differing epoch.
      if (differ && product.differing_duplicates++ == 0) {
        product.first_differing_duplicate = row.time;
      }
      continue;
    }
    unique.push_back(std::move(row));
  }
  product.rows = std::move(unique);
  check_regular_spacing(product);
  std::string names;
  for (const std::string& path : paths) {
    if (!names.empty()) names += ' ';
    names += source_name(path);
  }
  product.comments.push_back("GPS rewrite of " + names);
  return product;
}

std::string source_name(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // Each suffix is tried once, in this order, on what the one before left: a.sp3.Z.gz becomes
  // a.sp3, but a.sp3.gz.Z becomes a.sp3.gz. A name that is nothing but a suffix is kept.
  for (const char* suffix : {".gz", ".Z", ".bz2"}) {
    const std::string end(suffix);
    if (name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0) {
      name.resize(name.size() - end.size());
    }
  }
  return name;
}

OrbitSelection select_orbit_rows(const OrbitProduct& product, GpsTime obs_first,
                                 GpsTime obs_last) {
  const auto n = static_cast<std::int64_t>(product.rows.size());
  if (product.rows.size() <= ORBIT_MAX_EPOCHS) {
    return OrbitSelection{0, 1, product.rows.size()};
  }
  // Tries k = 1, 2, ... and ends at the latest when the whole thinned table fits. With 289 rows at
  // 300 s and observations over the full day, k = 1 needs all 289 rows; k = 2 leaves 288 / 2 + 1 =
  // 145, which gives first 0, step 2, count 145.
  for (std::int64_t k = 1;; ++k) {
    const std::int64_t spacing = k * product.interval;
    std::int64_t offset = 0;
    // Looks for the first row whose time of day is a multiple of the new spacing. For a table
    // starting at 00:15 with 900 s steps and k = 2 that is row 1, at 00:30. If none of the first k
    // rows qualifies, the offset stays 0.
    for (std::int64_t i = 0; i < k && i < n; ++i) {
      const GpsTime t = product.rows[static_cast<std::size_t>(i)].time;
      if ((t - day_start(mjd_of(t))) % spacing == 0) {
        offset = i;
        break;
      }
    }
    const std::int64_t thinned = (n - 1 - offset) / k + 1;
    const GpsTime base = product.rows[static_cast<std::size_t>(offset)].time;
    // Transmission times lie up to about 0.09 s before the epochs; a second covers them.
    std::int64_t low = tools::round_divide(obs_first - NANOSECONDS_PER_SECOND - base, spacing) -
                       CROP_MARGIN_ROWS;
    std::int64_t high = tools::round_divide(obs_last - base, spacing) + CROP_MARGIN_ROWS;
    // From here on `low` and `high` count thinned rows. Observations wholly outside the table
    // clamp both to the same end, and the step below widens that to nine rows.
    low = std::clamp<std::int64_t>(low, 0, thinned - 1);
    high = std::clamp<std::int64_t>(high, 0, thinned - 1);
    const auto minimum = static_cast<std::int64_t>(ORBIT_MIN_EPOCHS);
    if (high - low + 1 < minimum) {
      if (low + minimum - 1 <= thinned - 1) {
        high = low + minimum - 1;
      } else {
        // No room to grow upwards, so the window is the table's last nine rows: with 145 thinned
        // rows and low = 140 it becomes 136 to 144.
        low = std::max<std::int64_t>(0, thinned - minimum);
        high = thinned - 1;
      }
    }
    if (high - low + 1 <= static_cast<std::int64_t>(ORBIT_MAX_EPOCHS)) {
      return OrbitSelection{static_cast<std::size_t>(offset + low * k),
                            static_cast<std::size_t>(k),
                            static_cast<std::size_t>(high - low + 1)};
    }
  }
}

std::vector<int> selected_satellites(const OrbitProduct& product, const OrbitSelection& selection) {
  std::vector<int> satellites;
  for (int prn = 1; prn <= MAX_GPS_PRN; ++prn) {
    for (std::size_t i = 0; i < selection.count; ++i) {
      // Being listed is enough: a satellite whose entries are all unusable still gets its lines in
      // the output.
      if (product.rows[selection.first + i * selection.step].entries[static_cast<std::size_t>(prn)].listed) {
        satellites.push_back(prn);
        break;
      }
    }
  }
  return satellites;
}

bool write_orbit_file(tools::AtomicOutputFile& out, const OrbitProduct& product,
                      const OrbitSelection& selection, const std::vector<int>& satellites) {
  const OrbitRow& first = product.rows[selection.first];
  const std::int64_t interval = product.interval * static_cast<std::int64_t>(selection.step);
  std::string text;
  // Cuts a header line at 60 columns, then drops its trailing blanks.
  auto line = [&text](std::string content) {
    content.resize(60, ' ');
    while (!content.empty() && content.back() == ' ') content.pop_back();
    text += content;
    text += '\n';
  };
  // Line 1: version c, positions; first epoch (columns 4-31 as its epoch line has them); count.
  line(fmt::format("#cP{} {:7}", first.epoch_line.substr(3, 28), selection.count) +
       product.line1_tail);
  // Line 2: GPS week, seconds of week, interval, MJD and fraction of day of the first epoch.
  const std::int64_t mjd = mjd_of(first.time);
  const std::int64_t in_day = first.time - day_start(mjd);
  const std::int64_t since_gps_epoch = first.time;
  std::int64_t week = since_gps_epoch / (SECONDS_PER_WEEK * NANOSECONDS_PER_SECOND);
  // Division truncates towards zero, so a time before the GPS epoch needs one week less to keep
  // the seconds of week from going negative: -1 s gives week -1 and second 604799.
  if (since_gps_epoch < 0 && since_gps_epoch % (SECONDS_PER_WEEK * NANOSECONDS_PER_SECOND) != 0) {
    --week;
  }
  const std::int64_t in_week = since_gps_epoch - week * SECONDS_PER_WEEK * NANOSECONDS_PER_SECOND;
  line(fmt::format("## {:4} {:>15} {:>14} {:5} {:15.13f}", week, seconds_text(in_week, 8),
                   seconds_text(interval, 8), mjd,
                   static_cast<double>(in_day) / static_cast<double>(NANOSECONDS_PER_DAY)));
  // Lines 3-7: satellite count and numbers; 8-12: accuracy exponents (not known: 0).
  for (int l = 0; l < 5; ++l) {
    // Nine leading columns and 17 numbers of three columns fill the 60. The five lines give 85
    // slots, more than the 32 satellites possible; unused slots get 0.
    std::string ids = l == 0 ? fmt::format("+   {:2}   ", satellites.size()) : "+        ";
    for (int slot = 0; slot < 17; ++slot) {
      const std::size_t index = static_cast<std::size_t>(l * 17 + slot);
      fmt::format_to(std::back_inserter(ids), "{:3}",
                     index < satellites.size() ? satellites[index] : 0);
    }
    line(ids);
  }
  for (int l = 0; l < 5; ++l) line("++         0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0");
  line("%c G  cc GPS ccc cccc cccc cccc cccc ccccc ccccc ccccc ccccc");
  line("%c cc cc ccc ccc cccc cccc cccc cccc ccccc ccccc ccccc ccccc");
  line("%f  0.0000000  0.000000000  0.00000000000  0.000000000000000");
  line("%f  0.0000000  0.000000000  0.00000000000  0.000000000000000");
  line("%i    0    0    0    0      0      0      0      0         0");
  line("%i    0    0    0    0      0      0      0      0         0");
  std::vector<std::string> comments = product.comments;
  // Exactly four comment lines keep the header at its 22 lines: 2 + 5 + 5 + 2 + 2 + 2 + 4.
  comments.resize(4, "");
  comments[3] = "GPS only, plain satellite numbers, for dovra (dovra-merge)";
  for (const std::string& comment : comments) line("/* " + comment.substr(0, 57));
  for (std::size_t i = 0; i < selection.count; ++i) {
    const OrbitRow& row = product.rows[selection.first + i * selection.step];
    text += row.epoch_line;
    text += '\n';
    for (const int prn : satellites) {
      const OrbitEntry& entry = row.entries[static_cast<std::size_t>(prn)];
      fmt::format_to(std::back_inserter(text), "P{:3}", prn);
      // The source's text is copied unchanged, so no digit is lost by converting to metres and
      // back.
      text += entry.listed ? entry.text : ABSENT_ENTRY_TEXT;
      text += '\n';
    }
    if (text.size() > (1 << 20)) {
      if (!out.write(text)) return false;
      text.clear();
    }
  }
  text += "EOF\n";
  return out.write(text);
}

bool satellite_position(const OrbitProduct& product, int prn, GpsTime t, Vec3& position) {
  const auto n = static_cast<std::int64_t>(product.rows.size());
  // Nine rows are needed for the window, and the test also keeps the upper bound n - 9 of the
  // clamp below from going negative.
  if (n < static_cast<std::int64_t>(ORBIT_MIN_EPOCHS) || product.interval <= 0) return false;
  const GpsTime first = product.rows.front().time;
  if (t < first || t > product.rows.back().time) return false;
  const std::int64_t nearest = tools::round_divide(t - first, product.interval);
  // Centres the window on the nearest row and shifts it inwards at the table's ends. With 96 rows
  // at 900 s and t 11240 s after the first, the nearest row is 12, the window starts at row 8 and
  // xi = (11240 - 7200) / 900 = 4.49.
  const std::int64_t start = std::clamp<std::int64_t>(nearest - 4, 0, n - 9);
  const double xi = static_cast<double>(t - product.rows[static_cast<std::size_t>(start)].time) /
                    static_cast<double>(product.interval);
  double sum[3] = {0.0, 0.0, 0.0};
  for (int i = 0; i < 9; ++i) {
    const OrbitEntry& entry =
        product.rows[static_cast<std::size_t>(start + i)].entries[static_cast<std::size_t>(prn)];
    // One unusable row refuses the whole window, even when t falls exactly on a usable row;
    // `position` is then left untouched.
    if (!entry.usable) return false;
    // Lagrange basis polynomial of node i at xi.
    double weight = 1.0;
    for (int j = 0; j < 9; ++j) {
      if (j != i) weight *= (xi - j) / (i - j);
    }
    sum[0] += weight * entry.position.x;
    sum[1] += weight * entry.position.y;
    sum[2] += weight * entry.position.z;
  }
  position = Vec3{sum[0], sum[1], sum[2]};
  return true;
}

// Runs the full interpolation and drops the result, so its answer cannot disagree with
// satellite_position.
bool has_orbit(const OrbitProduct& product, int prn, GpsTime t) {
  Vec3 position;
  return satellite_position(product, prn, t, position);
}

}  // namespace dovra::merge
