// Symbolic circles: centre, radius and the coefficients of x² + y² + D·x + E·y + F = 0.
#pragma once

#include "engine/core/SymGeometry.h"
#include "engine/core/SymScalar.h"
#include "geometry/symbolic/SymPoint.h"
#include "geometry/symbolic/SymVector.h"

class SymEllipse;
class SymVector3D;
class s_circle;

// The coefficients are derived by every constructor and kept with the circle, so that the circle
// equation reads them without rebuilding them.
class SymCircle : public SymGeometry {
 public:
  // Centre (0, 0), radius the integer 1.
  SymCircle();
  SymCircle(const SymScalar& x, const SymScalar& y, const SymScalar& r);
  SymCircle(const SymPoint& centre, const SymScalar& r);
  // (x, y, r).
  explicit SymCircle(const SymVector3D& xyr);
  SymCircle(const SymCircle& other);
  SymCircle& operator=(const SymCircle& other);
  ~SymCircle() override;

  SymPoint CenterPoint() const { return centre_; }
  SymVector Center() const { return centre_.AsVector(); }
  SymScalar Radius() const { return radius_; }
  SymScalar D() const { return d_; }
  SymScalar E() const { return e_; }
  SymScalar F() const { return f_; }

  // D = -2·cx, E = -2·cy, F = cx² + cy² - r², from the centre's Cartesian components.
  void UpdateCoefficients();
  // Stores D, E, F and derives the centre (-D/2, -E/2) and the radius sqrt(cx² + cy² - F).
  void SetCoefficients(const SymScalar& d, const SymScalar& e, const SymScalar& f);
  s_circle ToNumeric() const;
  // The same circle as a conic with this owner, classified and derived from its coefficients.
  SymEllipse ToConic(SymFormula* owner) const;

 private:
  SymPoint centre_;
  SymScalar radius_;
  SymScalar d_;
  SymScalar e_;
  SymScalar f_;
};
