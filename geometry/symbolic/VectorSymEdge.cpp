// The exact value part of a relation with several numbers, each bound in the variable engine.
#include "geometry/symbolic/VectorSymEdge.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "geometry/solver/VariableEngine.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/solver/gobject_kind.h"

namespace {

bool NearlyZero(const ZQReal& x) {
  return !(x.value >= 1e-8 || x.value <= -1e-8);
}

bool SameNumber(const ZQReal& a, const ZQReal& b) {
  return a.kind == b.kind &&
         std::bit_cast<std::uint64_t>(a.value) == std::bit_cast<std::uint64_t>(b.value);
}

// An infinite or undefined number would make the factor 0 or undefined.
bool Usable(const ZQReal& x) {
  return x.IsFinite() && std::isfinite(x.value) && !NearlyZero(x);
}

}  // namespace

void VectorSymEdge::Resize(std::int32_t n) {
  bindings_.clear();
  bindings_.resize(n > 0 ? n : 0);
}

void VectorSymEdge::ReleaseBindings() {
  for (auto& b : bindings_) b = RefCountPtr<gexpression>();
}

gexpression* VectorSymEdge::ComponentBinding(int i) const {
  if (i < 0 || i >= ComponentCount()) return nullptr;
  return bindings_[i].Get();
}

void VectorSymEdge::BindComponents(figure_engine& engine) {
  bool any = false;
  for (int i = 0; i < ComponentCount(); ++i) {
    SymScalar c = Component(i);
    engine.consolidate_expression(c);
    RefCountPtr<gexpression> h;
    if (engine.variables().add_expression(c, h, false)) {
      bindings_[i] = h;
      any = true;
    }
    SetComponent(i, c);
  }
  if (any) ResetBindings();
}

void VectorSymEdge::UpdateComponents(figure_engine&) {
  std::vector<ZQReal> numbers(bindings_.size());
  for (int i = 0; i < ComponentCount(); ++i) {
    if (!bindings_[i].Get()) {
      numbers[i] = Component(i).Value();
      continue;
    }
    // The exact component takes the solved number too, as a scalar relation's value does: the
    // exact steps read the components' numbers, which would else keep the ones they were typed
    // with.
    numbers[i] = VariableEngine::numeric_value(*bindings_[i]);
    SymScalar c = Component(i);
    c.SetValue(numbers[i]);
    SetComponent(i, c);
  }
  SetNumericComponents(numbers);
}

void VectorSymEdge::ResetBindings() {
  ZQReal f(1);
  const bool found = ScaleFactor(f);
  for (int i = 0; i < ComponentCount(); ++i) {
    if (!bindings_[i].Get()) continue;
    ZQReal n = NumericComponent(i);
    if (found) n = n * f;
    bindings_[i]->set_numeric(n);
  }
}

void VectorSymEdge::RequeueBindings(figure_engine& engine) {
  // A vertex the engine no longer holds is never appended again.
  for (int i = ComponentCount() - 1; i >= 0; --i)
    if (bindings_[i].Get()) engine.variables().requeue(bindings_[i].Get());
}

bool VectorSymEdge::HasComponentBinding() const {
  for (const auto& b : bindings_)
    if (b.Get()) return true;
  return false;
}

void VectorSymEdge::VisitComponents(SymScalarFunctional& visitor) {
  for (int i = 0; i < ComponentCount(); ++i) {
    SymScalar c = Component(i);
    const RValue* before = c.Node();
    const ZQReal number = c.Value();
    visitor.Visit(c);
    // The handle's cached number is the component's own: a re-evaluation that changes only the
    // number must reach the relation, or its exact value keeps the number from before.
    if (c.Node() != before || !SameNumber(c.Value(), number)) SetComponent(i, c);
  }
}

bool VectorSymEdge::HasConstantComponent() const {
  for (int i = 0; i < ComponentCount(); ++i) {
    const SymScalar c = Component(i);
    if (c.Node() && c.Node()->IsConstantExpression()) return true;
  }
  return false;
}

bool VectorSymEdge::ScaleFactor(ZQReal& f) const {
  f = ZQReal(1);
  if (!IsBindable()) return false;
  // Unbound components keep their exact numbers, so they give the equation's own scale best.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < ComponentCount(); ++i) {
      if (pass == 0 && bindings_[i].Get()) continue;
      const ZQReal s = Component(i).Value();
      const ZQReal n = NumericComponent(i);
      if (!Usable(n) || !Usable(s)) continue;
      f = s * n.Reciprocal();
      return true;
    }
  }
  return false;
}

VectorSymEdge* VectorSymEdge::ForRelation(gobject* relation) {
  if (!relation) return nullptr;
  switch (relation->kind()) {
    case gk_vector_difference:
    case gk_coordinates: return dynamic_cast<VectorSymEdge*>(relation);
    default: return nullptr;
  }
}
