// Fixed-column fields of the RINEX and SP3 lines dovra-merge reads: columns, integers and reals
// (with the Fortran exponent letter D of navigation files), on the shared text fields.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "tools/common/text_fields.hpp"

namespace dovra::merge {

using tools::trim;

// Columns [first, first + width) of a line (0-based), shorter or empty where the line is.
inline std::string_view columns(const std::string& line, std::size_t first, std::size_t width) {
  if (first >= line.size()) return {};
  return std::string_view(line).substr(first, width);
}

// An integer field, blanks around it allowed; a blank field or any other character is no value.
inline std::optional<int> integer_field(std::string_view text) {
  return tools::parse_integer<int>(trim(text));
}

// A real field: blank is 0, a leading + is allowed, anything else or a value beyond a double is
// no value. With `fortran_exponent` the exponent letter may also be D or d (D19.12 fields).
inline std::optional<double> real_field(std::string_view text, bool fortran_exponent = false) {
  text = trim(text);
  if (text.empty()) return 0.0;
  std::string copy;
  if (fortran_exponent && text.find_first_of("Dd") != std::string_view::npos) {
    copy.assign(text);
    for (char& c : copy) {
      if (c == 'D' || c == 'd') c = 'E';
    }
    text = copy;
  }
  return tools::parse_real(text);
}

}  // namespace dovra::merge
