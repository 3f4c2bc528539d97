// Text fields of the companion programs' inputs and command lines: blanks trimmed, and numbers
// read whole with std::from_chars (no locale, no floating-point trap, no partial reads).
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dovra::tools {

// `text` without its leading and trailing blanks: spaces, tabs, carriage returns, line feeds.
std::string_view trim(std::string_view text);

// A real number written in full with nothing before or after it ("1.5", "-2e3", "+7"): a
// leading '+' is allowed, blanks are not (trim first where a field may have them). Nothing for
// an empty text, a partial number, a value beyond a double, an infinity or a NaN.
std::optional<double> parse_real(std::string_view text);

// An integer of type `Integer` written in full ("42", "-7"), no sign '+', no blanks; nothing for
// an empty text, anything else after the digits, or a value outside the type.
template <typename Integer>
std::optional<Integer> parse_integer(std::string_view text) {
  if (text.empty()) return std::nullopt;
  Integer value{};
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (status != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A size in bytes: digits, optionally followed by K, M, G or T (binary multiples: 1K = 1024
// bytes), e.g. "4G", "500M", "65536". Nothing for zero, a malformed text or a size beyond 64
// bits.
std::optional<std::uint64_t> parse_byte_size(std::string_view text);

// A size in bytes as parse_byte_size reads it, in the largest binary unit that divides it:
// "4 GiB", "500 MiB", "1536 KiB", "1000 bytes".
std::string byte_size_text(std::uint64_t bytes);

// The longest text quoted whole in a one-line message (bytes), unless the caller says more.
constexpr std::size_t MAX_QUOTED_BYTES = 40;

// `text` in double quotes (or `quote`) for a one-line message: whole when it has at most `most`
// bytes, else its first `most` and "... (N bytes)", so that a field of a megabyte never becomes
// a megabyte of message. Control characters (a line end, a tab, a NUL) are shown
// as '?', so the message stays one line.
std::string quoted_excerpt(std::string_view text, char quote = '"',
                           std::size_t most = MAX_QUOTED_BYTES);

// Whether the values of a triple may have blanks around them ("1, 2 ,3").
enum class Blanks { REFUSED, ALLOWED };

// Three reals "x,y,z" separated by exactly two commas, each read by parse_real (so after
// trimming when `blanks` is ALLOWED). Nothing when a value is missing or malformed.
std::optional<std::array<double, 3>> parse_triple(std::string_view text,
                                                  Blanks blanks = Blanks::REFUSED);

// a / b rounded towards minus infinity, for b > 0 (C++'s / rounds towards zero).
constexpr std::int64_t floor_divide(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return a % b < 0 ? q - 1 : q;
}

// a / b rounded to the nearest integer, halves away from zero, for b > 0.
constexpr std::int64_t round_divide(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  const std::int64_t r = a % b;
  if (2 * r >= b) return q + 1;
  if (2 * r <= -b) return q - 1;
  return q;
}

}  // namespace dovra::tools
