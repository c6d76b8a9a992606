// The symbolic animation relation: a point driven along a curve by an exact parameter.
#pragma once

#include <string>

#include "geometry/solver/gon_curve.h"
#include "geometry/symbolic/QuantitativeBinding.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"

// The parameter's exact value is bound like any relation value; its number is read back from
// where the point actually sits on the curve.
class SymAnimation : public QuantitativeBinding<ganimation, SymAnimation>,
                     public QuantitativeSymEdge {
 public:
  SymAnimation(gobject* point, gobject* curve, const SymScalar& value);

  // The parameter is not a value of its own for the formulas.
  SymScalar Value() const override { return SymScalar(0); }
  SymScalar& ValueRef() override { return value_; }
  // The exact parameter the point is driven by.
  const SymScalar& Parameter() const { return value_; }
  void SetValue(const SymScalar& value) override { value_ = value; }
  void SetNumericValue(const ZQReal& x) override;
  ZQReal NumericValue() const override;
  bool IsBindable() const override { return is_known(); }

  void TakeExpressionValue() override { set_parameter(value_.Value()); }

  void SetNumericParameter(const ZQReal& x) { set_parameter(x); }
  std::wstring RangeStartText() const;
  std::wstring RangeEndText() const;

 private:
  SymScalar value_;
  SymScalar range_start_;
  SymScalar range_end_ = SymScalar(1);
};
