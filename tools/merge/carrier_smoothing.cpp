// The Hatch filter and its arc restarts.
#include "carrier_smoothing.hpp"

#include <algorithm>
#include <cmath>

namespace dovra::merge {
namespace {

// Smooths each station's code with the change of its carrier, one recursive filter per satellite
// and station. smooth() first forms both stations' carriers and tests both arcs against their
// stored last epoch, and only then updates either, because a restart at one station also resets
// the other. The arcs and restart counts persist between calls, so each result depends on the
// epochs given before it.
constexpr int MAX_PRN = 99;
// An epoch is the next one of its arc when it follows the arc's last by one interval; grid times
// are exact, so half an interval more already means an epoch was missed.
constexpr double GAP_FACTOR = 1.5;

}  // namespace

std::int64_t smoothing_length(const SmoothingOptions& options) {
  // Written as negated comparisons so that a NaN also turns the filter off.
  if (!(options.window > 0.0) || !(options.interval > 0.0)) return 0;
  // The small term saves whole ratios that floating point puts just below an integer: 0.3 / 0.1
  // gives 2.9999999999999996 and must count as 3.
  const double epochs = std::floor(options.window / options.interval + 1e-9);
  return epochs >= 2.0 ? static_cast<std::int64_t>(epochs) : 0;
}

std::string_view restart_cause_name(RestartCause cause) {
  switch (cause) {
    case RestartCause::MISSING_VALUE: return "missing value";
    case RestartCause::GAP: return "gap";
    case RestartCause::LOSS_OF_LOCK: return "loss of lock";
    case RestartCause::GEOMETRY_FREE_JUMP: return "geometry-free jump";
    case RestartCause::CODE_CARRIER_JUMP: return "code-minus-carrier jump";
    case RestartCause::OTHER_STATION: return "restart at the other station";
  }
  return "";
}

CarrierSmoother::CarrierSmoother(const SmoothingOptions& options)
    : options_(options), length_(smoothing_length(options)), arcs_(MAX_PRN + 1) {}

bool CarrierSmoother::carrier_of(const SmoothingSample& sample, double& carrier) const {
  if (!sample.has_phase_1) return false;
  const double l1 = L1_WAVELENGTH * sample.phase_1;
  if (options_.mode == SmoothingMode::HATCH) {
    carrier = l1;
    return true;
  }
  if (!sample.has_phase_2) return false;
  const double l2 = L2_WAVELENGTH * sample.phase_2;
  carrier = l1 + 2.0 / (IONOSPHERE_RATIO - 1.0) * (l1 - l2);
  return true;
}

// The tests run in order and the first that holds names the cause, so a station adds at most one
// restart per epoch. Missing values come first because the later tests use the code and carrier.
bool CarrierSmoother::restart_needed(const Arc& arc, double t, const SmoothingSample& sample,
                                     double carrier, bool has_carrier,
                                     RestartCause& cause) const {
  if (!arc.active) return false;  // a first epoch starts an arc; it ends none
  const bool divergence_free = options_.mode == SmoothingMode::DIVERGENCE_FREE;
  if (!sample.has_code || !has_carrier) {
    cause = RestartCause::MISSING_VALUE;
  } else if (t - arc.last_time > GAP_FACTOR * options_.interval) {
    // With a 30 s interval the threshold is 45 s: the next epoch passes, one at 60 s does not.
    cause = RestartCause::GAP;
  } else if (sample.loss_of_lock_1 || (divergence_free && sample.loss_of_lock_2)) {
    cause = RestartCause::LOSS_OF_LOCK;
  } else if (arc.has_geometry_free && sample.has_phase_2 &&
             std::fabs(L1_WAVELENGTH * sample.phase_1 - L2_WAVELENGTH * sample.phase_2 -
                       arc.geometry_free) > options_.geometry_free_limit) {
    // This test also runs in HATCH mode whenever both epochs have L2.
    cause = RestartCause::GEOMETRY_FREE_JUMP;
  } else if (std::fabs(sample.code - carrier - arc.code_carrier) > options_.code_carrier_limit) {
    cause = RestartCause::CODE_CARRIER_JUMP;
  } else {
    return false;
  }
  return true;
}

void CarrierSmoother::smooth(int prn, double t, const std::array<SmoothingSample, 2>& samples,
                             std::array<double, 2>& codes) {
  // With the filter off or a number outside the table, codes pass through unsmoothed; an absent
  // code leaves the caller's entry untouched.
  if (prn < 1 || prn > MAX_PRN || length_ < 2) {
    for (std::size_t s = 0; s < 2; ++s) {
      if (samples[s].has_code) codes[s] = samples[s].code;
    }
    return;
  }
  std::array<Arc, 2>& arcs = arcs_[static_cast<std::size_t>(prn)];
  std::array<double, 2> carrier{};
  std::array<bool, 2> has_carrier{};
  std::array<bool, 2> restart{};
  for (std::size_t s = 0; s < 2; ++s) {
    has_carrier[s] = carrier_of(samples[s], carrier[s]);
    RestartCause cause{};
    if (restart_needed(arcs[s], t, samples[s], carrier[s], has_carrier[s], cause)) {
      restart[s] = true;
      ++restarts_[static_cast<std::size_t>(cause)];
    }
  }
  const bool restart_both = restart[0] || restart[1];
  for (std::size_t s = 0; s < 2; ++s) {
    Arc& arc = arcs[s];
    const SmoothingSample& sample = samples[s];
    // Only an arc that was running counts as restarted by the other station.
    if (restart_both && !restart[s] && arc.active) {
      ++restarts_[static_cast<std::size_t>(RestartCause::OTHER_STATION)];
    }
    if (!sample.has_code || !has_carrier[s]) {
      // An inactive arc begins afresh at its next complete epoch, without counting a second
      // restart.
      arc.active = false;
      if (sample.has_code) codes[s] = sample.code;
      continue;
    }
    if (restart_both || !arc.active) {
      arc.active = true;
      arc.n = 1;
      arc.smoothed = sample.code;
    } else {
      // Once n reaches the length it stays there, and older codes fade out gradually instead of
      // dropping from a window.
      arc.n = std::min(arc.n + 1, length_);
      const double n = static_cast<double>(arc.n);
      // For n = 2, a smoothed code of 100 m, a carrier change of 5 m and a new code of 106 m give
      // 53 + 52.5 = 105.5 m.
      arc.smoothed = sample.code / n + (n - 1.0) / n * (arc.smoothed + (carrier[s] - arc.carrier));
    }
    // Stored only now, since the update above needs the previous epoch's carrier.
    arc.last_time = t;
    arc.carrier = carrier[s];
    arc.code_carrier = sample.code - carrier[s];
    // Cleared when L2 is absent, so the next epoch skips the jump test instead of comparing with
    // an older value.
    arc.has_geometry_free = sample.has_phase_2;
    if (sample.has_phase_2) {
      arc.geometry_free = L1_WAVELENGTH * sample.phase_1 - L2_WAVELENGTH * sample.phase_2;
    }
    codes[s] = arc.smoothed;
  }
}

}  // namespace dovra::merge
