// A three-coordinate symbolic vector.
#include "geometry/symbolic/SymVector3D.h"

#include <utility>

SymVector3D::SymVector3D(SymScalar x, SymScalar y, SymScalar z) {
  SetX(std::move(x));
  SetY(std::move(y));
  SetZ(std::move(z));
}

SymVector3D::~SymVector3D() = default;

void SymVector3D::SetX(SymScalar x) {
  x_ = std::move(x);
}

void SymVector3D::SetY(SymScalar y) {
  y_ = std::move(y);
}

void SymVector3D::SetZ(SymScalar z) {
  z_ = std::move(z);
}
