// A seeded pseudo-random stream written out in full (xoshiro256** seeded by splitmix64), so that
// a scenario is the same bits on every platform and standard library for the same seed.
#pragma once

#include <cstdint>

namespace dovra::sim {

// One independent stream of uniform and Gaussian draws. Streams made from the same seed with
// different `stream` numbers do not overlap in practice.
class RandomStream {
 public:
  RandomStream(std::uint64_t seed, std::uint64_t stream);

  // The next 64 random bits.
  std::uint64_t next_bits();
  // Uniform in [0, 1), 53 random bits.
  double uniform();
  // Uniform in [low, high).
  double uniform(double low, double high);
  // Standard normal (mean 0, standard deviation 1) by the Box-Muller transform; the second value
  // of each pair is kept for the next call.
  double normal();

 private:
  std::uint64_t state_[4];
  double spare_normal_ = 0.0;
  bool has_spare_normal_ = false;
};

}  // namespace dovra::sim
