// Trimming and whole-text number parsing for the companion programs.
#include "tools/common/text_fields.hpp"

#include <cmath>
#include <iterator>

namespace dovra::tools {

namespace {
// Converts text fields to numbers and sizes, and back to short message text. The parsers report
// bad input by returning nothing, with no exception and no state kept between calls. parse_triple
// cuts a text at its commas and passes each piece, trimmed on request, to parse_real;
// parse_byte_size takes off a unit letter and leaves the digits to parse_integer.
constexpr std::string_view BLANKS = " \t\r\n";
}  // namespace

std::string_view trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(BLANKS);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(BLANKS);
  return text.substr(first, last - first + 1);
}

std::optional<double> parse_real(std::string_view text) {
  // std::from_chars accepts no leading '+', so it is dropped first; a lone "+" then counts as
  // empty.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double value = 0.0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first foreign character ("1.5x") and reads "inf" and "nan" as
  // numbers, hence the end and finiteness checks.
  if (status != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::array<double, 3>> parse_triple(std::string_view text, Blanks blanks) {
  std::array<double, 3> values{};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t comma = text.find(',');
    const bool last = i == 2;
    // A comma must follow the first two values and not the third: "1,2" fails at i = 1, "1,2,3,4"
    // at i = 2.
    if (last != (comma == std::string_view::npos)) return std::nullopt;
    std::string_view field = text.substr(0, comma);
    if (blanks == Blanks::ALLOWED) field = trim(field);
    const auto value = parse_real(field);
    if (!value) return std::nullopt;
    values[i] = *value;
    if (!last) text.remove_prefix(comma + 1);
  }
  return values;
}

std::optional<std::uint64_t> parse_byte_size(std::string_view text) {
  std::uint64_t unit = 1;
  if (!text.empty()) {
    const std::string_view units = "KMGT";
    const std::size_t power = units.find(text.back());
    if (power != std::string_view::npos) {
      // K is at index 0 and shifts by 10 bits, T at index 3 by 40.
      unit = std::uint64_t{1} << (10 * (power + 1));
      text.remove_suffix(1);
    }
  }
  const auto count = parse_integer<std::uint64_t>(text);
  // Dividing the limit tests for overflow before the product is formed, as an unsigned product
  // would wrap silently.
  if (!count || *count == 0 || *count > UINT64_MAX / unit) return std::nullopt;
  return *count * unit;
}

std::string byte_size_text(std::uint64_t bytes) {
  constexpr const char* UNITS[] = {"bytes", "KiB", "MiB", "GiB", "TiB"};
  std::size_t unit = 0;
  // Zero divides evenly for ever, so without its own test it would come out as "0 TiB".
  while (unit + 1 < std::size(UNITS) && bytes != 0 && bytes % 1024 == 0) {
    bytes /= 1024;
    ++unit;
  }
  return std::to_string(bytes) + " " + UNITS[unit];
}

std::string quoted_excerpt(std::string_view text, char quote, std::size_t most) {
  std::string result(1, quote);
  for (const char c : text.substr(0, most)) {
    // The cast keeps bytes from 0x80 up, negative where char is signed, from passing for control
    // characters.
    result += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
  }
  result += quote;
  if (text.size() > most) result += "... (" + std::to_string(text.size()) + " bytes)";
  return result;
}

}  // namespace dovra::tools
