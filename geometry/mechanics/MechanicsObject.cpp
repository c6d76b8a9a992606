// The base of the mechanics objects.
#include "geometry/mechanics/MechanicsObject.h"

#include "geometry/solver/edge.h"
#include "geometry/solver/figure_engine.h"

// Moves an object's scalar value between its symbolic magnitude, its numeric magnitude and the
// engine expression bound to it, and hands on removal marks. BindMagnitude makes the binding;
// after that UpdateExpressionValue reads the number out of it and ResetBinding writes the number
// into it. Without a binding the number comes from evaluating the symbolic magnitude.
MechanicsObject::~MechanicsObject() = default;

void MechanicsObject::UpdateExpressionValue(figure_engine& engine) {
  UpdateConditionValue(engine);
  if (!magnitudeBinding_.Get()) {
    RefreshNumericMagnitude();
    return;
  }
  SetNumericMagnitude(figure_engine::numeric_value(*magnitudeBinding_));
}

void MechanicsObject::ResetBinding(figure_engine& engine) {
  ControlledVisibilityVertex::ResetBinding(engine);
  if (magnitudeBinding_.Get()) magnitudeBinding_->set_numeric(NumericMagnitude());
}

void MechanicsObject::RefreshNumericMagnitude() {
  RefreshConditionValue();
  SymScalar m = SymbolicMagnitude();
  m.Reevaluate();
  SetNumericMagnitude(m.Value());
}

void MechanicsObject::BindMagnitude(figure_engine& engine, SymScalar& member) {
  BindCondition(engine);
  engine.consolidate_expression(member);
  RefCountPtr<gexpression> bound;
  engine.bind_expression(member, bound, false);
  magnitudeBinding_ = bound;
  // Has to follow the assignment above, since the numeric magnitude is written only through a
  // binding that is already set.
  ResetBinding(engine);
}

bool MechanicsObject::TakeMarkFrom(std::initializer_list<const gobject*> sources) {
  for (const gobject* source : sources) {
    if (source && source->has_a(a_removal_mark)) {
      set_a(a_removal_mark, true);
      return true;
    }
  }
  return false;
}

bool MechanicsObject::TakeMarkFromRelation(const gobject* relation) {
  const auto* e = dynamic_cast<const edge*>(relation);
  // A null relation also ends up here and gives false, because TakeMarkFrom skips null sources.
  if (!e) return TakeMarkFrom({relation});
  return TakeMarkFrom({relation, e->first_end(), e->second_end()});
}
