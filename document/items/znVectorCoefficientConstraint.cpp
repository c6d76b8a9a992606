// The vector-coefficient constraint.
#include "document/items/znVectorCoefficientConstraint.h"

#include <wx/intl.h>

#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymVector.h"
#include "geometry/symbolic/VectorSymEdge.h"

// Pairs an engine relation with a value made of the two components on the relation's symbolic
// edge. ReplaceGeometry renews both together, and the expression and text accessors read only the
// stored value.
znVectorCoefficientConstraint::znVectorCoefficientConstraint(const gobject_ptr& relation,
                                                             const znItemHandle& vector,
                                                             const znValuePtr& value)
    : znVectorCoefficient(vector) {
  ReplaceGeometry(relation);
  // Follows ReplaceGeometry so that a given value wins; the next accepted relation overwrites it.
  if (::HasValue(value)) value_ = value;
}

znVectorCoefficientConstraint::~znVectorCoefficientConstraint() = default;

bool znVectorCoefficientConstraint::ReplaceGeometry(const gobject_ptr& object) {
  // A refused object leaves relation and value alone yet answers true.
  if (!object || !Is<gvector_difference>(object)) return true;
  relation_ = object;
  const VectorSymEdge* edge = VectorSymEdge::ForRelation(object.Get());
  // Without an edge of two components the value becomes an empty expression, so the former
  // relation's value does not linger.
  value_ =
      edge && edge->ComponentCount() >= 2
          ? MakeValueObject(SymExpression(SymVector(edge->Component(0), edge->Component(1), false)))
          : MakeValueObject(SymExpression());
  return true;
}

wxString znVectorCoefficientConstraint::GetTypeName() const {
  return _("coefficient");
}

SymExpression znVectorCoefficientConstraint::GetValueExpression(int index) const {
  return index == 0 && ::HasValue(value_) ? ::GetValueExpression(value_, 0) : SymExpression();
}

wxString znVectorCoefficientConstraint::GetValueText() const {
  if (!::HasValue(value_)) return wxString();
  return wxString(::GetValueExpression(value_, 0).AsString(15));
}
