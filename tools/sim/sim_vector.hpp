// Cartesian vectors of the simulator's model, with the few operations its geometry needs.
#pragma once

#include <cmath>

namespace dovra::sim {

// Three Cartesian components in metres (or a direction), frame as the user states it.
struct Vector {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

inline Vector operator+(const Vector& a, const Vector& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vector operator-(const Vector& a, const Vector& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vector operator*(double s, const Vector& a) { return {s * a.x, s * a.y, s * a.z}; }
inline double dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Euclidean length, summed left to right.
inline double length(const Vector& a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }

// The same point seen in axes turned by `angle` (radians) about the z axis, counter-clockwise
// seen from the north: a full rotation, cosine and sine evaluated, no small-angle form.
inline Vector rotate_axes_about_z(const Vector& a, double cos_angle, double sin_angle) {
  return {cos_angle * a.x + sin_angle * a.y, -sin_angle * a.x + cos_angle * a.y, a.z};
}

}  // namespace dovra::sim
