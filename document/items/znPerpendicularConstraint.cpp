// The perpendicular constraint.
#include "document/items/znPerpendicularConstraint.h"

#include <wx/intl.h>

#include "geometry/solver/edge.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"

// Puts an engine relation behind a perpendicular item: the base takes the line handles, the
// relation stays here. Joins asks that relation, not the line items, which objects it links.
znPerpendicularConstraint::znPerpendicularConstraint(const gobject_ptr& relation,
                                                     const znItemHandle& line1,
                                                     const znItemHandle& line2)
    : znPerpendicular(line1, line2), relation_(relation) {}

znPerpendicularConstraint::~znPerpendicularConstraint() = default;

wxString znPerpendicularConstraint::GetTypeName() const {
  return _("perpendicular constraint");
}

bool znPerpendicularConstraint::Joins(const gobject* a, const gobject* b) const {
  // The kind is checked as well as the ends, since being an edge between two objects does not make
  // a relation an angle.
  if (!relation_ || !Is<gangle>(relation_)) return false;
  const auto* joined = dynamic_cast<const edge*>(relation_.Get());
  return joined && joined->joins(a, b);
}
