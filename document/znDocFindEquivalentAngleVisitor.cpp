// The angle lookups.
#include "document/znDocFindEquivalentAngleVisitor.h"

#include "document/items/znAngleAnnotation.h"
#include "document/items/znAngleConstraint.h"
#include "document/items/znAngleMeasure.h"

// Three kinds of angle item go through one comparison, CompareItem, which keeps the first match in
// exact mode and the last in any-orientation mode, where it also gathers a mask. Subclasses narrow
// the search by overriding the visits of unwanted kinds with empty bodies.
void znDoc::FindEquivalentAngleVisitor::VisitAngleAnnotation(znAngleAnnotation& item,
                                                             const znItemHandle& self) {
  CompareItem(item, self);
}

void znDoc::FindEquivalentAngleVisitor::VisitAngleConstraint(znAngleConstraint& item,
                                                             const znItemHandle& self) {
  CompareItem(item, self);
}

void znDoc::FindEquivalentAngleVisitor::VisitAngleMeasure(znAngleMeasure& item,
                                                          const znItemHandle& self) {
  CompareItem(item, self);
}

void znDoc::FindEquivalentAngleVisitor::CompareItem(znAngle& item, const znItemHandle& self) {
  // A live find ends only the exact search; the other mode needs the remaining angles to complete
  // its mask.
  if ((!anyOrientation_ && found_.lock()) || !a_ || !b_) return;
  if (!item.Connects(a_, b_)) return;
  if (anyOrientation_) {
    // The last angle between the lines wins.
    found_ = self;
    const tqAngleQuadrant seen = item.GetQuadrantFor(a_, b_);
    // With secondSide set and firstSide clear the shift is 2 + 0, so the mask gains 4.
    mask_ |= 1 << ((seen.secondSide ? 2 : 0) + (seen.firstSide ? 1 : 0));
  } else if (item.MatchesRequest(quadrant_, a_, b_)) {
    found_ = self;
  }
}
