// Real-to-integer conversion.
#include "records/real_to_integer.hpp"

#include "records/run_end.hpp"

namespace dovra {
namespace {

constexpr double INT64_LIMIT = 9223372036854775808.0;  // 2^63

}  // namespace

std::int32_t truncate_to_int32(double value) {
  // Written so that a not-a-number fails the test too; the comparison itself may already trap.
  if (!(value >= -INT64_LIMIT && value < INT64_LIMIT)) {
    floating_point_error(FloatingPointFault::INVALID_OPERATION);
  }
  auto wide = static_cast<std::int64_t>(value);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
}

std::int32_t round_to_nearest(double value) {
  return truncate_to_int32(value >= 0.0 ? value + 0.5 : value - 0.5);
}

}  // namespace dovra
