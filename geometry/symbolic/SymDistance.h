// The symbolic distance relation: a numeric distance with its exact value.
#pragma once

#include <cstdint>

#include "geometry/solver/gdistance.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"

class transform;

// While the symbolic flag is clear the value is only visited, never bound.
class SymDistance : public gdistance, public QuantitativeSymEdge {
 public:
  SymDistance(gobject* first, gobject* second, const SymScalar& value, bool symbolic);
  // Numeric distance 0, value the integer 0.
  SymDistance(gobject* first, gobject* second, bool symbolic);

  SymScalar Value() const override { return value_; }
  SymScalar& ValueRef() override { return value_; }
  void SetValue(const SymScalar& value) override { value_ = value; }
  void SetNumericValue(const ZQReal& x) override;
  ZQReal NumericValue() const override { return target_value(); }
  bool IsBindable() const override { return is_known(); }

  void RegisterDefinitions(figure_engine& engine) override;
  void BindExpression(figure_engine& engine) override;
  void UpdateExpressionValue(figure_engine& engine) override;
  void ResetBinding(figure_engine& engine) override;
  void RequeueBinding(figure_engine& engine) override;
  bool HasBinding() const override;
  void VisitExpression(SymScalarFunctional& visitor) override { VisitValue(visitor); }
  void TakeExpressionValue() override { set_value(value_.Value()); }
  // A copy into another engine keeps the exact value and the symbolic flag.
  edge_ptr make_like(gobject* first, gobject* second) const override;

  // A nonzero number that no variable can change.
  bool HasNonzeroConstantValue() const;
  bool has_fixed_size() const override { return HasNonzeroConstantValue(); }
  // By the transform's length scale: the value's cache, the relation and the binding.
  void ScaleByTransform(const transform& t);

 private:
  SymScalar value_;
  std::uint8_t symbolic_;
};
