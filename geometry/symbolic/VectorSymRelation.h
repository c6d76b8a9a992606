// A numeric relation joined with its several-number exact value: the protocol answered per
// component.
#pragma once

#include <cstdint>
#include <utility>

#include "geometry/symbolic/VectorSymEdge.h"

class figure_engine;

// The attached-expression operations every relation with components answers alike; a class
// chooses what it visits and what it takes from its exact value.
template <class NumericBase>
class VectorSymRelation : public NumericBase, public VectorSymEdge {
 public:
  template <class... Args>
  explicit VectorSymRelation(std::int32_t count, Args&&... numeric)
      : NumericBase(std::forward<Args>(numeric)...), VectorSymEdge(count) {}

  void BindExpression(figure_engine& engine) override { BindComponents(engine); }
  void UpdateExpressionValue(figure_engine& engine) override { UpdateComponents(engine); }
  void ResetBinding(figure_engine&) override { ResetBindings(); }
  void RequeueBinding(figure_engine& engine) override { RequeueBindings(engine); }
  bool HasBinding() const override { return HasComponentBinding(); }
};
