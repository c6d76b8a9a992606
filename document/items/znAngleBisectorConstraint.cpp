// An angle-bisector constraint.
#include "document/items/znAngleBisectorConstraint.h"

#include "document/items/znItemLookup.h"
#include "document/items/znQuantityFamily.h"
#include "geometry/solver/gderived_relation.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"

namespace znAngleBisectorConstraintFile {

// Presents a bisector relation of the solver as a constraint item: its codes come from the
// quantity tables, while its lines, quadrant and matches are read from the relation on each call.
// This function is the common gate, giving null for an empty object or one of another kind, and
// the methods answer that with an empty pointer, a default quadrant or no match.
const gangle_bisector* Bisector(const gobject_ptr& object) {
  if (!object || !Is<gangle_bisector>(object)) return nullptr;
  return dynamic_cast<const gangle_bisector*>(object.Get());
}

}  // namespace znAngleBisectorConstraintFile

znAngleBisectorConstraint::znAngleBisectorConstraint(const gobject_ptr& bisector)
    : bisector_(bisector) {}

int znAngleBisectorConstraint::GetDisplayCategory() const {
  return QuantityRoleCodes(znQuantityRole::constraint, znQuantityFamilyId::angle_bisector)
      .displayCategory;
}

znItemClass znAngleBisectorConstraint::GetItemClass() const {
  return QuantityRoleCodes(znQuantityRole::constraint, znQuantityFamilyId::angle_bisector)
      .itemClass;
}

znConstraintKind znAngleBisectorConstraint::GetConstraintKind() const {
  return QuantityRoleCodes(znQuantityRole::constraint, znQuantityFamilyId::angle_bisector)
      .constraintKind;
}

wxString znAngleBisectorConstraint::GetTypeName() const {
  return QuantityFamily(znQuantityFamilyId::angle_bisector).typeName;
}

void znAngleBisectorConstraint::GetParents(std::list<znItemHandle>& parents,
                                           const znItemLookup* lookup) const {
  // Cleared before the lookup is tested, so without a lookup the caller gets an empty list and no
  // stale handles. The two lines follow in member order; the third object is not listed.
  parents.clear();
  if (!lookup) return;
  for (const gobject_ptr& line : {GetFirstLine(), GetSecondLine()})
    if (line) parents.push_back(lookup->Lookup(line.Get()));
}

tqAngleQuadrant znAngleBisectorConstraint::GetQuadrant() const {
  const gangle_bisector* bisector = znAngleBisectorConstraintFile::Bisector(bisector_);
  if (!bisector || !bisector->member1 || !bisector->member2)
    return tqAngleQuadrant(true, true, false);
  const bool t = LinesAnticlockwise(bisector->member1->as_line(), bisector->member2->as_line());
  const std::int32_t a = bisector->side1, b = bisector->side2;
  // The same crossing of sides and flags as in tqAngleQuadrant's constructor: side2 decides
  // firstSide and side1 decides secondSide. With both sides 1, anticlockwise lines give (1, 0) and
  // the others (0, 1). Reflex is never set.
  return tqAngleQuadrant((t ? b : -b) > 0, (t ? a : -a) < 0, false);
}

bool znAngleBisectorConstraint::Matches(const gobject_ptr& a, const gobject_ptr& b,
                                        const gobject_ptr& c) const {
  const gangle_bisector* bisector = znAngleBisectorConstraintFile::Bisector(bisector_);
  if (!bisector || !a || !b) return false;
  // The third object is compared only when the caller names one; an empty c accepts any.
  if (c && c.Get() != bisector->member3.Get()) return false;
  const gobject *first = bisector->member1.Get(), *second = bisector->member2.Get();
  // A bisector treats its two lines alike, so either order matches.
  return (first == a.Get() && second == b.Get()) || (first == b.Get() && second == a.Get());
}

bool znAngleBisectorConstraint::MatchesQuadrant(const gobject_ptr& a, const gobject_ptr& b,
                                                const tqAngleQuadrant& quadrant,
                                                const gobject_ptr& c) const {
  if (!Matches(a, b, c)) return false;
  const tqAngleQuadrant mine = GetQuadrant();
  // Vertically opposite sectors share one bisecting line, so a request for (1, 0) is also met by a
  // constraint in (0, 1).
  const tqAngleQuadrant inverted(!quadrant.firstSide, !quadrant.secondSide, false);
  const auto same = [](const tqAngleQuadrant& x, const tqAngleQuadrant& y) {
    return x.firstSide == y.firstSide && x.secondSide == y.secondSide && x.swap == y.swap;
  };
  return same(mine, quadrant) || same(mine, inverted);
}

gobject_ptr znAngleBisectorConstraint::GetFirstLine() const {
  const gangle_bisector* bisector = znAngleBisectorConstraintFile::Bisector(bisector_);
  return bisector ? bisector->member1 : gobject_ptr();
}

gobject_ptr znAngleBisectorConstraint::GetSecondLine() const {
  const gangle_bisector* bisector = znAngleBisectorConstraintFile::Bisector(bisector_);
  return bisector ? bisector->member2 : gobject_ptr();
}

// Empty without a bisector, as for the two lines.
gobject_ptr znAngleBisectorConstraint::GetThirdObject() const {
  const gangle_bisector* bisector = znAngleBisectorConstraintFile::Bisector(bisector_);
  return bisector ? bisector->member3 : gobject_ptr();
}
