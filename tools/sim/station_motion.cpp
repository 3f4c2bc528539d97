// Station 2's displacement on a simulated day.
#include "station_motion.hpp"

#include <cmath>

#include "earth_model.hpp"

namespace dovra::sim {

namespace {

constexpr double METRES_PER_MILLIMETRE = 1e-3;

}  // namespace

double motion_years(const MotionOptions& motion, std::int64_t mjd) {
  // Without a reference epoch the difference is zero days, so the velocity and both sine terms
  // vanish and only a step can displace the station. From 2024-03-10 to 2025-03-10, 365 days give
  // 0.999316 years.
  const std::int64_t epoch_mjd =
      motion.has_reference_epoch ? modified_julian_day(motion.reference_epoch) : mjd;
  return static_cast<double>(mjd - epoch_mjd) / DAYS_PER_YEAR;
}

Vector motion_displacement(const MotionOptions& motion, std::int64_t mjd) {
  const double years = motion_years(motion, mjd);
  Vector millimetres = years * motion.velocity + std::sin(2.0 * PI * years) * motion.annual +
                       std::sin(4.0 * PI * years) * motion.semiannual;
  // Whole days are compared, so the step applies in full from its date on, whatever Δt is.
  if (motion.has_step && mjd >= modified_julian_day(motion.step_date)) {
    millimetres = millimetres + motion.step;
  }
  return METRES_PER_MILLIMETRE * millimetres;
}

}  // namespace dovra::sim
