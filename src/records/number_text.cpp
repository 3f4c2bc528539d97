// Number texts to values by the program's reading rules: pure functions, text in, value or
// reason out.
#include "records/number_text.hpp"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace dovra {
namespace {

const ReadFailure INVALID_INTEGER{RecordErrorCode::INVALID_FIELD,
                                  "invalid character in an integer field"};
const ReadFailure INVALID_REAL{RecordErrorCode::INVALID_FIELD,
                               "invalid character in a real field"};
const ReadFailure INTEGER_RANGE{RecordErrorCode::VALUE_OUT_OF_RANGE,
                                "integer value beyond the 32-bit range"};
const ReadFailure REAL_RANGE{RecordErrorCode::VALUE_OUT_OF_RANGE,
                             "real value beyond the range of a double"};

constexpr std::int64_t EXPONENT_LIMIT = 1000000;  // exponents are clamped here before use

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The powers of ten that are exact doubles: 10^0 .. 10^22.
constexpr double EXACT_POWERS_OF_TEN[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t EXACT_MANTISSA_LIMIT = std::uint64_t{1} << 53;

}  // namespace

std::size_t plain_decimal_prefix(std::string_view text, double& value) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* p = begin;
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  // The digits accumulate in 64 bits; a text of more than 16 digits is refused below, so a
  // wrap-around of the (unsigned) sum never reaches a result.
  std::uint64_t mantissa = 0;
  auto take_digits = [&] {
    const char* first = p;
    for (unsigned digit; p != end && (digit = static_cast<unsigned char>(*p) - 48u) < 10; ++p) {
      mantissa = mantissa * 10 + digit;
    }
    return p - first;
  };
  std::ptrdiff_t digits = take_digits();
  std::ptrdiff_t fraction_digits = 0;
  if (p != end && *p == '.') {
    ++p;
    fraction_digits = take_digits();
    digits += fraction_digits;
    if (p != end && *p == '.') return 0;  // a second point
  }
  // 10^16 > 2^53: with at most 16 digits the check against 2^53 is all that is left.
  if (digits == 0 || digits > 16 || mantissa > EXACT_MANTISSA_LIMIT) return 0;
  double magnitude = static_cast<double>(mantissa);
  if (fraction_digits > 0) magnitude = magnitude / EXACT_POWERS_OF_TEN[fraction_digits];
  value = negative ? -magnitude : magnitude;
  return static_cast<std::size_t>(p - begin);
}

std::optional<ReadFailure> parse_integer(std::string_view text, std::int32_t& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    if (!is_digit(text[i])) return INVALID_INTEGER;
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > std::int64_t{1} << 31) return INTEGER_RANGE;
  }
  std::int64_t signed_value = negative ? -magnitude : magnitude;
  if (signed_value > std::numeric_limits<std::int32_t>::max()) return INTEGER_RANGE;
  value = static_cast<std::int32_t>(signed_value);
  return std::nullopt;
}

std::optional<ReadFailure> parse_real(std::string_view text, int implied_decimals, double& value) {
  if (implied_decimals == 0) {
    double plain = 0.0;
    if (!text.empty() && plain_decimal_prefix(text, plain) == text.size()) {
      value = plain;
      return std::nullopt;
    }
  }
  if (implied_decimals == 0 && !text.empty()) {
    // The common forms ([-]digits.digits, with an E exponent or none) convert as they stand;
    // anything else, or a value out of range, takes the general path below.
    std::size_t lead = text[0] == '-' ? 1 : 0;
    if (lead < text.size() && (is_digit(text[lead]) || text[lead] == '.')) {
      const char* last = text.data() + text.size();
      double fast = 0.0;
      auto [end, error] = std::from_chars(text.data(), last, fast);
      if (error == std::errc() && end == last) {
        value = fast;
        return std::nullopt;
      }
    }
  }
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::size_t mantissa_begin = i;
  int digit_count = 0;
  int fraction_digits = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (is_digit(c)) {
      ++digit_count;
      if (point) ++fraction_digits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  std::size_t mantissa_end = i;
  std::int64_t exponent = 0;
  if (i < text.size()) {
    char c = text[i];
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') ++i;
    else if (c != '+' && c != '-') return INVALID_REAL;
    bool exponent_negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) exponent_negative = text[i++] == '-';
    if (i == text.size()) return INVALID_REAL;
    for (; i < text.size(); ++i) {
      if (!is_digit(text[i])) return INVALID_REAL;
      if (exponent < EXPONENT_LIMIT) exponent = exponent * 10 + (text[i] - '0');
    }
    if (exponent_negative) exponent = -exponent;
  }
  if (digit_count == 0) {
    if (mantissa_end != text.size()) return INVALID_REAL;  // an exponent without a mantissa
    value = negative ? -0.0 : 0.0;
    return std::nullopt;
  }
  exponent -= point ? fraction_digits : implied_decimals;

  // Canonical form for the correctly rounded conversion: [-]digits e exponent.
  char small[128];
  std::string large;
  char* out = small;
  std::size_t needed = static_cast<std::size_t>(digit_count) + 16;
  if (needed > sizeof(small)) {
    large.resize(needed);
    out = large.data();
  }
  char* p = out;
  if (negative) *p++ = '-';
  int leading_zeros = 0;
  bool significant = false;
  for (std::size_t k = mantissa_begin; k < mantissa_end; ++k) {
    char c = text[k];
    if (c == '.') continue;
    if (!significant && c == '0') {
      ++leading_zeros;
      continue;
    }
    significant = true;
    *p++ = c;
  }
  if (!significant) {  // all digits zero
    value = negative ? -0.0 : 0.0;
    return std::nullopt;
  }
  *p++ = 'e';
  p = std::to_chars(p, out + needed, exponent).ptr;
  double converted = 0.0;
  auto [end, error] = std::from_chars(out, p, converted);
  if (error == std::errc::result_out_of_range) {
    // Too small for a double rounds to zero; too large is an error.
    std::int64_t magnitude_power = (digit_count - leading_zeros) + exponent;
    if (magnitude_power > 0) return REAL_RANGE;
    converted = negative ? -0.0 : 0.0;
  } else if (error != std::errc() || end != p) {
    return INVALID_REAL;
  }
  value = converted;
  return std::nullopt;
}

}  // namespace dovra
