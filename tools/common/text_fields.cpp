// Trimming and whole-text number parsing for the companion programs.
#include "tools/common/text_fields.hpp"

#include <cmath>

namespace dovra::tools {

namespace {
constexpr std::string_view BLANKS = " \t\r\n";
}  // namespace

std::string_view trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(BLANKS);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(BLANKS);
  return text.substr(first, last - first + 1);
}

std::optional<double> parse_real(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double value = 0.0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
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

}  // namespace dovra::tools
