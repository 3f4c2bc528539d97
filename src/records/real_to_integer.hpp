// Conversion of a real to an integer, as every such conversion of the program makes it.
#pragma once

#include <cstdint>

namespace dovra {

// Ends the run as an invalid operation: the conversion of a value beyond the 64-bit range.
[[noreturn]] void conversion_out_of_range();

// Truncation toward zero through 64 bits, keeping the low 32 bits. A value beyond the 64-bit
// range (or not a number) ends the run as an invalid operation.
inline std::int32_t truncate_to_int32(double value) {
  constexpr double INT64_LIMIT = 9223372036854775808.0;  // 2^63
  // Written so that a not-a-number fails the test too; the comparison itself may already trap.
  if (!(value >= -INT64_LIMIT && value < INT64_LIMIT)) conversion_out_of_range();
  auto wide = static_cast<std::int64_t>(value);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
}

// Rounding to the nearest integer, halves away from zero: add 0.5 to a value that is zero or
// positive, subtract 0.5 from a negative one, then truncate as truncate_to_int32 does.
inline std::int32_t round_to_nearest(double value) {
  return truncate_to_int32(value >= 0.0 ? value + 0.5 : value - 0.5);
}

}  // namespace dovra
