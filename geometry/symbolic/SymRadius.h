// The symbolic radius relation of a circle: a numeric radius with its exact value.
#pragma once

#include "geometry/solver/gradius.h"
#include "geometry/symbolic/QuantitativeBinding.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"

class transform;

class SymRadius : public QuantitativeBinding<gradius, SymRadius>, public QuantitativeSymEdge {
 public:
  SymRadius(gobject* circle, const SymScalar& value);

  SymScalar Value() const override { return value_; }
  SymScalar& ValueRef() override { return value_; }
  void SetValue(const SymScalar& value) override { value_ = value; }
  void SetNumericValue(const ZQReal& x) override;
  ZQReal NumericValue() const override { return target_value(); }
  bool IsBindable() const override { return is_known(); }

  void TakeExpressionValue() override { set_value(value_.Value()); }

  // A nonzero number that no variable can change.
  bool HasNonzeroConstantValue() const;
  bool has_fixed_size() const override { return HasNonzeroConstantValue(); }
  // By the transform's length scale: the value's cache, the relation and the binding.
  void ScaleByTransform(const transform& t);

 private:
  SymScalar value_;
};
