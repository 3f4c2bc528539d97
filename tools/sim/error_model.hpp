// The simulator's error model beyond white code noise: elevation-dependent noise, Gauss-Markov
// multipath, a diurnal first-order ionosphere, cycle slips with loss-of-lock flags, and S1
// signal strengths. Each part draws from its own random stream, so turning one on leaves the
// others' values as they were.
#pragma once

#include <cstdint>

#include "constellation.hpp"
#include "random_stream.hpp"
#include "sim_options.hpp"

namespace dovra::sim {

constexpr double L1_FREQUENCY = 1575.42e6;  // Hz
constexpr double L2_FREQUENCY = 1227.60e6;  // Hz
// γ = (f1/f2)²: the first-order ionospheric delay on L2 over the one on L1.
constexpr double IONOSPHERE_GAMMA = (L1_FREQUENCY / L2_FREQUENCY) * (L1_FREQUENCY / L2_FREQUENCY);
// Share of the daily peak the zenith delay keeps through the night.
constexpr double IONOSPHERE_NIGHT_SHARE = 0.2;
// Height of the thin ionospheric shell and the Earth's mean radius of its obliquity factor (m).
constexpr double IONOSPHERE_SHELL_HEIGHT = 350000.0;
constexpr double IONOSPHERE_EARTH_RADIUS = 6371000.0;
// Lowest sin E of the noise's 1 / sin E (5.7°): without it a satellite on a 0° mask would get
// unbounded noise.
constexpr double MIN_NOISE_SIN_ELEVATION = 0.1;
// S1 = zenith strength − S1_ELEVATION_LOSS × (1 − sin E) + S1_NOISE × white noise (dB-Hz).
constexpr double S1_ELEVATION_LOSS = 20.0;
constexpr double S1_NOISE = 1.0;

// The factor of the white code noise at an elevation of sine `sin_elevation`: 1 with the
// constant model, 1 / max(sin E, MIN_NOISE_SIN_ELEVATION) with the elevation model.
double code_noise_scale(const ErrorOptions& errors, double sin_elevation);

// The L1 zenith ionospheric delay (metres) at true time `t` (seconds since 0h of the reference
// date) at a station of longitude `longitude` (radians) whose peak zenith delay is `peak`
// (metres): peak × (s + (1 − s) × max(0, cos(2π (local time − 14 h) / 24 h))), s =
// IONOSPHERE_NIGHT_SHARE, local time = t + longitude / 2π days. The peak is at 14h local time,
// the bump lasts from 8h to 20h.
double zenith_ionosphere(double peak, double t, double longitude);

// The thin-shell obliquity factor 1 / sqrt(1 − (R cos E / (R + h))²), which turns a zenith
// delay into the slant delay at elevation E (1 at the zenith, about 2.8 at 10°).
double ionosphere_obliquity(double sin_elevation);

// A first-order Gauss-Markov process of standard deviation `sigma` and correlation time `tau`:
// x(t2) = φ x(t1) + σ sqrt(1 − φ²) w, φ = exp(−(t2 − t1)/τ), w white; its first value is drawn
// from the stationary distribution. The correlation of two values τ apart is 1/e.
class GaussMarkov {
 public:
  // The value at time `t` (seconds, after every earlier call's).
  double next(double t, double sigma, double tau, RandomStream& draws);

 private:
  double value_ = 0.0;
  double time_ = 0.0;
  bool started_ = false;
};

// A cycle slip: whole cycles added to the L1 and L2 phases from its epoch on.
struct CycleSlip {
  int l1 = 0;
  int l2 = 0;
};

// A slip of one of three kinds, each a third of the slips, either sign: small (1 to 5 cycles on
// L1, on L2 or on both), large (1000 to 99999 cycles on both), or a pair that the geometry-free
// combination λ1 L1 − λ2 L2 hardly sees (9/7 cycles: 3.2 mm; 77/60 cycles: none).
CycleSlip draw_cycle_slip(RandomStream& draws);

// The RINEX signal-strength digit of `dbhz`: floor(dbhz / 6) within 1 to 9.
int signal_strength_digit(double dbhz);

// The errors of one station's observation set, beyond the white noise of codes and phases.
struct SetErrors {
  double c1 = 0.0;   // m, added to C1 (ionospheric delay, multipath)
  double p2 = 0.0;   // m, added to P2
  double l1 = 0.0;   // m, added to λ1 L1 (ionospheric advance, multipath)
  double l2 = 0.0;   // m, added to λ2 L2
  int l1_slips = 0;  // whole cycles added to L1 by the slips so far
  int l2_slips = 0;
  bool l1_lost = false;  // the loss-of-lock bit of L1 in this epoch
  bool l2_lost = false;
  double s1 = 0.0;  // dB-Hz, 0 without S1 values
};

// The state of the error model over a scenario: multipath processes and accumulated slips per
// station and satellite. Calls must come in the order of the epochs.
class ErrorModel {
 public:
  ErrorModel(const ErrorOptions& errors, std::uint64_t seed, double interval,
             const double longitudes[2]);

  // Station `station`'s (0 or 1) errors of satellite `prn` at true time `t` (seconds since 0h
  // of the reference date), at an elevation of sine `sin_elevation`.
  SetErrors errors(int station, int prn, double t, double sin_elevation);

  // Slips drawn so far, and of them those with the loss-of-lock bit set.
  std::int64_t slips() const { return slips_; }
  std::int64_t flagged_slips() const { return flagged_slips_; }

 private:
  ErrorOptions options_;
  double longitudes_[2];
  double slip_chance_;  // per epoch and set
  RandomStream code_multipath_draws_;
  RandomStream phase_multipath_draws_;
  RandomStream slip_draws_;
  RandomStream strength_draws_;
  // Per station and satellite: C1, P2, L1 and L2 multipath; L1 and L2 slips.
  GaussMarkov multipath_[2][MAX_CONSTELLATION_SIZE][4];
  int slip_cycles_[2][MAX_CONSTELLATION_SIZE][2] = {};
  std::int64_t slips_ = 0;
  std::int64_t flagged_slips_ = 0;
};

}  // namespace dovra::sim
