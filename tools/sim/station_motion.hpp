// Station 2's motion between simulated days: a velocity, annual and semi-annual terms and a
// step, from the position at a reference epoch.
#pragma once

#include <cstdint>

#include "sim_options.hpp"
#include "sim_vector.hpp"

namespace dovra::sim {

constexpr double DAYS_PER_YEAR = 365.25;

// Years of DAYS_PER_YEAR from `motion`'s reference epoch to the day `mjd` (0 when it has
// none: the position given is then the day's).
double motion_years(const MotionOptions& motion, std::int64_t mjd);

// The displacement (metres; x east, y north, z up) on the day `mjd` of a station whose
// motion is `motion`: velocity × Δt + annual × sin(2π Δt) + semiannual × sin(4π Δt), plus the
// step on and after its date, Δt = motion_years(...).
Vector motion_displacement(const MotionOptions& motion, std::int64_t mjd);

}  // namespace dovra::sim
