// A point or vector in the Earth-centred, Earth-fixed frame.
#pragma once

namespace dovra {

// Three Cartesian components in metres, Earth-centred Earth-fixed.
struct Vec3 {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

}  // namespace dovra
