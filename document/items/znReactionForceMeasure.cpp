// The reaction of one constraint.
#include "document/items/znReactionForceMeasure.h"

#include <wx/intl.h>

#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"

// Gives the reaction of the constraint held as parent 0, symbolically or as numbers.
// IsVectorReaction picks the scalar or the vector form, and both ComputeSymbolic and
// GetNumericExpression follow it, so the two results agree in shape. The symbolic path uses the
// model passed in, while the numeric path reads the item's own model.
wxString znReactionForceMeasure::GetTypeName() const {
  return wxGetTranslation("reaction force");
}

bool znReactionForceMeasure::IsVectorReaction() const {
  const gobject_ptr relation = ParentObject(0);
  // A relation with a quantitative edge is scalar, and an incidence is scalar by its kind;
  // whatever remains is a vector.
  return relation && !QuantitativeSymEdge::ForRelation(relation.Get()) && !Is<gincidence>(relation);
}

void znReactionForceMeasure::ComputeSymbolic(znValuePtr& value, MechanicsModel* with, bool& changed,
                                             bool skipSubstitution) {
  // The outputs are cleared first, so the early return leaves a null value and changed as false.
  value.reset();
  changed = false;
  const gobject_ptr relation = ParentObject(0);
  if (!with || !relation) return;
  SymExpression expression = IsVectorReaction()
                                 ? SymExpression(with->ReactionOfVectorRelation(relation))
                                 : SymExpression(with->ReactionOfRelation(relation));
  // Runs before the expression is wrapped, so that the value object holds the substituted form.
  if (!skipSubstitution) ApplyModelConstraints(*with, expression);
  value = MakeValueObject(expression);
  changed = true;
}

ZQReal znReactionForceMeasure::ComputeNumericValue(figure_engine*) {
  const gobject_ptr relation = ParentObject(0);
  if (!model || !relation) return ZQReal(0);
  bool available = false;
  const ZQReal value = model->NumericReactionOfRelation(relation, available);
  // Zero also stands for an unavailable reaction, so a caller cannot tell it from a reaction that
  // is really zero.
  return available ? value : ZQReal(0);
}

s_vector znReactionForceMeasure::GetNumericForce() {
  const gobject_ptr relation = ParentObject(0);
  if (!model || !relation) return s_vector(0, 0);
  bool available = false;
  const s_vector force = model->NumericReactionOfVectorRelation(relation, available);
  return available ? force : s_vector(0, 0);
}

SymExpression znReactionForceMeasure::GetNumericExpression() {
  // Passing a null engine is fine because ComputeNumericValue ignores that parameter.
  if (!IsVectorReaction()) return SymExpression(SymScalar(ComputeNumericValue(nullptr)));
  const s_vector force = GetNumericForce();
  return SymExpression(SymVector(SymScalar(force.x), SymScalar(force.y), false));
}

bool znReactionForceMeasure::IsAttachedTo(const gobject_ptr& object) const {
  const gobject_ptr relation = ParentObject(0);
  // Compares object identity, and two empty pointers do not count as attached.
  return relation && object && relation.Get() == object.Get();
}

bool znReactionForceMeasure::SetParentDrawOverride(bool value) {
  const auto parent = GetParent(0).lock();
  if (!parent) return false;
  // The old flag is saved before the write so the caller can put it back: if it was false, setting
  // true returns false, and passing that false later restores it.
  const bool previous = parent->force_shown;
  parent->force_shown = value;
  return previous;
}
