// The Hatch filter against its closed forms, and the table of its arc restarts.
#include "carrier_smoothing.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace dovra::merge {
namespace {

constexpr double INTERVAL = 1.0;  // s

SmoothingOptions options(double window, SmoothingMode mode = SmoothingMode::HATCH) {
  SmoothingOptions o;
  o.window = window;
  o.interval = INTERVAL;
  o.mode = mode;
  return o;
}

// A station's sample of a satellite at range `range` (m) with ionospheric delay `iono` (m on
// L1): codes delayed, carriers advanced, L2 by gamma; `ambiguity` whole cycles on the carriers.
SmoothingSample sample(double range, double iono, double code_noise = 0.0, double ambiguity = 0.0) {
  SmoothingSample s;
  s.has_code = true;
  s.code = range + iono + code_noise;
  s.has_phase_1 = true;
  s.phase_1 = (range - iono) / L1_WAVELENGTH + ambiguity;
  s.has_phase_2 = true;
  s.phase_2 = (range - IONOSPHERE_RATIO * iono) / L2_WAVELENGTH + ambiguity;
  return s;
}

TEST(CarrierSmoothing, SteadyStateNoiseIsSigmaOverRootTwoNMinusOne) {
  for (double window : {10.0, 100.0}) {
    SCOPED_TRACE(window);
    CarrierSmoother smoother(options(window));
    std::mt19937_64 random(7);
    std::normal_distribution<double> noise(0.0, 1.0);
    double sum = 0.0, squares = 0.0;
    int count = 0;
    for (int k = 0; k < 200000; ++k) {
      const double range = 2.0e7 + 800.0 * k;  // m, a satellite in motion
      std::array<double, 2> codes{};
      smoother.smooth(5, k * INTERVAL, {sample(range, 3.0, noise(random)), sample(range, 3.0)},
                      codes);
      if (k < 20 * static_cast<int>(window)) continue;  // past the filter's start
      const double error = codes[0] - (range + 3.0);
      sum += error;
      squares += error * error;
      ++count;
    }
    const double sd = std::sqrt(squares / count - (sum / count) * (sum / count));
    EXPECT_NEAR(sd, 1.0 / std::sqrt(2.0 * window - 1.0), 0.03 / std::sqrt(2.0 * window - 1.0));
  }
}

// An ionosphere growing at `rate` m/s: the single-frequency filter lags by -2 (N - 1) rate dt
// (the carrier's advance against the code's delay); the divergence-free one not at all.
TEST(CarrierSmoothing, BiasOnAnIonosphericRamp) {
  const double rate = 0.001;  // m/s
  const double window = 300.0;
  const struct {
    SmoothingMode mode;
    double bias;
  } cases[] = {
      {SmoothingMode::HATCH, -2.0 * (window - 1.0) * rate * INTERVAL},
      {SmoothingMode::DIVERGENCE_FREE, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    CarrierSmoother smoother(options(window, c.mode));
    std::array<double, 2> codes{};
    double iono = 0.0;
    for (int k = 0; k < 20 * static_cast<int>(window); ++k) {
      iono = 2.0 + rate * k * INTERVAL;
      smoother.smooth(9, k * INTERVAL, {sample(2.2e7, iono), sample(2.2e7, iono)}, codes);
    }
    EXPECT_NEAR(codes[0] - (2.2e7 + iono), c.bias, 1e-6);
    EXPECT_NEAR(codes[1] - (2.2e7 + iono), c.bias, 1e-6);
  }
}

TEST(CarrierSmoothing, AWindowShorterThanTwoIntervalsChangesNothing) {
  for (double window : {0.0, 1.0, 1.9}) {
    SCOPED_TRACE(window);
    EXPECT_EQ(smoothing_length(options(window)), 0);
    CarrierSmoother smoother(options(window));
    for (int k = 0; k < 10; ++k) {
      std::array<double, 2> codes{};
      const SmoothingSample s = sample(2.1e7 + k, 1.0, 0.3 * k);
      smoother.smooth(3, k * INTERVAL, {s, s}, codes);
      EXPECT_EQ(codes[0], s.code);
      EXPECT_EQ(codes[1], s.code);
    }
  }
}

// Each cause restarts the arc at the epoch where it appears, at both stations; a slip pair whose
// geometry-free change is a few millimetres (9 and 7 cycles) is missed, as it must be: it is the
// filter's failure mode, not a restart.
TEST(CarrierSmoothing, RestartsEachArcForItsCauseAtBothStations) {
  using Change = std::function<void(double& t, SmoothingSample& base, SmoothingSample& rover)>;
  const struct {
    std::string what;
    SmoothingMode mode;
    Change change;
    int cause;  // -1: no restart
  } cases[] = {
      {"code missing", SmoothingMode::HATCH,
       [](double&, SmoothingSample& b, SmoothingSample&) { b.has_code = false; },
       static_cast<int>(RestartCause::MISSING_VALUE)},
      {"L1 missing", SmoothingMode::HATCH,
       [](double&, SmoothingSample&, SmoothingSample& r) { r.has_phase_1 = false; },
       static_cast<int>(RestartCause::MISSING_VALUE)},
      {"L2 missing, divergence-free", SmoothingMode::DIVERGENCE_FREE,
       [](double&, SmoothingSample& b, SmoothingSample&) { b.has_phase_2 = false; },
       static_cast<int>(RestartCause::MISSING_VALUE)},
      {"L2 missing, Hatch", SmoothingMode::HATCH,
       [](double&, SmoothingSample& b, SmoothingSample&) { b.has_phase_2 = false; }, -1},
      {"two intervals since the last epoch", SmoothingMode::HATCH,
       [](double& t, SmoothingSample&, SmoothingSample&) { t += INTERVAL; },
       static_cast<int>(RestartCause::GAP)},
      {"loss of lock on L1", SmoothingMode::HATCH,
       [](double&, SmoothingSample& b, SmoothingSample&) { b.loss_of_lock_1 = true; },
       static_cast<int>(RestartCause::LOSS_OF_LOCK)},
      {"loss of lock on L2, Hatch", SmoothingMode::HATCH,
       [](double&, SmoothingSample& b, SmoothingSample&) { b.loss_of_lock_2 = true; }, -1},
      {"loss of lock on L2, divergence-free", SmoothingMode::DIVERGENCE_FREE,
       [](double&, SmoothingSample& b, SmoothingSample&) { b.loss_of_lock_2 = true; },
       static_cast<int>(RestartCause::LOSS_OF_LOCK)},
      {"one-cycle slip on L1", SmoothingMode::HATCH,
       [](double&, SmoothingSample&, SmoothingSample& r) { r.phase_1 += 1.0; },
       static_cast<int>(RestartCause::GEOMETRY_FREE_JUMP)},
      {"L1 slip without L2: code minus carrier", SmoothingMode::HATCH,
       [](double&, SmoothingSample& b, SmoothingSample&) {
         b.has_phase_2 = false;
         b.phase_1 += 70.0;  // 13 m
       },
       static_cast<int>(RestartCause::CODE_CARRIER_JUMP)},
      {"5 m code-carrier jump without L2: below the limit", SmoothingMode::HATCH,
       [](double&, SmoothingSample& b, SmoothingSample&) {
         b.has_phase_2 = false;
         b.phase_1 += 26.0;
       },
       -1},
      {"9/7 cycle slip pair: invisible to both tests", SmoothingMode::HATCH,
       [](double&, SmoothingSample& b, SmoothingSample&) {
         b.phase_1 += 9.0;
         b.phase_2 += 7.0;
       },
       -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CarrierSmoother smoother(options(100.0, c.mode));
    std::array<double, 2> codes{};
    // Phases as real receivers give them: above 10^8 cycles, far beyond the code's absent limit.
    const double ambiguity = 1.0e8;
    for (int k = 0; k < 50; ++k) {
      smoother.smooth(12, k * INTERVAL,
                      {sample(2.0e7 + k, 2.0, 0.0, ambiguity), sample(2.0e7 + k, 2.0, 0.0, ambiguity)},
                      codes);
    }
    double t = 50 * INTERVAL;
    // A code off by 1.5 m at this epoch.
    SmoothingSample base = sample(2.0e7 + 50, 2.0, 1.5, ambiguity);
    SmoothingSample rover = sample(2.0e7 + 50, 2.0, 1.5, ambiguity);
    c.change(t, base, rover);
    smoother.smooth(12, t, {base, rover}, codes);
    RestartCounts expected{};
    if (c.cause >= 0) {
      expected[static_cast<std::size_t>(c.cause)] = 1;
      expected[static_cast<std::size_t>(RestartCause::OTHER_STATION)] = 1;
    }
    if (c.cause == static_cast<int>(RestartCause::GAP)) {
      // Both stations missed the epoch: each arc restarts for its own gap.
      expected[static_cast<std::size_t>(RestartCause::GAP)] = 2;
      expected[static_cast<std::size_t>(RestartCause::OTHER_STATION)] = 0;
    }
    EXPECT_EQ(smoother.restarts(), expected);
    if (c.cause >= 0) {
      // A restarted arc starts from the code itself, where it has one.
      for (std::size_t s = 0; s < 2; ++s) {
        const SmoothingSample& own = s == 0 ? base : rover;
        if (own.has_code) {
          EXPECT_EQ(codes[s], own.code);
        }
      }
    } else {
      EXPECT_NE(codes[0], base.code);  // smoothed: the 1.5 m jump mostly filtered out
    }
  }
}

// Slips without a loss-of-lock flag on a noisy arc: with the detectors the smoothed code stays
// close to the slip-free one (each restart costs the filter's start-up again); with them
// switched off (limits beyond any jump) every slip stays in the carrier and the error grows far
// beyond it.
TEST(CarrierSmoothing, TheDetectorsKeepUnflaggedSlipsOut) {
  const auto error_sd = [](double geometry_free_limit, double code_carrier_limit, bool slips) {
    SmoothingOptions o = options(300.0);
    o.geometry_free_limit = geometry_free_limit;
    o.code_carrier_limit = code_carrier_limit;
    CarrierSmoother smoother(o);
    std::mt19937_64 random(11);
    std::normal_distribution<double> noise(0.0, 0.5);
    double ambiguity_1 = 0.0, ambiguity_2 = 0.0;
    double squares = 0.0;
    int count = 0;
    for (int k = 0; k < 20000; ++k) {
      if (slips && k % 2000 == 1000) {  // ten slips: a cycle on L1, then 500 cycles on both
        ambiguity_1 += (k / 2000) % 2 == 0 ? 1.0 : 500.0;
        ambiguity_2 += (k / 2000) % 2 == 0 ? 0.0 : 500.0;
      }
      const double range = 2.0e7 + 500.0 * k;
      std::array<SmoothingSample, 2> samples = {sample(range, 3.0, noise(random)),
                                                sample(range, 3.0, noise(random))};
      samples[1].phase_1 += ambiguity_1;
      samples[1].phase_2 += ambiguity_2;
      std::array<double, 2> codes{};
      smoother.smooth(7, k * INTERVAL, samples, codes);
      if (k < 600) continue;
      const double error = codes[1] - (range + 3.0);
      squares += error * error;
      ++count;
    }
    return std::sqrt(squares / count);
  };
  const double slip_free = error_sd(0.05, 10.0, false);
  const double detected = error_sd(0.05, 10.0, true);
  const double undetected = error_sd(1e300, 1e300, true);
  EXPECT_LT(detected, 2.0 * slip_free);
  EXPECT_GT(undetected, 100.0 * slip_free);
}

}  // namespace
}  // namespace dovra::merge
