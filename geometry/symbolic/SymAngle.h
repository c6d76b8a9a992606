// The symbolic angle relation between two lines: a numeric angle with its exact value.
#pragma once

#include "engine/nodes/SymScalar.h"
#include "geometry/solver/gangle.h"
#include "geometry/symbolic/QuantitativeBinding.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"

// The value keeps its degree and supplement flags; the value read back is in radians.
class SymAngle : public QuantitativeBinding<gangle, SymAngle>, public QuantitativeSymEdge {
 public:
  // The numeric angle is the value's numeric radians.
  SymAngle(gobject* line1, gobject* line2, const AngleValue& value);
  // With the numeric angle's reverse flag and its orientation read from the lines when asked.
  SymAngle(gobject* line1, gobject* line2, const AngleValue& value, int reversed,
           int from_geometry);

  // a·pi/180 in degrees, else a; then pi minus that when supplementary.
  SymScalar Value() const override { return value_.RadiansExpression(); }
  SymScalar& ValueRef() override { return value_.angle; }
  void SetValue(const SymScalar& value) override { value_.angle = value; }
  void SetNumericValue(const ZQReal& x) override;
  ZQReal NumericValue() const override { return target_value(); }
  bool IsBindable() const override { return is_known(); }
  const AngleValue& Angle() const { return value_; }

  void TakeExpressionValue() override { set_value(value_.angle.Value()); }
  // A copy into another engine keeps the exact value, with the numeric angle's own clone flags.
  edge_ptr make_like(gobject* first, gobject* second) const override;

  // The node is the number 0.
  bool IsZeroValue() const;
  // The angle in radians measured from line, by the relation's half-turn and sense, in one turn.
  SymScalar SignedAngleFrom(const gobject* line) const;

 private:
  AngleValue value_;
};
