// The resultant-acceleration lookup: the acceleration item of a constraint's relation.
#pragma once

#include "document/items/znResultantAcceleration.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentItemVisitor.h"

class znDoc::FindEquivalentResultantAccelerationVisitor final
    : public znVisitKind<znResultantAcceleration,
                         znDocFindFirst<&znResultantAcceleration::IsAttachedTo, gobject_ptr>> {
 public:
  using znVisitKind::znVisitKind;
};
