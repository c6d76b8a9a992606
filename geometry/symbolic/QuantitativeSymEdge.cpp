// The exact value part of a relation whose value is one number.
#include "geometry/symbolic/QuantitativeSymEdge.h"

#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "geometry/solver/VariableEngine.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/solver/gobject_kind.h"

SymEdge::~SymEdge() = default;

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
  switch (relation->kind()) {
    case gk_distance:
    case gk_angle:
    case gk_direction:
    case gk_direction_between_points:
      if (const auto* value = dynamic_cast<const SymEdge*>(relation)) return value->Value();
      return SymScalar(0);
    default: return SymScalar(0);
  }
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
