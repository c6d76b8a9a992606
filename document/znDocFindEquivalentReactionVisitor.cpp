// The mechanics-measure lookups.
#include "document/znDocFindEquivalentReactionVisitor.h"

#include "document/items/znPinReactionMeasure.h"
#include "document/items/znReactionForceMeasure.h"
#include "document/items/znVelocityAccelerationMeasure.h"

// Each lookup keeps the first measure of its own kind that is attached to its keys and ignores
// later ones while that measure lives. With several matches, the visiting order picks the result.
void znDoc::FindEquivalentPinReactionVisitor::VisitPinReactionMeasure(znPinReactionMeasure& item,
                                                                      const znItemHandle& self) {
  if (found_.expired() && item.IsAttachedTo(a_, b_)) found_ = self;
}

void znDoc::FindEquivalentReactionForceVisitor::VisitReactionForceMeasure(
    znReactionForceMeasure& item, const znItemHandle& self) {
  if (found_.expired() && item.IsAttachedTo(relation_)) found_ = self;
}

void znDoc::FindEquivalentVelocityAccelerationMeasureVisitor::VisitVelocityAccelerationMeasure(
    znVelocityAccelerationMeasure& item, const znItemHandle& self) {
  // The key is a document item here, where the other two lookups compare geometry objects.
  if (found_.expired() && item.IsAttachedTo(item_)) found_ = self;
}
