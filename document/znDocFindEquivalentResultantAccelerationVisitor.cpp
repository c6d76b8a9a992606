// The resultant-acceleration lookup.
#include "document/znDocFindEquivalentResultantAccelerationVisitor.h"

#include "document/items/znResultantAcceleration.h"

// Keeps the first resultant acceleration attached to the given relation; later ones are not tested
// while it lives.
void znDoc::FindEquivalentResultantAccelerationVisitor::VisitResultantAcceleration(
    znResultantAcceleration& item, const znItemHandle& self) {
  if (found_.expired() && item.IsAttachedTo(relation_)) found_ = self;
}
