// The arc-distance lookup.
#include "document/znDocFindEquivalentArcDistanceVisitor.h"

#include "document/items/znArcDistanceAnnotation.h"
#include "document/items/znArcDistanceMeasure.h"

// Both visits hand their item to CompareItem, which keeps the first one that HasArc accepts for
// the given arc.
void znDoc::FindEquivalentArcDistanceVisitor::CompareItem(znArcDistance& item,
                                                          const znItemHandle& self) {
  // The find is held weakly: if the item has been destroyed, lock gives null and a later match may
  // replace it.
  if (found_.lock() || !arc_) return;
  if (item.HasArc(arc_)) found_ = self;
}

void znDoc::FindEquivalentArcDistanceVisitor::VisitArcDistanceAnnotation(
    znArcDistanceAnnotation& item, const znItemHandle& self) {
  CompareItem(item, self);
}

void znDoc::FindEquivalentArcDistanceVisitor::VisitArcDistanceMeasure(znArcDistanceMeasure& item,
                                                                      const znItemHandle& self) {
  CompareItem(item, self);
}
