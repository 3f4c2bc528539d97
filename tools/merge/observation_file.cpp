// Reading RINEX observation files: header, epoch records of both layouts, event records.
#include "observation_file.hpp"

#include <algorithm>
#include <bitset>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "held_memory.hpp"
#include "input/text_source.hpp"
#include "text_fields.hpp"

namespace dovra::merge {

namespace {

// Turns a RINEX observation file of version 2, 3 or 4 into an ObservationFile with its GPS
// records: a code, its phase, the second frequency's pair and a signal strength. A Reader goes
// through the text once. read_header gathers the type list and choose_types turns the wanted
// observables into positions in it; read_epochs then passes each record to the reader for its
// layout, which calls store. The header must come first, as it decides how later lines are cut.
// Satellites of all epochs share one vector, in which each epoch marks its range. Unreadable
// records raise InputError.
std::string label_of(const std::string& line) { return std::string(trim(columns(line, 60, 20))); }

// An F14.3 observation field as thousandths: ABSENT when blank or zero (the file's two ways of
// writing "no observation"); nothing when the text is not a number with at most three decimals.
std::optional<Thousandths> observation_field(std::string_view text) {
  // The digits go straight into an integer, without floating point, so the result is exact:
  // "23629347.915" becomes 23629347915.
  text = trim(text);
  if (text.empty()) return ABSENT;
  bool negative = false;
  if (text.front() == '-' || text.front() == '+') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::int64_t value = 0;
  int decimals = -1;
  bool digits = false;
  for (const char c : text) {
    // decimals is -1 until the point is met. A second point fails this test and ends in the last
    // branch, which rejects the text.
    if (c == '.' && decimals < 0) {
      decimals = 0;
    } else if (c >= '0' && c <= '9') {
      // Testing before the multiplication keeps value near 10^15 at most, and the padding below
      // can then bring it to about 10^18, still within 64 bits. A fourth decimal is refused even
      // if it is a zero.
      if (decimals >= 3 || value > 100000000000000LL) return std::nullopt;
      value = value * 10 + (c - '0');
      digits = true;
      if (decimals >= 0) ++decimals;
    } else {
      return std::nullopt;
    }
  }
  // A lone sign or point gets this far without a digit and is not a number.
  if (!digits) return std::nullopt;
  // Fills up to three decimals: "12.5" arrives as 125 with one decimal and becomes 12500. Without
  // a point all three zeros are added.
  for (int d = std::max(decimals, 0); d < 3; ++d) value *= 10;
  if (value == 0) return ABSENT;
  return negative ? -value : value;
}

class Reader {
 public:
  Reader(const std::string& path, const ObservableChoice& choice)
      : source_(path), choice_(choice) {
    file_.path = path;
  }

  ObservationFile read() {
    read_header();
    read_epochs();
    source_.finish();
    // The result is moved out, so a Reader serves for one read().
    return std::move(file_);
  }

 private:
  // Reports the line read last. Errors that belong to another line, or to no single line, throw
  // InputError directly.
  [[noreturn]] void fail(const std::string& message) const {
    throw InputError(source_.path(), source_.line_number(), message);
  }

  bool next(std::string& line) { return source_.next_line(line); }

  // For lines a record has already promised: the end of the file is an error here, while next()
  // alone lets the caller treat it as a normal end.
  void require_next(std::string& line, const char* what) {
    if (!next(line)) fail(std::string("file ends inside ") + what);
  }

  void read_header() {
    std::string line;
    if (!next(line)) fail("empty file: not a RINEX observation file");
    if (label_of(line) != "RINEX VERSION / TYPE") {
      fail("not a RINEX file (no RINEX VERSION / TYPE on line 1)");
    }
    const auto version = real_field(columns(line, 0, 9));
    if (!version || *version < 2.0 || *version >= 5.0) fail("unsupported RINEX version");
    file_.version = *version;
    // Version 4 files take the same path as version 3.
    rinex3_ = file_.version >= 3.0;
    const char type = line.size() > 20 ? line[20] : ' ';
    if (type != 'O') fail("not a RINEX observation file (type '" + std::string(1, type) + "')");
    // Column 41 holds the file's satellite system, and a blank counts as GPS. RINEX 2 satellite
    // entries without a letter of their own fall back on it.
    file_system_ = line.size() > 40 && line[40] != ' ' ? line[40] : 'G';
    bool ended = false;
    while (next(line)) {
      const std::string label = label_of(line);
      if (label == "END OF HEADER") {
        // A type list is closed by the start of the next one or, for the last, by the end of the
        // header; without this call its count would go unchecked.
        finish_type_list();
        ended = true;
        break;
      }
      header_line(line, label);
    }
    if (!ended) fail("file ends inside the header (no END OF HEADER)");
    // Without a marker name the first four characters of the file name stand in, in capitals:
    // "site0010.22o" gives "SITE".
    if (file_.marker_name.empty()) {
      std::string base = source_.path();
      const std::size_t slash = base.find_last_of('/');
      if (slash != std::string::npos) base = base.substr(slash + 1);
      // toupper is undefined for negative values, which a plain char may hold, hence the cast to
      // unsigned char.
      for (char& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      file_.marker_name = base.substr(0, 4);
    }
    // The name ends up exactly four characters long, with blanks added to a shorter one.
    file_.marker_name.resize(4, ' ');
    // Done after the whole header, because a type list may run over several lines.
    choose_types();
  }

  // The three numbers of a header line; read by blanks rather than by column, since some
  // writers shift them.
  std::array<double, 3> three_numbers(const std::string& line, const std::string& label) {
    std::array<double, 3> values{};
    std::string_view rest = columns(line, 0, 60);
    for (double& value : values) {
      rest = trim(rest);
      // The last number may have no blank after it; find then gives npos, and min cuts at the end
      // of the text.
      const std::size_t blank = std::min(rest.find(' '), rest.size());
      const auto number = real_field(rest.substr(0, blank));
      // blank is 0 when nothing is left to read, so a line with fewer than three numbers fails
      // here.
      if (!number || blank == 0) fail("unreadable " + label);
      value = *number;
      rest.remove_prefix(blank);
    }
    return values;
  }

  // Also called by skip_event for header lines inside the data. Labels not listed here are
  // ignored, and a later line replaces the values of an earlier one.
  void header_line(const std::string& line, const std::string& label) {
    if (label == "MARKER NAME") {
      file_.marker_name = std::string(trim(columns(line, 0, 60)).substr(0, 4));
    } else if (label == "APPROX POSITION XYZ") {
      const std::array<double, 3> values = three_numbers(line, label);
      file_.approx_position = Vec3{values[0], values[1], values[2]};
      // Three zeros count as no position given.
      file_.has_position = values[0] != 0.0 || values[1] != 0.0 || values[2] != 0.0;
    } else if (label == "ANTENNA: DELTA H/E/N") {
      file_.antenna_delta = three_numbers(line, label);
    } else if (label == "INTERVAL") {
      const auto interval = real_field(columns(line, 0, 10));
      // An unreadable interval, or one that is not positive, is passed over without an error and
      // leaves the earlier value in place.
      if (interval && *interval > 0.0) file_.interval = *interval;
    } else if (label == "TIME OF FIRST OBS") {
      // Columns 49-51; some writers put it a column or two to either side.
      time_system_ = std::string(trim(columns(line, 44, 16)).substr(0, 3));
    } else if (label == "# / TYPES OF OBSERV" && !rinex3_) {
      // A count starts a new list, which first closes the one before. A line without a count
      // continues the current list and adds to its types.
      if (const auto count = integer_field(columns(line, 0, 6))) {
        finish_type_list();
        types_.clear();
        pending_types_ = *count;
        announced_types_ = *count;
        listed_types_ = 0;
        in_type_list_ = true;
      }
      for (int j = 0; j < 9; ++j) {
        const std::string_view type = trim(columns(line, 6 + 6 * static_cast<std::size_t>(j), 6));
        if (type.empty()) continue;
        ++listed_types_;
        // Names beyond the announced count are counted but not stored: a count of 5 followed by 6
        // names keeps 5 and is reported as a mismatch.
        if (pending_types_ == 0) continue;
        types_.emplace_back(type);
        --pending_types_;
      }
    } else if (label == "SYS / # / OBS TYPES" && rinex3_) {
      // A letter in column 1 begins the list of another system; continuation lines have a blank
      // there and belong to types_system_.
      if (!line.empty() && line[0] != ' ') {
        finish_type_list();
        types_system_ = line[0];
        const auto count = integer_field(columns(line, 3, 3));
        if (!count || *count < 0) fail("unreadable SYS / # / OBS TYPES count");
        pending_types_ = *count;
        // Only a GPS list replaces types_. The lists of other systems are walked through for their
        // counts and leave the GPS types alone.
        if (types_system_ == 'G') types_.clear();
        announced_types_ = *count;
        listed_types_ = 0;
        in_type_list_ = types_system_ == 'G';
      }
      for (int j = 0; j < 13; ++j) {
        const std::string_view type = trim(columns(line, 6 + 4 * static_cast<std::size_t>(j), 4));
        if (type.empty()) continue;
        ++listed_types_;
        if (pending_types_ == 0) continue;
        if (types_system_ == 'G') types_.emplace_back(type);
        --pending_types_;
      }
    }
  }

  // At the end of a GPS observation-type list: its count against the types it lists.
  void finish_type_list() {
    // in_type_list_ is set for GPS lists only and cleared below, so other systems are not checked
    // and no list is counted twice.
    if (in_type_list_ && listed_types_ != announced_types_) {
      // The increment comes after the comparison, so the text is written for the first mismatch
      // and kept from then on.
      if (file_.counts.type_count_mismatches++ == 0) {
        file_.counts.first_type_count_mismatch = "announces " + std::to_string(announced_types_) +
                                                 " types, lists " + std::to_string(listed_types_);
      }
    }
    in_type_list_ = false;
  }

  int index_of(const std::string& type) const {
    const auto found = std::find(types_.begin(), types_.end(), type);
    return found == types_.end() ? -1 : static_cast<int>(found - types_.begin());
  }

  int first_starting(const std::string& prefix) const {
    for (std::size_t i = 0; i < types_.size(); ++i) {
      // rfind from position 0 matches at the start of the name only.
      if (types_[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
    }
    return -1;
  }

  // Runs after the header and again whenever an event changes the types, so each slot is set anew
  // and nothing remains from the earlier list. Only the code is required; any other observable not
  // found keeps -1 and is stored as ABSENT.
  void choose_types() {
    std::string code = choice_.requested_code;
    if (rinex3_) {
      // The option may use RINEX 2 names, which are turned into this version's: C1 becomes C1C and
      // P1 becomes C1W.
      if (code == "C1") code = "C1C";
      if (code == "P1") code = "C1W";
      if (code.empty()) code = "C1C";
      slot_[CODE] = index_of(code);
      // The phase tracked with the code is preferred, L1W for C1W; failing that, the first L1
      // phase listed is taken.
      slot_[PHASE_1] = index_of("L" + code.substr(1));
      if (slot_[PHASE_1] < 0) slot_[PHASE_1] = first_starting("L1");
      // The order is the preference: the first candidate in the file wins, whatever its place in
      // the file's own list.
      for (const char* candidate : {"C2W", "C2P", "C2Y", "C2D", "C2X", "C2L", "C2S", "C2C"}) {
        slot_[CODE_2] = index_of(candidate);
        if (slot_[CODE_2] >= 0) break;
      }
      slot_[PHASE_2] =
          slot_[CODE_2] >= 0 ? index_of("L2" + types_[static_cast<std::size_t>(slot_[CODE_2])].substr(2)) : -1;
      // Reached with -1 both when there is no second code and when that code has no phase of its
      // own signal.
      if (slot_[PHASE_2] < 0) slot_[PHASE_2] = first_starting("L2");
      // There is no fallback here: another signal's strength would not describe the code in use.
      strength_slot_ = index_of("S" + code.substr(1));
    } else {
      if (code.size() == 3) {
        // Three characters mean a RINEX 3 name, which is translated for this file: C1W is looked
        // up as P1.
        const std::string mapped = rinex2_name(code);
        if (mapped.empty()) fail("observation type " + code + " has no RINEX 2 name");
        code = mapped;
      }
      // Without a request C1 is preferred. If neither is listed, P1 is the name the error below
      // reports.
      if (code.empty()) code = index_of("C1") >= 0 ? "C1" : "P1";
      slot_[CODE] = index_of(code);
      slot_[PHASE_1] = index_of("L1");
      slot_[CODE_2] = index_of("P2") >= 0 ? index_of("P2") : index_of("C2");
      slot_[PHASE_2] = index_of("L2");
      strength_slot_ = index_of("S1");
    }
    if (types_.empty()) fail("no GPS observation types in the header");
    if (slot_[CODE] < 0) {
      std::string list;
      for (const std::string& type : types_) list += (list.empty() ? "" : " ") + type;
      // The type looked for is named as this file's version writes it (C1W for --code P1 in
      // RINEX 3), with the option's own name beside it where they differ.
      const std::string& requested = choice_.requested_code;
      const std::string asked =
          requested.empty() || requested == code ? "" : " (--code " + requested + ")";
      throw InputError(source_.path(), 0,
                       "no GPS observation type " + code + asked + " in the header (types: " +
                           list + ")");
    }
    for (int q = 0; q < 4; ++q) {
      file_.types[static_cast<std::size_t>(q)] =
          slot_[q] >= 0 ? types_[static_cast<std::size_t>(slot_[q])] : "";
    }
    file_.strength_type = strength_slot_ >= 0 ? types_[static_cast<std::size_t>(strength_slot_)] : "";
  }

  // The epoch time of an epoch record; nothing when its fields are not a date and time.
  std::optional<GpsTime> epoch_time(const std::string& line) const {
    std::optional<int> year, month, day, hour, minute;
    std::optional<std::int64_t> seconds;
    if (rinex3_) {
      year = integer_field(columns(line, 2, 4));
      month = integer_field(columns(line, 6, 3));
      day = integer_field(columns(line, 9, 3));
      hour = integer_field(columns(line, 12, 3));
      minute = integer_field(columns(line, 15, 3));
      seconds = parse_decimal_nanoseconds(columns(line, 18, 11));
    } else {
      year = integer_field(columns(line, 0, 3));
      month = integer_field(columns(line, 3, 3));
      day = integer_field(columns(line, 6, 3));
      hour = integer_field(columns(line, 9, 3));
      minute = integer_field(columns(line, 12, 3));
      seconds = parse_decimal_nanoseconds(columns(line, 15, 11));
      // Two-digit years from 80 to 99 belong to the 1900s and those from 0 to 79 to the 2000s: 99
      // is 1999 and 22 is 2022.
      if (year && *year >= 0 && *year < 100) *year += *year >= 80 ? 1900 : 2000;
    }
    if (!year || !month || !day || !hour || !minute || !seconds) return std::nullopt;
    const CalendarDate date{*year, *month, *day};
    if (!is_gps_date(date) || *hour < 0 || *hour > 23 || *minute < 0 || *minute > 59 ||
        *seconds < 0 || *seconds > 61 * NANOSECONDS_PER_SECOND) {
      return std::nullopt;
    }
    return gps_time(date, *hour, *minute, *seconds);
  }

  // Lines of one satellite's observations (RINEX 2: five values a line).
  int lines_per_satellite() const {
    // Rounds up: 5 types take one line, 6 take two. Even an empty list gives one line.
    return std::max(1, (static_cast<int>(types_.size()) + 4) / 5);
  }

  // The satellite's values from `data` (its data lines, 80 columns each in RINEX 2, joined);
  // `first_line` is the file line of the first of them, for messages.
  void store(int prn, const std::string& data, std::size_t first_column, std::int64_t first_line) {
    SatelliteObservation observation;
    observation.prn = prn;
    for (int q = 0; q < 4; ++q) {
      observation.values[static_cast<std::size_t>(q)] = ABSENT;
      if (slot_[q] < 0) continue;
      // Each observable takes 16 columns, 14 for the value and two for its flags. In RINEX 3,
      // where the values start at column 3, slot 2 is read from column 35.
      const auto value = observation_field(
          columns(data, first_column + 16 * static_cast<std::size_t>(slot_[q]), 14));
      if (!value) {
        // RINEX 2 spreads the values over several lines, five to each: slot 7 is on the second, so
        // 7 / 5 = 1 is added to first_line.
        const std::int64_t line = first_line + (rinex3_ ? 0 : slot_[q] / 5);
        throw InputError(source_.path(), line,
                         "unreadable observation value for satellite " + std::to_string(prn));
      }
      observation.values[static_cast<std::size_t>(q)] = *value;
    }
    // The LLI digit follows each phase's F14.3 value; bit 0 is the loss of lock.
    const auto lost = [&](int slot) {
      // A phase the file does not have cannot report a loss of lock.
      if (slot < 0) return false;
      const std::string_view lli = columns(data, first_column + 16 * static_cast<std::size_t>(slot) + 14, 1);
      return !lli.empty() && lli[0] >= '0' && lli[0] <= '9' && ((lli[0] - '0') & 1) != 0;
    };
    if (lost(slot_[PHASE_1])) observation.loss_of_lock |= LOSS_OF_LOCK_1;
    if (lost(slot_[PHASE_2])) observation.loss_of_lock |= LOSS_OF_LOCK_2;
    if (strength_slot_ >= 0) {
      const auto strength = observation_field(
          columns(data, first_column + 16 * static_cast<std::size_t>(strength_slot_), 14));
      // Unlike the values above, an unreadable strength is not an error and the record just goes
      // without one. The range test comes before the cast to 32 bits; 45.250 is kept as 45250.
      if (strength && *strength != ABSENT && *strength > INT32_MIN && *strength <= INT32_MAX) {
        observation.strength = static_cast<std::int32_t>(*strength);
      }
    }
    hold_memory(sizeof observation, source_.path(), first_line);
    // in_epoch_ has 100 places, so the number must be checked before it is used as an index. A
    // repeated satellite is counted and still stored.
    if (prn >= 0 && prn < 100) {
      if (in_epoch_[static_cast<std::size_t>(prn)]) ++file_.counts.repeated_satellites;
      in_epoch_[static_cast<std::size_t>(prn)] = true;
    }
    file_.satellites.push_back(observation);
  }

  // Skips the records of an event (their header lines may change the observation types).
  void skip_event(int records, bool header_lines) {
    std::string line;
    // The lines of an event must all be read, even if nothing in them is used, so that the next
    // line is an epoch record again.
    for (int i = 0; i < records; ++i) {
      require_next(line, "an event record");
      if (header_lines) {
        const std::string label = label_of(line);
        if (label == "# / TYPES OF OBSERV" || label == "SYS / # / OBS TYPES") {
          header_line(line, label);
          // A list can run over several lines; choosing before all announced types are in would
          // search half a list.
          if (pending_types_ == 0) choose_types();
        } else if (label == "INTERVAL") {
          header_line(line, label);
        }
      }
    }
    ++file_.counts.event_records;
  }

  void read_epochs() {
    std::string line;
    while (next(line)) {
      if (trim(line).empty()) continue;
      if (rinex3_) {
        read_epoch_3(line);
      } else {
        read_epoch_2(line);
      }
    }
    // A file that does not name a time system is taken as GPS time. Another system is an error
    // only if GPS satellites were stored.
    if (!time_system_.empty() && time_system_ != "GPS" && !file_.satellites.empty()) {
      throw InputError(source_.path(), 0,
                       "time system " + time_system_ + ": only GPS time is supported");
    }
  }

  // The count fills the three columns after the flag, in both layouts. Flags 0 and 1 are
  // observations, 2 to 5 events and 6 cycle slips; a blank flag means 0.
  std::pair<int, int> flag_and_count(const std::string& line, std::size_t flag_column) {
    const char flag_char = flag_column < line.size() ? line[flag_column] : ' ';
    if (flag_char != ' ' && (flag_char < '0' || flag_char > '9')) fail("unreadable epoch flag");
    const int flag = flag_char == ' ' ? 0 : flag_char - '0';
    if (flag > 6) fail("epoch flag " + std::to_string(flag) + " is not a RINEX flag");
    const auto count = integer_field(columns(line, flag_column + 1, 3));
    if (!count || *count < 0) fail("unreadable number of satellites or records");
    return {flag, *count};
  }

  // The line is a copy because the continuation and data lines are read into it.
  void read_epoch_2(std::string line) {
    const auto [flag, count] = flag_and_count(line, 28);
    // Handled before the time is read, since an event may leave its date blank.
    if (flag >= 2 && flag <= 5) {
      skip_event(count, flag == 4);
      return;
    }
    const auto time = epoch_time(line);
    if (!time) fail("unreadable epoch record");
    // Satellite list: twelve to a line, continued on the following lines.
    std::vector<std::pair<char, int>> list;
    for (int k = 0; k < count; ++k) {
      // Satellite 13 (k = 12) is the first on the next line, where the columns start again at 32.
      if (k > 0 && k % 12 == 0) require_next(line, "an epoch's satellite list");
      const std::string_view id = columns(line, 32 + 3 * static_cast<std::size_t>(k % 12), 3);
      const char system = id.empty() || id[0] == ' ' ? file_system_ : id[0];
      const auto prn = integer_field(id.size() > 1 ? id.substr(1) : std::string_view{});
      if (!prn) fail("unreadable satellite in the epoch's satellite list");
      // M marks a mixed file, not a satellite system, so an entry that inherits it counts as GPS.
      list.emplace_back(system == 'M' ? 'G' : system, *prn);
    }
    if (flag == 6) {
      // Cycle-slip records are laid out like observations and have to be read past to reach the
      // next epoch.
      for (int k = 0; k < count * lines_per_satellite(); ++k) require_next(line, "an epoch");
      ++file_.counts.cycle_slip_records;
      return;
    }
    ObservationEpoch epoch;
    epoch.time = *time;
    // The range begins at the current end of the shared vector, and the count is the growth since:
    // from 40 to 48 satellites gives 8. Satellites of other systems are not stored and so are not
    // counted.
    epoch.first = static_cast<std::uint32_t>(file_.satellites.size());
    in_epoch_.reset();
    for (const auto& [system, prn] : list) {
      std::string data;
      // The satellite's first line has not been read yet, hence the + 1.
      const std::int64_t first_line = source_.line_number() + 1;
      // The lines are read before the system is looked at, because skipped satellites take up
      // lines too.
      for (int l = 0; l < lines_per_satellite(); ++l) {
        require_next(line, "an epoch's observations");
        // Trailing blanks may be missing from a line; without the padding the values of the
        // following lines would move to the left in data.
        line.resize(80, ' ');
        data += line.substr(0, 80);
      }
      if (system != 'G') {
        ++file_.counts.other_system_lines;
        continue;
      }
      // Five 16-column values a line, each line padded to 80 columns: value k is at 16 k.
      store(prn, data, 0, first_line);
    }
    epoch.count = static_cast<std::uint32_t>(file_.satellites.size()) - epoch.first;
    hold_memory(sizeof epoch, source_.path(), source_.line_number());
    file_.epochs.push_back(epoch);
  }

  void read_epoch_3(std::string line) {
    if (line[0] != '>') fail("expected an epoch record beginning with '>'");
    const auto [flag, count] = flag_and_count(line, 31);
    if (flag >= 2 && flag <= 5) {
      skip_event(count, flag == 4);
      return;
    }
    const auto time = epoch_time(line);
    if (!time) fail("unreadable epoch record");
    if (flag == 6) {
      for (int k = 0; k < count; ++k) require_next(line, "an epoch");
      ++file_.counts.cycle_slip_records;
      return;
    }
    ObservationEpoch epoch;
    epoch.time = *time;
    epoch.first = static_cast<std::uint32_t>(file_.satellites.size());
    in_epoch_.reset();
    for (int k = 0; k < count; ++k) {
      require_next(line, "an epoch's observations");
      // An epoch record here means fewer satellites than announced. Failing keeps the next epoch
      // from being read as observations.
      if (!line.empty() && line[0] == '>') fail("epoch record met before the epoch's satellites");
      // Other systems are counted and skipped unread, but a blank where the system letter belongs
      // is an error.
      if (line.empty() || line[0] != 'G') {
        if (line.empty() || line[0] == ' ') fail("observation record without a satellite");
        ++file_.counts.other_system_lines;
        continue;
      }
      const auto prn = integer_field(columns(line, 1, 2));
      if (!prn) fail("unreadable satellite number");
      // The values begin after the three characters of the satellite's name, such as "G05".
      store(*prn, line, 3, source_.line_number());
    }
    epoch.count = static_cast<std::uint32_t>(file_.satellites.size()) - epoch.first;
    hold_memory(sizeof epoch, source_.path(), source_.line_number());
    file_.epochs.push_back(epoch);
  }

  TextSource source_;
  ObservableChoice choice_;
  ObservationFile file_;
  bool rinex3_ = false;
  char file_system_ = 'G';
  // System letter of the RINEX 3 list being read, kept for its continuation lines, which do not
  // repeat it.
  char types_system_ = ' ';
  // Names the current list may still add. At 0 further names are not stored, and skip_event takes
  // the list as complete.
  int pending_types_ = 0;
  std::string time_system_;
  std::vector<std::string> types_;  // GPS observation types in file order
  // Positions in types_ of CODE, PHASE_1, CODE_2 and PHASE_2; -1 where the file has none.
  int slot_[4] = {-1, -1, -1, -1};
  int strength_slot_ = -1;  // the signal strength of the code's signal
  // The GPS observation-type list being read: its count, the types it lists, whether it is one.
  int announced_types_ = 0;
  int listed_types_ = 0;
  bool in_type_list_ = false;
  std::bitset<100> in_epoch_;  // satellites met in the epoch being read
};

}  // namespace

// Several RINEX 3 names share one RINEX 2 name, so the mapping cannot be reversed. An empty result
// means there is no counterpart here, which choose_types reports as an error.
std::string rinex2_name(const std::string& type) {
  if (type == "C1C") return "C1";
  if (type == "C1W" || type == "C1P" || type == "C1Y") return "P1";
  if (type == "C2W" || type == "C2P" || type == "C2Y") return "P2";
  if (type == "C2C") return "C2";
  return "";
}

ObservationFile read_observation_file(const std::string& path, const ObservableChoice& choice) {
  Reader reader(path, choice);
  return reader.read();
}

}  // namespace dovra::merge
