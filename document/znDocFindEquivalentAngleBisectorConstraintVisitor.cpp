// The angle-bisector lookup.
#include "document/znDocFindEquivalentAngleBisectorConstraintVisitor.h"

#include "document/items/znAngleBisectorConstraint.h"

// Keeps the first bisector that matches the wanted quadrant or, with any orientation allowed, the
// last one between the lines, collecting the quadrants taken in mask_.
void znDoc::FindEquivalentAngleBisectorConstraintVisitor::VisitAngleBisectorConstraint(
    znAngleBisectorConstraint& item, const znItemHandle& self) {
  if ((!anyOrientation_ && found_.lock()) || !a_ || !b_) return;
  if (anyOrientation_) {
    if (!item.Matches(a_, b_, bisector_)) return;
    // The last bisector between the lines wins.
    found_ = self;
    const tqAngleQuadrant own = item.GetQuadrant();
    // Marks the quadrant and its opposite: secondSide alone set gives bits 2 and 1, adding 6.
    mask_ |= 1 << ((own.secondSide ? 2 : 0) + (own.firstSide ? 1 : 0));
    mask_ |= 1 << ((own.secondSide ? 0 : 2) + (own.firstSide ? 0 : 1));
  } else if (item.MatchesQuadrant(a_, b_, quadrant_, bisector_)) {
    found_ = self;
  }
}
