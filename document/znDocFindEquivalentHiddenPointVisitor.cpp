// The hidden-point lookup.
#include "document/znDocFindEquivalentHiddenPointVisitor.h"

#include "document/items/znPoint.h"

void znDoc::FindEquivalentHiddenPointVisitor::VisitPoint(znPoint& item, const znItemHandle& self) {
  // Read in place: a copy of the record per visited point made every add's search costly.
  const znDisplayProperties* own = item.GetDisplayProperties();
  const int category = item.GetDisplayCategory();
  if (own ? own->GetVisible(category) : znDisplayProperties().GetVisible(category)) return;
  s_vector at(0, 0);
  if (!item.GetNumericPosition(at)) return;
  // A later match replaces an earlier one.
  if (abs(at.x - position_.x) < tolerance_ && abs(at.y - position_.y) < tolerance_) found_ = self;
}
