// Compact RINEX decoding. A Compact RINEX file is the RINEX header as it is (after two CRINEX
// lines), then per epoch: the epoch line as a text difference from the previous one, with the
// whole satellite list on that one line; a line with the receiver clock offset (blank when there
// is none); one line per satellite of the list. A satellite line holds one field per observation
// type, separated by single blanks, and after them the LLI/SSI flag characters of all types as a
// text difference from the satellite's previous flags. A field is blank for a missing
// observation, "n&value" for the start of a data arc whose values are then sent as differences
// of order up to n, or the difference itself. Values are the observation's digits without its
// decimal point: thousandths for observations, the clock's last decimal for the clock offset.
// An epoch line starting with '&' (version 1.0) or '>' (3.0) is written out in full and starts
// everything afresh: no arc, flag or satellite carries across it. Event records (epoch flags 2-5)
// are such a full epoch line followed by their special records as they are.
#include "input/compact_rinex.hpp"

#include <algorithm>
#include <limits>

#include "tools/common/text_fields.hpp"

namespace dovra::merge {
namespace {

constexpr std::size_t LABEL_COLUMN = 60;  // header labels in columns 61-80
constexpr int SATELLITES_PER_EPOCH_LINE_V2 = 12;
constexpr int OBSERVATIONS_PER_LINE_V2 = 5;
constexpr int OBSERVATION_WIDTH = 14;  // F14.3
constexpr int OBSERVATION_DECIMALS = 3;
constexpr int CLOCK_WIDTH_V2 = 12;  // F12.9, columns 69-80
constexpr int CLOCK_DECIMALS_V2 = 9;
constexpr std::size_t CLOCK_COLUMN_V2 = 68;
constexpr int CLOCK_WIDTH_V3 = 15;  // F15.12, columns 42-56
constexpr int CLOCK_DECIMALS_V3 = 12;
constexpr std::size_t CLOCK_COLUMN_V3 = 41;
// Epoch line columns (0-based): RINEX 2 " yy mm dd hh mm ss.sssssss  f nnn" then the satellites;
// RINEX 3 "> yyyy mm dd hh mm ss.sssssss  f nnn", six reserved columns, then (in Compact RINEX
// only) the satellites.
constexpr std::size_t FLAG_COLUMN_V2 = 28;
constexpr std::size_t SATELLITES_COLUMN_V2 = 32;
constexpr std::size_t FLAG_COLUMN_V3 = 31;
constexpr std::size_t SATELLITES_COLUMN_V3 = 41;
constexpr int MAX_COUNT = 999;  // an I3 field
constexpr const char* LINE_NOTE = " (line counted in the Compact RINEX text)";

// Blanks here are spaces only: the rebuilt lines keep every other character as the file has it.
std::string_view trim_right(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string_view trim(std::string_view text) {
  text = trim_right(text);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

std::string_view columns(std::string_view line, std::size_t first, std::size_t count) {
  if (first >= line.size()) return {};
  return line.substr(first, count);
}

std::string_view header_label(std::string_view line) {
  return trim_right(columns(line, LABEL_COLUMN, std::string_view::npos));
}

// An I-format field (blanks around the digits allowed); nullopt when blank or not a number.
std::optional<int> parse_count(std::string_view text) {
  const auto value = tools::parse_integer<std::int64_t>(trim(text));
  if (!value || *value < 0 || *value > MAX_COUNT) return std::nullopt;
  return static_cast<int>(*value);
}

// A field of the file in a message, cut short when longer than a record of 80 columns (an
// epoch line may be a megabyte).
constexpr std::size_t MOST_QUOTED = 80;  // bytes
std::string quoted(std::string_view text) { return tools::quoted_excerpt(text, '"', MOST_QUOTED); }

}  // namespace

bool is_compact_rinex_start(std::string_view line) {
  return header_label(line).starts_with("CRINEX VERS") ||
         columns(line, 20, 20) == "COMPACT RINEX FORMAT";
}

std::string apply_text_change(std::string_view previous, std::string_view change) {
  std::string result(std::max(previous.size(), change.size()), ' ');
  for (std::size_t i = 0; i < result.size(); ++i) {
    const char kept = i < previous.size() ? previous[i] : ' ';
    const char c = i < change.size() ? change[i] : ' ';
    result[i] = c == ' ' ? kept : c == '&' ? ' ' : c;
  }
  result.resize(trim_right(result).size());
  return result;
}

std::optional<std::string> format_implied_decimals(std::int64_t value, int decimals, int width) {
  // Work on the magnitude as unsigned so that the most negative value has one too.
  const bool negative = value < 0;
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::uint64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  std::string fraction = std::to_string(magnitude % scale);
  fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
  std::string text = negative ? "-" : "";
  text += std::to_string(magnitude / scale);
  text += '.';
  text += fraction;
  if (text.size() > static_cast<std::size_t>(width)) return std::nullopt;
  text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

void DifferenceArc::start(int order, std::int64_t value) {
  order_ = std::clamp(order, 1, MAX_ORDER);
  known_ = 0;
  terms_[0] = value;
}

bool DifferenceArc::advance(std::int64_t difference) {
  // terms_[j] is the last j-th difference; the new one of the highest order known comes in and
  // each lower order is the previous one plus the new one above it.
  const int order = std::min(known_ + 1, order_);
  terms_[order] = difference;
  for (int j = order - 1; j >= 0; --j) {
    if (__builtin_add_overflow(terms_[j], terms_[j + 1], &terms_[j])) {
      order_ = 0;
      return false;
    }
  }
  known_ = order;
  return true;
}

CompactRinexDecoder::CompactRinexDecoder(LineReader& input, std::string_view first_line)
    : input_(input) {
  const std::string_view version = trim(columns(first_line, 0, 20));
  if (version.starts_with("1.")) {
    crinex_major_ = 1;
  } else if (version.starts_with("3.")) {
    crinex_major_ = 3;
  } else {
    fail("Compact RINEX version " + quoted(version) + " is not 1.0 or 3.0");
  }
}

std::string CompactRinexDecoder::name() const {
  return crinex_major_ == 1 ? "Compact RINEX 1.0" : "Compact RINEX 3.0";
}

void CompactRinexDecoder::fail(const std::string& message) const {
  throw InputError(input_.path(), input_.line_number(), message + LINE_NOTE);
}

bool CompactRinexDecoder::read_compact_line(std::string& line) { return input_.next(line); }

void CompactRinexDecoder::require_compact_line(std::string& line, const char* what) {
  if (!read_compact_line(line)) fail(std::string("the file ends inside an epoch, before ") + what);
}

bool CompactRinexDecoder::next(std::string& line) {
  while (output_.empty()) {
    if (in_header_) {
      read_header_line();
    } else if (!read_epoch()) {
      return false;
    }
  }
  line = std::move(output_.front());
  output_.pop_front();
  return true;
}

void CompactRinexDecoder::read_header_line() {
  std::string& line = compact_line_;
  if (!read_compact_line(line)) fail("the file ends inside the header (no END OF HEADER line)");
  if (second_line_pending_) {
    second_line_pending_ = false;
    if (header_label(line) == "CRINEX PROG / DATE") return;
  }
  note_header_line(line);
  output_.push_back(line);
  if (header_label(line).starts_with("END OF HEADER")) {
    if (rinex_major_ == 0) fail("END OF HEADER without a RINEX VERSION / TYPE line before it");
    in_header_ = false;
  }
}

// Header lines, in the header or in an event record, that the decoding depends on: the RINEX
// version and the number of observation types.
void CompactRinexDecoder::note_header_line(const std::string& line) {
  const std::string_view label = header_label(line);
  if (label == "RINEX VERSION / TYPE") {
    const std::string_view version = trim(columns(line, 0, 9));
    const char major = version.empty() ? ' ' : version.front();
    if (major != '2' && major != '3' && major != '4')
      fail("RINEX version " + quoted(version) + " is not 2, 3 or 4");
    if (columns(line, 20, 1) != "O") fail("Compact RINEX of a file that is not observation data");
    rinex_major_ = major - '0';
  } else if (label == "# / TYPES OF OBSERV") {
    if (trim(columns(line, 0, 6)).empty()) return;  // a continuation line
    const auto count = parse_count(columns(line, 0, 6));
    if (!count) fail("unreadable number of observation types " + quoted(columns(line, 0, 6)));
    types_version2_ = *count;
    satellites_.clear();
  } else if (label == "SYS / # / OBS TYPES") {
    const char system = line.empty() ? ' ' : line[0];
    if (system == ' ') return;  // a continuation line
    const auto count = parse_count(columns(line, 3, 3));
    if (!count) fail("unreadable number of observation types " + quoted(columns(line, 3, 3)));
    types_by_system_[system] = *count;
    satellites_.clear();
  }
}

int CompactRinexDecoder::observation_count(const std::string& satellite) const {
  if (rinex_major_ == 2) {
    if (types_version2_ < 0) fail("no # / TYPES OF OBSERV line in the header");
    return types_version2_;
  }
  const auto found = types_by_system_.find(satellite[0]);
  if (found == types_by_system_.end())
    fail("satellite " + satellite + ": no SYS / # / OBS TYPES line for its system in the header");
  return found->second;
}

bool CompactRinexDecoder::read_epoch() {
  std::string& line = compact_line_;
  if (!read_compact_line(line)) return false;
  // Files that passed through DOS may end in its end-of-file mark, Ctrl-Z.
  if (line == "\x1a") {
    if (read_compact_line(line)) fail("text after a Ctrl-Z end-of-file mark");
    return false;
  }
  const char start_mark = crinex_major_ == 1 ? '&' : '>';
  std::string epoch;
  if (!line.empty() && line[0] == start_mark) {
    epoch = line;
    if (crinex_major_ == 1) epoch[0] = ' ';
    epoch.resize(trim_right(epoch).size());
    satellites_.clear();
    clock_.reset();
  } else {
    if (epoch_line_.empty())
      fail(std::string("the first epoch line is not written in full ('") + start_mark +
           "' in column 1)");
    epoch = apply_text_change(epoch_line_, line);
  }
  epoch_line_ = epoch;

  const bool version2 = rinex_major_ == 2;
  const std::size_t flag_column = version2 ? FLAG_COLUMN_V2 : FLAG_COLUMN_V3;
  const char flag = flag_column < epoch.size() ? epoch[flag_column] : ' ';
  if (flag < '0' || flag > '6')
    fail("epoch line " + quoted(epoch) + ": epoch flag " + quoted(std::string(1, flag)) +
         " is not 0 to 6");
  const auto count = parse_count(columns(epoch, flag_column + 1, 3));
  if (!count) fail("epoch line " + quoted(epoch) + ": unreadable number of satellites or records");
  if (flag >= '2' && flag <= '5') {
    output_.push_back(epoch);
    read_special_records(*count);
    return true;
  }

  // Flags 0 and 1 (observations) and 6 (cycle slips, laid out as observations).
  const std::size_t list_column = version2 ? SATELLITES_COLUMN_V2 : SATELLITES_COLUMN_V3;
  const std::size_t list_size = static_cast<std::size_t>(*count) * 3;
  const std::size_t list_end =
      *count == 0 ? std::min(epoch.size(), list_column) : list_column + list_size;
  if (epoch.size() != list_end)
    fail("epoch line " + quoted(epoch) + ": the satellite list does not have the " +
         std::to_string(*count) + " satellites of its count");
  std::vector<std::string> list;
  for (int i = 0; i < *count; ++i)
    list.emplace_back(epoch.substr(list_column + 3 * static_cast<std::size_t>(i), 3));

  require_compact_line(line, "the receiver clock offset line");
  std::optional<std::int64_t> clock;
  const std::string_view clock_text = trim(line);
  if (clock_text.empty()) {
    clock_.reset();
  } else {
    clock = decode_field(clock_text, clock_, std::string(), 0);
  }

  // The epoch line(s) of the RINEX file.
  std::string head = epoch.substr(0, std::min(epoch.size(), list_column));
  if (version2) {
    head.resize(list_column, ' ');
    for (int first = 0; first == 0 || first < *count; first += SATELLITES_PER_EPOCH_LINE_V2) {
      std::string epoch_record = first == 0 ? head : std::string(list_column, ' ');
      for (int i = first; i < std::min(*count, first + SATELLITES_PER_EPOCH_LINE_V2); ++i)
        epoch_record += list[static_cast<std::size_t>(i)];
      if (first == 0 && clock) {
        const auto text = format_implied_decimals(*clock, CLOCK_DECIMALS_V2, CLOCK_WIDTH_V2);
        if (!text) fail("receiver clock offset does not fit its 12 columns");
        epoch_record.resize(CLOCK_COLUMN_V2, ' ');
        epoch_record += *text;
      }
      output_.push_back(std::string(trim_right(epoch_record)));
    }
  } else {
    if (clock) {
      const auto text = format_implied_decimals(*clock, CLOCK_DECIMALS_V3, CLOCK_WIDTH_V3);
      if (!text) fail("receiver clock offset does not fit its 15 columns");
      head.resize(CLOCK_COLUMN_V3, ' ');
      head += *text;
    }
    output_.push_back(std::string(trim_right(head)));
  }

  ++epoch_number_;
  for (const std::string& satellite : list) {
    SatelliteState& state = satellites_[satellite];
    if (state.last_epoch == epoch_number_)
      fail("epoch line " + quoted(epoch) + ": satellite " + satellite + " listed twice");
    state.last_epoch = epoch_number_;
    read_satellite(satellite, state);
  }
  // A satellite missing from this epoch starts afresh when it comes back.
  std::erase_if(satellites_,
                [&](const auto& entry) { return entry.second.last_epoch != epoch_number_; });
  return true;
}

void CompactRinexDecoder::read_special_records(int count) {
  for (int i = 0; i < count; ++i) {
    std::string& line = compact_line_;
    if (!read_compact_line(line))
      fail("the file ends inside an event record, after " + std::to_string(i) + " of its " +
           std::to_string(count) + " records");
    note_header_line(line);
    output_.push_back(line);
  }
}

void CompactRinexDecoder::read_satellite(const std::string& satellite, SatelliteState& state) {
  const int types = observation_count(satellite);
  std::string& line = compact_line_;
  if (!read_compact_line(line))
    fail("the file ends inside an epoch, before the line of satellite " + satellite);
  if (state.fields.size() != static_cast<std::size_t>(types))
    state.fields.assign(static_cast<std::size_t>(types), DifferenceArc());

  values_.assign(static_cast<std::size_t>(types), std::nullopt);
  std::size_t position = 0;
  for (int k = 0; k < types; ++k) {
    std::string_view field;
    if (position < line.size()) {
      const std::size_t blank = line.find(' ', position);
      const std::size_t end = blank == std::string::npos ? line.size() : blank;
      field = std::string_view(line).substr(position, end - position);
      position = end + 1;
    } else {
      position = line.size() + 1;
    }
    DifferenceArc& arc = state.fields[static_cast<std::size_t>(k)];
    if (field.empty()) {
      arc.reset();
      continue;
    }
    values_[static_cast<std::size_t>(k)] = decode_field(field, arc, satellite, k + 1);
  }
  const std::string_view flag_change =
      position < line.size() ? std::string_view(line).substr(position) : std::string_view();
  state.flags = apply_text_change(state.flags, flag_change);

  // One field of 16 columns per type: F14.3, the LLI and the SSI character. A missing
  // observation has blank flags, while the satellite's flags keep their characters for it: the
  // flags of a returning observation are a change from those. RINEX 2 has five fields a line
  // (an epoch with no types still has no lines); RINEX 3 one line, after the satellite.
  const bool version2 = rinex_major_ == 2;
  std::string record = version2 ? std::string() : satellite;
  for (int k = 0; k < types; ++k) {
    const std::size_t index = static_cast<std::size_t>(k);
    if (const auto& value = values_[index]) {
      const auto text = format_implied_decimals(*value, OBSERVATION_DECIMALS, OBSERVATION_WIDTH);
      if (!text)
        fail("satellite " + satellite + ", observation " + std::to_string(k + 1) + ": value " +
             std::to_string(*value) + " thousandths does not fit the 14 columns of RINEX");
      record += *text;
      record += 2 * index < state.flags.size() ? state.flags[2 * index] : ' ';
      record += 2 * index + 1 < state.flags.size() ? state.flags[2 * index + 1] : ' ';
    } else {
      record.append(OBSERVATION_WIDTH + 2, ' ');
    }
    if (version2 && (k + 1 == types || (k + 1) % OBSERVATIONS_PER_LINE_V2 == 0)) {
      output_.emplace_back(trim_right(record));
      record.clear();
    }
  }
  if (!version2) output_.emplace_back(trim_right(record));
}

std::int64_t CompactRinexDecoder::decode_field(std::string_view text, DifferenceArc& arc,
                                               const std::string& satellite, int index) {
  // The field's name is only made for a message: this runs for every value of the file.
  const auto name = [&] {
    return satellite.empty() ? std::string("receiver clock offset")
                             : "satellite " + satellite + ", observation " + std::to_string(index);
  };
  if (text.size() >= 2 && text[1] == '&' && text[0] >= '0' && text[0] <= '9') {
    const int order = text[0] - '0';
    if (order == 0) fail(name() + ": arc start " + quoted(text) + " of order 0");
    const auto value = tools::parse_integer<std::int64_t>(text.substr(2));
    if (!value) fail(name() + ": arc start " + quoted(text) + " is not \"n&\" and an integer");
    arc.start(order, *value);
    return *value;
  }
  const auto difference = tools::parse_integer<std::int64_t>(text);
  if (!difference) fail(name() + ": " + quoted(text) + " is not an integer");
  if (!arc.active())
    fail(name() + ": difference " + quoted(text) + " without a start of its data arc (\"n&\")");
  if (!arc.advance(*difference)) fail(name() + ": value out of range");
  return arc.value();
}

}  // namespace dovra::merge
