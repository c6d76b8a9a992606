// The regular-polygon lookup: the first n-gon built on a given centre and radius point.
#include "document/znDocFindEquivalentNgonVisitor.h"

#include "document/items/znNgon.h"

void znDoc::FindEquivalentNgonVisitor::VisitNgon(znNgon& item, const znItemHandle& self) {
  if (found_.expired() && item.IsBuiltOn(centre_, radiusPoint_)) found_ = self;
}
