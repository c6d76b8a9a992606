// The symbolic distance relation: a numeric distance with its exact value.
#include "geometry/symbolic/SymDistance.h"

#include "engine/nodes/RValue.h"
#include "geometry/numeric/transform.h"

SymDistance::SymDistance(gobject* first, gobject* second, const SymScalar& value, bool symbolic)
    : gdistance(first, second, value.Value()), value_(value), symbolic_(symbolic ? 1 : 0) {}

SymDistance::SymDistance(gobject* first, gobject* second, bool symbolic)
    : gdistance(first, second, ZQReal(0)), symbolic_(symbolic ? 1 : 0) {}

edge_ptr SymDistance::make_like(gobject* first, gobject* second) const {
  auto* copy = new SymDistance(first, second, value_, symbolic_ != 0);
  copy->set_value(target_value());
  copy->side = side;
  return edge_ptr(copy);
}

void SymDistance::SetNumericValue(const ZQReal& x) {
  value_.SetValue(x);
  set_value(x);
}

void SymDistance::RegisterDefinitions(figure_engine& engine) {
  if (symbolic_) RegisterValueDefinition(engine);
}

void SymDistance::BindExpression(figure_engine& engine) {
  if (symbolic_) BindValue(engine);
}

void SymDistance::UpdateExpressionValue(figure_engine& engine) {
  if (symbolic_) UpdateFromBinding(engine);
}

void SymDistance::ResetBinding(figure_engine&) {
  if (symbolic_) PushIntoBinding();
}

void SymDistance::RequeueBinding(figure_engine& engine) {
  if (symbolic_) RequeueValueBinding(engine);
}

bool SymDistance::HasBinding() const {
  return symbolic_ && HasValueBinding();
}

bool SymDistance::HasNonzeroConstantValue() const {
  const ZQReal v = target_value();
  if (!v.IsFinite() || !(v.value >= 1e-8 || v.value <= -1e-8)) return false;
  return value_.Node()->IsConstantExpression();
}

void SymDistance::ScaleByTransform(const transform& t) {
  const ZQReal scaled = target_value() * t.scale();
  value_.SetValue(scaled);
  set_value(scaled);
  PushIntoBinding();
}
