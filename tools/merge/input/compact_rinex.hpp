// Compact RINEX (Hatanaka compression) 1.0 and 3.0 decoded back to RINEX observation text.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/line_reader.hpp"

namespace dovra::merge {

// True when `line` is the first line of a Compact RINEX file ("CRINEX VERS   / TYPE", or
// "COMPACT RINEX FORMAT" in columns 21-40).
bool is_compact_rinex_start(std::string_view line);

// Applies the text difference `change` to `previous`: a blank keeps the character, '&' makes it
// a blank, any other character replaces it; the result is as long as the longer of the two,
// without trailing blanks. Used for epoch lines and for the LLI/SSI flags of a satellite.
std::string apply_text_change(std::string_view previous, std::string_view change);

// The integer `value` with `decimals` implied decimals, right-aligned in `width` columns with a
// leading zero before the point ("-0.555"); nullopt when it does not fit.
std::optional<std::string> format_implied_decimals(std::int64_t value, int decimals, int width);

// One data arc of a field: the last value and its differences, for differences of order up to
// the order the arc was started with.
class DifferenceArc {
 public:
  bool active() const { return order_ > 0; }
  void reset() { order_ = 0; }
  void start(int order, std::int64_t value);
  // The next value from its difference of the next order (up to the arc's order); false when the
  // value would overflow.
  bool advance(std::int64_t difference);
  std::int64_t value() const { return terms_[0]; }

 private:
  static constexpr int MAX_ORDER = 9;
  int order_ = 0;  // 0: no arc
  int known_ = 0;  // differences known so far (up to order_)
  std::int64_t terms_[MAX_ORDER + 1] = {};
};

// Reads Compact RINEX lines from `input` (the first of them, the CRINEX version line, already
// read and passed in) and gives back the RINEX observation file's lines one by one: header lines
// as they are, then each epoch rebuilt in the layout of its RINEX version (2: epoch lines of up to
// 12 satellites, five observations per 80-column line; 3 and 4: one line per satellite).
class CompactRinexDecoder {
 public:
  CompactRinexDecoder(LineReader& input, std::string_view first_line);

  // The next RINEX line; false at the end. Throws InputError naming the line of the Compact RINEX
  // text on a malformed or truncated record.
  bool next(std::string& line);

  // "Compact RINEX 1.0" or "Compact RINEX 3.0".
  std::string name() const;

 private:
  struct SatelliteState {
    std::vector<DifferenceArc> fields;
    std::string flags;
    std::int64_t last_epoch = 0;  // the data epoch the satellite was last in
  };

  [[noreturn]] void fail(const std::string& message) const;
  bool read_compact_line(std::string& line);
  void require_compact_line(std::string& line, const char* what);
  void read_header_line();
  void note_header_line(const std::string& line);
  bool read_epoch();
  void read_special_records(int count);
  void read_satellite(const std::string& satellite, SatelliteState& state);
  int observation_count(const std::string& satellite) const;
  // A field's value: `satellite` and `index` (from 1) name it, an empty satellite the clock.
  std::int64_t decode_field(std::string_view text, DifferenceArc& arc, const std::string& satellite,
                            int index);

  LineReader& input_;
  int crinex_major_ = 0;  // 1 or 3
  int rinex_major_ = 0;   // 2, 3 or 4, from the RINEX header
  bool in_header_ = true;
  bool second_line_pending_ = true;
  std::deque<std::string> output_;
  std::string compact_line_;
  std::string epoch_line_;  // the last epoch line, rebuilt, the reference of the next
  DifferenceArc clock_;
  std::map<std::string, SatelliteState> satellites_;
  std::int64_t epoch_number_ = 0;                    // data epochs read
  std::vector<std::optional<std::int64_t>> values_;  // of the satellite being read
  // Observation types: RINEX 2 one count for all; RINEX 3 one per system letter.
  int types_version2_ = -1;
  std::map<char, int> types_by_system_;
};

}  // namespace dovra::merge
