// The direction lookups: the first direction item of a role on a given line object.
#pragma once

#include "document/items/znDirection.h"
#include "document/items/znDirectionAnnotation.h"
#include "document/items/znDirectionConstraint.h"
#include "document/items/znDirectionMeasure.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentItemVisitor.h"

// An item whose line is the object.
class znDoc::FindEquivalentDirectionVisitor
    : public znDocFindFirstGiven<&znDirection::HasLine, gobject_ptr> {
 public:
  using znDocFirstMatch::znDocFirstMatch;
};

QUIRELLE_FIND_EQUIVALENT_ROLES(Direction, Direction)
