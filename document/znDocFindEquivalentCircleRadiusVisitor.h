// The circle-radius lookups: the first radius item of a role on a given circle object.
#pragma once

#include "document/items/znCircleRadius.h"
#include "document/items/znCircleRadiusAnnotation.h"
#include "document/items/znCircleRadiusConstraint.h"
#include "document/items/znCircleRadiusMeasure.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentItemVisitor.h"

// An item whose circle is the object.
class znDoc::FindEquivalentCircleRadiusVisitor
    : public znDocFindFirstGiven<&znCircleRadius::HasCircle, gobject_ptr> {
 public:
  using znDocFirstMatch::znDocFirstMatch;
};

QUIRELLE_FIND_EQUIVALENT_ROLES(CircleRadius, CircleRadius)
