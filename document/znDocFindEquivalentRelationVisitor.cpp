// The lookups of the plain relations between given objects.
#include "document/znDocFindEquivalentRelationVisitor.h"

#include "document/items/znMidpointConstraint.h"
#include "document/items/znPerpendicularAnnotation.h"
#include "document/items/znPerpendicularBisectorConstraint.h"
#include "document/items/znPerpendicularConstraint.h"
#include "document/items/znPointProportional.h"
#include "document/items/znTangency.h"

// The visits ask an item about the keys held by znDocRelationLookup and record the first one
// accepted in found_. Open() comes first in each test, so a missing a_ or b_ leaves the result
// empty and a live match stops further tests.
void znDoc::FindEquivalentTangencyVisitor::VisitTangency(znTangency& item,
                                                         const znItemHandle& self) {
  if (Open() && item.Joins(a_.Get(), b_.Get())) found_ = self;
}

void znDoc::FindEquivalentPerpendicularVisitor::VisitPerpendicularConstraint(
    znPerpendicularConstraint& item, const znItemHandle& self) {
  // Constraint and annotation write the same found_, so whichever of the two is visited first is
  // the result.
  if (Open() && item.Joins(a_.Get(), b_.Get())) found_ = self;
}

void znDoc::FindEquivalentPerpendicularVisitor::VisitPerpendicularAnnotation(
    znPerpendicularAnnotation& item, const znItemHandle& self) {
  if (Open() && item.Joins(a_.Get(), b_.Get())) found_ = self;
}

void znDoc::FindEquivalentMidpointConstraintVisitor::VisitMidpointConstraint(
    znMidpointConstraint& item, const znItemHandle& self) {
  // Open() does not look at c_, so an empty third key still reaches Matches, where it leaves the
  // midpoint unrestricted.
  if (Open() && item.Matches(a_.Get(), b_.Get(), c_.Get())) found_ = self;
}

void znDoc::FindEquivalentPerpendicularBisectorConstraintVisitor::
    VisitPerpendicularBisectorConstraint(znPerpendicularBisectorConstraint& item,
                                         const znItemHandle& self) {
  if (Open() && item.Matches(a_.Get(), b_.Get(), c_.Get())) found_ = self;
}

void znDoc::FindEquivalentPointProportionalVisitor::VisitPointProportional(
    znPointProportional& item, const znItemHandle& self) {
  // Only the two keys checked by Open() take part; c_ is not consulted.
  if (Open() && item.IsPlacing(a_.Get(), b_.Get())) found_ = self;
}
