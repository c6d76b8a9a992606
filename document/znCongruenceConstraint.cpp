// The congruence constraint.
#include "document/znCongruenceConstraint.h"

#include <wx/intl.h>

#include "document/znItemLookup.h"

// Presents a congruence relation as a document item, with the group's members held and walked by
// the base class. Membership, the member list and the first member are all read from end 0, so
// these calls must keep naming the same end to agree with each other.
znCongruenceConstraint::znCongruenceConstraint(const gobject_ptr& firstRelation)
    : znMultiConstraintBase(firstRelation) {}

znCongruenceConstraint::~znCongruenceConstraint() = default;

void znCongruenceConstraint::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitCongruenceConstraint(*this, self);
}

void znCongruenceConstraint::GetParents(std::list<znItemHandle>& parents,
                                        const znItemLookup* lookup) const {
  // The caller's earlier entries are dropped; the result has one handle per member, in member
  // order, and without a lookup these handles are all empty.
  parents.clear();
  std::vector<gobject_ptr> members;
  CollectEndObjects(members, false);
  for (const gobject_ptr& member : members)
    parents.push_back(lookup ? lookup->Lookup(member.Get()) : znItemHandle());
}

wxString znCongruenceConstraint::GetTypeName() const {
  return _("congruence");
}

bool znCongruenceConstraint::Involves(const gobject* object) const {
  return InvolvesEnd(object, 0);
}

void znCongruenceConstraint::CollectEndObjects(std::vector<gobject_ptr>& objects, bool keep) const {
  CollectEnds(objects, keep, 0);
}

gobject_ptr znCongruenceConstraint::GetFirstEndObject() const {
  return FirstEnd(0);
}
