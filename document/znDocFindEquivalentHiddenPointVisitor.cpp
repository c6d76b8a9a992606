// The hidden-point lookup.
#include "document/znDocFindEquivalentHiddenPointVisitor.h"

#include "document/znPoint.h"

void znDoc::FindEquivalentHiddenPointVisitor::VisitPoint(znPoint& item, const znItemHandle& self) {
  const znDisplayProperties* own = item.GetDisplayProperties();
  const znDisplayProperties properties = own ? *own : znDisplayProperties();
  if (properties.GetVisible(item.GetDisplayCategory())) return;
  s_vector at(0, 0);
  if (!item.GetNumericPosition(at)) return;
  // A later match replaces an earlier one.
  if (abs(at.x - position_.x) < tolerance_ && abs(at.y - position_.y) < tolerance_) found_ = self;
}
