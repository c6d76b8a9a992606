// Collects the items of the wanted class.
#include "view/znSelectByClassVisitor.h"

#include "document/items/znPoint.h"

void znSelectByClassVisitor::VisitItem(znItem& item, const znItemHandle& self) {
  // The point class also holds the multi-constraints: only real points count as points.
  if (wanted_ != znItemClass::point && item.GetItemClass() == wanted_) found.push_back(self);
}

void znSelectByClassVisitor::VisitPoint(znPoint&, const znItemHandle& self) {
  if (wanted_ == znItemClass::point) found.push_back(self);
}
