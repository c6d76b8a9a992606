// The midpoint constraint.
#include "document/items/znMidpointConstraint.h"

#include <wx/intl.h>

#include "document/items/znThreeMemberRelation.h"
#include "geometry/solver/gobject_kind.h"

znMidpointConstraint::znMidpointConstraint(const gobject_ptr& relation) : relation_(relation) {}

znMidpointConstraint::~znMidpointConstraint() = default;

void znMidpointConstraint::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitMidpointConstraint(*this, self);
}

void znMidpointConstraint::GetParents(std::list<znItemHandle>& parents,
                                      const znItemLookup* lookup) const {
  ThreeMemberRelationParents(relation_, gk_midpoint, parents, lookup);
}

wxString znMidpointConstraint::GetTypeName() const {
  return _("midpoint");
}

bool znMidpointConstraint::Matches(const gobject* a, const gobject* b, const gobject* m) const {
  return ThreeMemberRelationMatches(relation_, gk_midpoint, a, b, m);
}

gobject_ptr znMidpointConstraint::GetFirstPoint() const {
  return ThreeMemberRelationMember(relation_, gk_midpoint, 1);
}

gobject_ptr znMidpointConstraint::GetSecondPoint() const {
  return ThreeMemberRelationMember(relation_, gk_midpoint, 2);
}

gobject_ptr znMidpointConstraint::GetMidpoint() const {
  return ThreeMemberRelationMember(relation_, gk_midpoint, 3);
}
