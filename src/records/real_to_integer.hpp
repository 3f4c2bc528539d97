// Conversion of a real to an integer, as every such conversion of the program makes it.
#pragma once

#include <cstdint>

namespace dovra {

// Truncation toward zero through 64 bits, keeping the low 32 bits. A value beyond the 64-bit
// range (or not a number) ends the run as an invalid operation.
std::int32_t truncate_to_int32(double value);

// Rounding to the nearest integer, halves away from zero: add 0.5 to a value that is zero or
// positive, subtract 0.5 from a negative one, then truncate as truncate_to_int32 does.
std::int32_t round_to_nearest(double value);

}  // namespace dovra
