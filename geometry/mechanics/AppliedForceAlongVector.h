// A force of given magnitude along a vector object of the figure, at the vector's head.
#pragma once

#include "geometry/mechanics/PointForce.h"

class AppliedForceAlongVector : public PointForce {
 public:
  // The vector object must be a segment or vector with two ends.
  AppliedForceAlongVector(const gobject_ptr& vector, const SymScalar& magnitude);

  std::int32_t kind() const override { return gk_applied_force_along_vector; }
  void BindExpression(figure_engine& engine) override { BindMagnitude(engine, magnitude_); }
  SymScalar SymbolicMagnitude() const override { return magnitude_; }
  void SetNumericMagnitude(const ZQReal& v) override;
  ZQReal NumericMagnitude() const override { return numericMagnitude_; }

  void RefreshSymbolicGeometry(figure_engine& engine) override;
  void RefreshNumericGeometry() override;
  void SubstituteInGeometry(const SymScalar& a, const SymScalar& b) override;
  SymVector SymbolicForce(const MechanicsParameters& parameters) override;
  // Along the vector as the figure stands.
  s_vector NumericForce(const MechanicsParameters& parameters) override;

  // The number follows only a magnitude without variables.
  void SetMagnitude(const SymScalar& m);
  SymVector Direction() const { return direction_; }
  s_vector NumericDirection() const { return numericDirection_; }
  // Head minus tail, as the figure stands.
  s_vector VectorDirection() const;
  s_point VectorMidpoint() const;
  // The exact unit vector from tail to head.
  SymVector VectorUnit() const;

 private:
  SymScalar magnitude_;
  ZQReal numericMagnitude_;
  gobject_ptr vector_;
  SymVector direction_{SymScalar(0), SymScalar(0), false};
  s_vector numericDirection_{ZQReal(0.0), ZQReal(0.0)};
};
