// xoshiro256** (Blackman and Vigna) seeded through splitmix64, and Box-Muller normal draws.
#include "random_stream.hpp"

#include <cmath>

#include "earth_model.hpp"

namespace dovra::sim {

namespace {

std::uint64_t splitmix64(std::uint64_t& state) {
  state += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// k must stay within 1 to 63, since k = 0 would shift by 64 bits, which is undefined.
std::uint64_t rotate_left(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

RandomStream::RandomStream(std::uint64_t seed, std::uint64_t stream) {
  // The multiplier is odd, so for one seed different stream numbers give different starting
  // values; stream 0 starts from the seed itself.
  std::uint64_t mix = seed ^ (stream * 0xD1B54A32D192ED03ULL);
  // Four successive outputs are distinct, so the state cannot be all zero, from which next_bits
  // would return only zeros.
  for (auto& word : state_) word = splitmix64(mix);
}

std::uint64_t RandomStream::next_bits() {
  const std::uint64_t result = rotate_left(state_[1] * 5, 7) * 9;
  // Taken before state_[1] changes below; the XORs use words already updated, so their order fixes
  // the sequence.
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotate_left(state_[3], 45);
  return result;
}

double RandomStream::uniform() { return static_cast<double>(next_bits() >> 11) * 0x1.0p-53; }

double RandomStream::uniform(double low, double high) { return low + (high - low) * uniform(); }

// Two uniform draws serve two calls, so every second call leaves state_ untouched.
double RandomStream::normal() {
  if (has_spare_normal_) {
    has_spare_normal_ = false;
    return spare_normal_;
  }
  // 1 − u lies in (0, 1], so the logarithm is finite.
  const double radius = std::sqrt(-2.0 * std::log(1.0 - uniform()));
  const double angle = 2.0 * PI * uniform();
  spare_normal_ = radius * std::sin(angle);
  has_spare_normal_ = true;
  return radius * std::cos(angle);
}

}  // namespace dovra::sim
