// Carrier smoothing of first-frequency codes (a Hatch filter), per station and satellite, with
// the arc restarts that keep a cycle slip or a gap from entering the smoothed code.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/constants.hpp"

namespace dovra::merge {

constexpr double L1_FREQUENCY = 1575.42e6;  // Hz
constexpr double L2_FREQUENCY = 1227.60e6;  // Hz
constexpr double L1_WAVELENGTH = SPEED_OF_LIGHT / L1_FREQUENCY;  // m
constexpr double L2_WAVELENGTH = SPEED_OF_LIGHT / L2_FREQUENCY;  // m
// gamma = (f1/f2)^2, the ratio of the ionospheric delays on L2 and L1.
constexpr double IONOSPHERE_RATIO = (L1_FREQUENCY / L2_FREQUENCY) * (L1_FREQUENCY / L2_FREQUENCY);

// What carries the code from one epoch to the next: the L1 carrier alone (its ionospheric
// advance makes the smoothed code diverge from the code by twice the ionosphere's change over
// the window), or the divergence-free combination of both carriers, which carries the code's own
// ionosphere but needs L2 at every epoch.
enum class SmoothingMode { HATCH, DIVERGENCE_FREE };

struct SmoothingOptions {
  double window = 0.0;    // s; the filter's length N is window / interval
  double interval = 0.0;  // s, the epoch grid
  SmoothingMode mode = SmoothingMode::HATCH;
  double geometry_free_limit = 0.05;      // m, largest change of L1 - L2 (m) between epochs
  double code_carrier_limit = 10.0;       // m, largest change of code minus carrier
};

// The filter's length in epochs: window / interval, rounded down; below 2 the filter is off.
std::int64_t smoothing_length(const SmoothingOptions& options);

// One station's values of one satellite at one epoch, as the observation file gives them.
struct SmoothingSample {
  bool has_code = false;
  double code = 0.0;  // m
  bool has_phase_1 = false;
  double phase_1 = 0.0;  // cycles
  bool has_phase_2 = false;
  double phase_2 = 0.0;  // cycles
  bool loss_of_lock_1 = false;  // the loss-of-lock bit of the L1 phase
  bool loss_of_lock_2 = false;
};

// Why an arc started again.
enum class RestartCause {
  MISSING_VALUE,       // a code or a carrier the mode needs is absent
  GAP,                 // more than one interval since the satellite's last epoch
  LOSS_OF_LOCK,        // the receiver flagged the carrier (L1; and L2 when divergence-free)
  GEOMETRY_FREE_JUMP,  // L1 - L2 in metres jumped by more than geometry_free_limit
  CODE_CARRIER_JUMP,   // code minus carrier jumped by more than code_carrier_limit
  OTHER_STATION,       // the satellite's arc started again at the other station
};
constexpr std::size_t RESTART_CAUSES = 6;
std::string_view restart_cause_name(RestartCause cause);

// Restarts counted per cause, over both stations.
using RestartCounts = std::array<std::int64_t, RESTART_CAUSES>;

// The filter of one baseline: for each satellite, an arc at each station. At every epoch,
// per station, n = min(n + 1, N) and Ps(k) = C(k)/n + (n - 1)/n x (Ps(k - 1) + dPhi(k)), starting
// from the code itself; dPhi is the change of the carrier (m) since the arc's previous epoch.
// A restart at one station restarts the satellite at both, so that the ionospheric divergence of
// the two arcs is the same and cancels in the double difference.
class CarrierSmoother {
 public:
  explicit CarrierSmoother(const SmoothingOptions& options);

  // Smooths satellite `prn` (1..99) at epoch time `t` (s, any continuous scale) at both stations
  // (`samples[0]` the base, `[1]` the rover): gives each station's smoothed code (m) in `codes`
  // where its code is present, the code itself at the start of an arc. Epochs of a satellite
  // must come in time order.
  void smooth(int prn, double t, const std::array<SmoothingSample, 2>& samples,
              std::array<double, 2>& codes);

  const RestartCounts& restarts() const { return restarts_; }

 private:
  struct Arc {
    bool active = false;
    std::int64_t n = 0;
    double last_time = 0.0;
    double smoothed = 0.0;   // m
    double carrier = 0.0;    // m, the carrier of the arc's last epoch
    bool has_geometry_free = false;
    double geometry_free = 0.0;  // m
    double code_carrier = 0.0;   // m
  };

  // The carrier in metres the mode uses; false when a value it needs is absent.
  bool carrier_of(const SmoothingSample& sample, double& carrier) const;
  // The cause that makes `arc` start again at this epoch, or false.
  bool restart_needed(const Arc& arc, double t, const SmoothingSample& sample, double carrier,
                      bool has_carrier, RestartCause& cause) const;

  SmoothingOptions options_;
  std::int64_t length_;
  std::vector<std::array<Arc, 2>> arcs_;  // by satellite number
  RestartCounts restarts_{};
};

}  // namespace dovra::merge
