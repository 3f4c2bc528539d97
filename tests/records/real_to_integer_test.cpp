// Conversions of reals to integers: truncation through 64 bits and rounding of halves.
#include "records/real_to_integer.hpp"

#include <gtest/gtest.h>

namespace dovra {
namespace {

TEST(RealToInteger, TruncatesThroughSixtyFourBitsAndRoundsHalvesAway) {
  const struct {
    double value;
    std::int32_t truncated;
    std::int32_t rounded;
  } cases[] = {
      {2.5, 2, 3},         {-2.5, -2, -3},      {2.49, 2, 2},          {-0.5, 0, -1},
      {0.0, 0, 0},         {-0.4, 0, 0},        {3599.999 / 30.0, 119, 120},
      {4294967297.0, 1, 1},  // the low 32 bits of a 64-bit value
      {2147483648.0, -2147483647 - 1, -2147483647 - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(truncate_to_int32(c.value), c.truncated);
    EXPECT_EQ(round_to_nearest(c.value), c.rounded);
  }
}

}  // namespace
}  // namespace dovra
