// The regular-polygon lookup: the first n-gon built on a given centre and radius point.
#pragma once

#include "document/items/znNgon.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentItemVisitor.h"

class znDoc::FindEquivalentNgonVisitor final
    : public znVisitKind<znNgon, znDocFindFirst<&znNgon::IsBuiltOn, gobject_ptr, gobject_ptr>> {
 public:
  using znVisitKind::znVisitKind;
};
