// Base of the numeric plane-geometry values (vectors, points, lines, circles, conics, transforms).
#pragma once

// The values are copied memberwise and passed by value; the destructor is their only virtual
// operation.
class s_geometry {
 public:
  s_geometry() = default;
  s_geometry(const s_geometry&) = default;
  s_geometry& operator=(const s_geometry&) = default;
  virtual ~s_geometry();
};
