// Physical constants and limits shared by the program and its companion tools.
#pragma once

#include <cmath>

namespace dovra {

constexpr double SPEED_OF_LIGHT = 299792458.0;           // m/s
constexpr double EARTH_ROTATION_RATE = 7.2921151467e-5;  // rad/s
// 180/pi with pi = 4 atan(1), evaluated when the program starts: 57.29577951308232.
inline const double DEGREES_PER_RADIAN = 180.0 / (4.0 * std::atan(1.0));  // degrees per radian

// An observation value at or above this is absent (the receiver delivered none).
constexpr double MISSING_VALUE_LIMIT = 99999999.0;  // m

// The text the companion programs write into tarsel.out for a value a receiver did not deliver:
// just above MISSING_VALUE_LIMIT, so absent under both of the program's rules.
constexpr const char* ABSENT_VALUE_TEXT = "99999999.999";

}  // namespace dovra
