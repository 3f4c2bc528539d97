// The texts of numbers as the reading rules read them: pure functions that take the text of one
// field or value and give its value, or the reason why it is not one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "ending/end_codes.hpp"

namespace dovra {

// Why a text is not the number it must be: the error code and the reason a fatal READ error
// prints.
struct ReadFailure {
  RecordErrorCode code;
  std::string_view reason;
};

// Reads an integer written as an optional sign and digits; a text with no digits at all is 0.
// Fails for any other character and for a value beyond the 32-bit range. `value` is set only on
// success.
std::optional<ReadFailure> parse_integer(std::string_view text, std::int32_t& value);

// Reads a real: optional sign, digits with at most one decimal point, optionally an exponent
// (E, e, D or d with an optional sign, or a bare sign) and its digits. Without a decimal point
// the last `implied_decimals` digits are the fraction. A text with no digits at all is 0. The
// value is the double nearest to the decimal value (a value too small for a double is zero of
// its sign); fails for a value too large for a double and for any other form. `value` is set
// only on success.
std::optional<ReadFailure> parse_real(std::string_view text, int implied_decimals, double& value);

// The plain decimal ([-]digits[.digits]) at the start of `text`, when it is one whose digits read
// as an integer M and whose power of ten 10^f (f fraction digits) are both exact doubles: then
// the single division M / 10^f is correctly rounded, so `value` is the double nearest to the
// decimal value, exactly what parse_real gives for the same text. Returns the characters taken,
// or 0 (leaving `value` alone) when the text does not start with such a decimal; the caller
// decides whether the character after it ends the value.
std::size_t plain_decimal_prefix(std::string_view text, double& value);

}  // namespace dovra
