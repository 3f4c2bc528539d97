// Fixed-column fields of the RINEX and SP3 lines dovra-merge reads: columns, blanks, integers
// and reals (with the Fortran exponent letter D of navigation files).
#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace dovra::merge {

// `text` without its leading and trailing blanks and tabs.
inline std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Columns [first, first + width) of a line (0-based), shorter or empty where the line is.
inline std::string_view columns(const std::string& line, std::size_t first, std::size_t width) {
  if (first >= line.size()) return {};
  return std::string_view(line).substr(first, width);
}

// An integer field; a blank field or any other character is no value.
inline std::optional<int> integer_field(std::string_view text) {
  text = trimmed(text);
  if (text.empty()) return std::nullopt;
  int value = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (status != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A real field: blank is 0, a leading + is allowed, anything else or a value beyond a double is
// no value. With `fortran_exponent` the exponent letter may also be D or d (D19.12 fields).
inline std::optional<double> real_field(std::string_view text, bool fortran_exponent = false) {
  text = trimmed(text);
  if (text.empty()) return 0.0;
  std::string copy;
  if (fortran_exponent && text.find_first_of("Dd") != std::string_view::npos) {
    copy.assign(text);
    for (char& c : copy) {
      if (c == 'D' || c == 'd') c = 'E';
    }
    text = copy;
  }
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0.0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (status != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace dovra::merge
