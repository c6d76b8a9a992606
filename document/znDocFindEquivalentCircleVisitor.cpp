// The circle lookup.
#include "document/znDocFindEquivalentCircleVisitor.h"

#include "document/items/znCircle.h"

// Keeps the first circle that IsDefinedBy accepts for the centre and point; an empty centre or
// point matches nothing.
void znDoc::FindEquivalentCircleVisitor::VisitCircle(znCircle& item, const znItemHandle& self) {
  if (found_.lock() || !centre_ || !point_) return;
  if (item.IsDefinedBy(centre_, point_)) found_ = self;
}
