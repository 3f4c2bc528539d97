// The error model of the simulator's observations.
#include "error_model.hpp"

#include <algorithm>
#include <cmath>

#include "earth_model.hpp"

namespace dovra::sim {

namespace {

// Builds the errors of one station and satellite at one epoch by adding multipath and ionospheric
// delay in metres, then attaching slip totals and a signal strength. Multipath values and slip
// totals persist between calls for each station and satellite. The random streams are shared by
// all of them, so the order of stations and satellites within an epoch also decides which draws
// each one gets.
constexpr std::uint64_t CODE_MULTIPATH_STREAM = 7;
constexpr std::uint64_t PHASE_MULTIPATH_STREAM = 8;
constexpr std::uint64_t SLIP_STREAM = 9;
constexpr std::uint64_t SIGNAL_STRENGTH_STREAM = 10;
constexpr double IONOSPHERE_PEAK_TIME = 14.0 * 3600.0;  // s, local time of the daily peak

// A whole number uniform in [low, high].
int uniform_whole(RandomStream& draws, int low, int high) {
  // The + 1 makes high reachable: for 1 to 5, a draw of 0.5 gives 1 + floor(2.5) = 3.
  return low + static_cast<int>(std::floor(draws.uniform() * (high - low + 1)));
}

int random_sign(RandomStream& draws) { return draws.uniform() < 0.5 ? -1 : 1; }

}  // namespace

double code_noise_scale(const ErrorOptions& errors, double sin_elevation) {
  if (errors.noise_elevation == NoiseElevation::CONSTANT) return 1.0;
  return 1.0 / std::max(sin_elevation, MIN_NOISE_SIN_ELEVATION);
}

double zenith_ionosphere(double peak, double t, double longitude) {
  // Longitude π/2 puts local time 21600 s ahead. The sum is not wrapped into one day, since the
  // cosine below repeats daily.
  const double local_time = t + longitude / (2.0 * PI) * SECONDS_PER_DAY;
  const double day = std::cos(2.0 * PI * (local_time - IONOSPHERE_PEAK_TIME) / SECONDS_PER_DAY);
  return peak * (IONOSPHERE_NIGHT_SHARE + (1.0 - IONOSPHERE_NIGHT_SHARE) * std::max(0.0, day));
}

double ionosphere_obliquity(double sin_elevation) {
  // Rounding can push the sine slightly above 1, which would make the root NaN without the max.
  const double cos_elevation = std::sqrt(std::max(0.0, 1.0 - sin_elevation * sin_elevation));
  const double ratio =
      IONOSPHERE_EARTH_RADIUS * cos_elevation / (IONOSPHERE_EARTH_RADIUS + IONOSPHERE_SHELL_HEIGHT);
  // The ratio is at most 6371/6721, about 0.948, so the root stays above zero and the factor
  // reaches only about 3.14 at the horizon.
  return 1.0 / std::sqrt(1.0 - ratio * ratio);
}

double GaussMarkov::next(double t, double sigma, double tau, RandomStream& draws) {
  const double w = draws.normal();
  if (!started_) {
    value_ = sigma * w;
    started_ = true;
  } else {
    const double phi = std::exp(-(t - time_) / tau);
    // The weight sqrt(1 − φ²) keeps the standard deviation at sigma for any spacing of calls. A
    // gap of tau gives φ = 0.368 and a weight of 0.930; after a long gap the value is practically
    // a fresh draw, so a satellite that reappears needs no reset.
    value_ = phi * value_ + sigma * std::sqrt(1.0 - phi * phi) * w;
  }
  time_ = t;
  return value_;
}

CycleSlip draw_cycle_slip(RandomStream& draws) {
  const double kind = draws.uniform();
  const int sign = random_sign(draws);
  CycleSlip slip;
  if (kind < 1.0 / 3.0) {
    const double where = draws.uniform();
    // The two tests overlap in the middle third, so L1 alone, both, and L2 alone are equally
    // likely.
    if (where < 2.0 / 3.0) slip.l1 = sign * uniform_whole(draws, 1, 5);
    if (where >= 1.0 / 3.0) slip.l2 = random_sign(draws) * uniform_whole(draws, 1, 5);
  } else if (kind < 2.0 / 3.0) {
    slip.l1 = sign * uniform_whole(draws, 1000, 99999);
    slip.l2 = random_sign(draws) * uniform_whole(draws, 1000, 99999);
  } else {
    const bool nine_seven = draws.uniform() < 0.5;
    // Both frequencies take the same sign here, unlike in the other kinds: with opposite signs the
    // two terms of the geometry-free combination would add up instead of cancelling.
    slip.l1 = sign * (nine_seven ? 9 : 77);
    slip.l2 = sign * (nine_seven ? 7 : 60);
  }
  return slip;
}

int signal_strength_digit(double dbhz) {
  return std::clamp(static_cast<int>(std::floor(dbhz / 6.0)), 1, 9);
}

// The slip rate is per hour and interval in seconds: 2 slips per hour at 30 s give a chance of 2 ×
// 30 / 3600, about 0.017, per call of errors.
ErrorModel::ErrorModel(const ErrorOptions& errors, std::uint64_t seed, double interval,
                       const double longitudes[2])
    : options_(errors),
      longitudes_{longitudes[0], longitudes[1]},
      slip_chance_(std::min(1.0, errors.slip_rate * interval / 3600.0)),
      code_multipath_draws_(seed, CODE_MULTIPATH_STREAM),
      phase_multipath_draws_(seed, PHASE_MULTIPATH_STREAM),
      slip_draws_(seed, SLIP_STREAM),
      strength_draws_(seed, SIGNAL_STRENGTH_STREAM) {}

SetErrors ErrorModel::errors(int station, int prn, double t, double sin_elevation) {
  SetErrors result;
  GaussMarkov* multipath = multipath_[station][prn - 1];
  if (options_.code_multipath > 0.0) {
    result.c1 = multipath[0].next(t, options_.code_multipath, options_.multipath_time,
                                  code_multipath_draws_);
    result.p2 = multipath[1].next(t, options_.code_multipath, options_.multipath_time,
                                  code_multipath_draws_);
  }
  if (options_.phase_multipath > 0.0) {
    result.l1 = multipath[2].next(t, options_.phase_multipath, options_.multipath_time,
                                  phase_multipath_draws_);
    result.l2 = multipath[3].next(t, options_.phase_multipath, options_.multipath_time,
                                  phase_multipath_draws_);
  }
  const double peak = options_.ionosphere + (station == 1 ? options_.ionosphere_difference : 0.0);
  if (peak != 0.0) {
    // First order: the group delay on the codes, the same advance on the phases, γ times both
    // on L2.
    const double delay =
        zenith_ionosphere(peak, t, longitudes_[station]) * ionosphere_obliquity(sin_elevation);
    result.c1 += delay;
    result.p2 += IONOSPHERE_GAMMA * delay;
    result.l1 -= delay;
    result.l2 -= IONOSPHERE_GAMMA * delay;
  }
  int* cycles = slip_cycles_[station][prn - 1];
  // With a zero chance the test stops before drawing, so the slip stream is left unused.
  if (slip_chance_ > 0.0 && slip_draws_.uniform() < slip_chance_) {
    const CycleSlip slip = draw_cycle_slip(slip_draws_);
    // One draw decides the flag for both frequencies, but only a frequency that slipped gets its
    // bit set.
    const bool flagged = slip_draws_.uniform() < options_.slip_lli_share;
    cycles[0] += slip.l1;
    cycles[1] += slip.l2;
    result.l1_lost = flagged && slip.l1 != 0;
    result.l2_lost = flagged && slip.l2 != 0;
    ++slips_;
    if (flagged) ++flagged_slips_;
  }
  // The running totals are returned at every epoch, because a slip shifts all later phases: slips
  // of 3 and then −5 cycles give 3, then −2.
  result.l1_slips = cycles[0];
  result.l2_slips = cycles[1];
  if (options_.signal_strength > 0.0) {
    result.s1 = options_.signal_strength - S1_ELEVATION_LOSS * (1.0 - sin_elevation) +
                S1_NOISE * strength_draws_.normal();
  }
  return result;
}

}  // namespace dovra::sim
