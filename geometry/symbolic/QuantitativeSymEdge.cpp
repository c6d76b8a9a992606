// The exact value part of a relation whose value is one number.
#include "geometry/symbolic/QuantitativeSymEdge.h"

#include <typeinfo>

#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "geometry/solver/VariableEngine.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymAngle.h"
#include "geometry/symbolic/SymDirection.h"
#include "geometry/symbolic/SymDirectionBetweenPoints.h"
#include "geometry/symbolic/SymDistance.h"

SymEdge::~SymEdge() = default;

namespace {

// The exact part of a relation whose dynamic type is Exact itself, found without the cross-cast
// (the steps ask for every relation they read); null for any other type, kinds derived from
// Exact too, which the cast then answers.
template <class Exact>
const SymEdge* ExactPartOf(const gobject& relation) {
  if (typeid(relation) != typeid(Exact)) return nullptr;
  return static_cast<const Exact*>(&relation);
}

}  // namespace

void QuantitativeSymEdge::RegisterValueDefinition(figure_engine& engine) {
  const RValue* node = ValueRef().Node();
  if (!node || node->TypeCode() != static_cast<std::int32_t>(NodeKind::FunctionDefinition)) return;
  // The engine defines functions from the equation head = body; a head that is no application
  // of a user's function to a variable defines nothing.
  engine.variables().define_function_from_equation(
      SymScalar(new EqualRValue(node->Operand1(), node->Operand2(), false, false)));
}

SymScalar SymEdge::ValueOfRelation(const gobject* relation) {
  if (!relation) return SymScalar(0);
  const SymEdge* exact = nullptr;
  switch (relation->kind()) {
    case gk_distance: exact = ExactPartOf<SymDistance>(*relation); break;
    case gk_angle: exact = ExactPartOf<SymAngle>(*relation); break;
    case gk_direction: exact = ExactPartOf<SymDirection>(*relation); break;
    case gk_direction_between_points:
      exact = ExactPartOf<SymDirectionBetweenPoints>(*relation);
      break;
    default: return SymScalar(0);
  }
  QUIRELLE_ASSERT(!exact || exact == dynamic_cast<const SymEdge*>(relation));
  if (!exact) exact = dynamic_cast<const SymEdge*>(relation);
  return exact ? exact->Value() : SymScalar(0);
}

QuantitativeSymEdge* SymEdge::ForRelation(gobject* relation) {
  if (!relation) return nullptr;
  switch (relation->kind()) {
    case gk_distance:
    case gk_angle:
    case gk_direction:
    case gk_radius:
    case gk_animation:
    case gk_proportional_point: return dynamic_cast<QuantitativeSymEdge*>(relation);
    default: return nullptr;
  }
}

void QuantitativeSymEdge::BindValue(figure_engine& engine) {
  engine.consolidate_expression(ValueRef());
  if (!IsBindable()) return;
  RefCountPtr<gexpression> h;
  if (engine.variables().add_expression(ValueRef(), h, false)) {
    binding_ = h;
    PushIntoBinding();
  }
}

void QuantitativeSymEdge::UpdateFromBinding(figure_engine&) {
  if (binding_.Get()) {
    SetNumericValue(VariableEngine::numeric_value(*binding_));
    return;
  }
  SymScalar copy = ValueRef();
  copy.Reevaluate();
  SetNumericValue(copy.Value());
}

void QuantitativeSymEdge::PushIntoBinding() {
  if (binding_.Get()) binding_->set_numeric(NumericValue());
}

void QuantitativeSymEdge::RequeueValueBinding(figure_engine& engine) {
  if (binding_.Get()) engine.variables().requeue(binding_.Get());
}

void QuantitativeSymEdge::VisitValue(SymScalarFunctional& visitor) {
  visitor.Visit(ValueRef());
}
