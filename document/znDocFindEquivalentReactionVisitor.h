// The mechanics-measure lookups: the pin reaction of a point and a body (in either order), the
// reaction of a constraint's relation, and the velocity and acceleration of an item.
#pragma once

#include <memory>

#include "document/items/znPinReactionMeasure.h"
#include "document/items/znReactionForceMeasure.h"
#include "document/items/znVelocityAccelerationMeasure.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentItemVisitor.h"

class znDoc::FindEquivalentPinReactionVisitor final
    : public znVisitKind<znPinReactionMeasure, znDocFindFirst<&znPinReactionMeasure::IsAttachedTo,
                                                              gobject_ptr, gobject_ptr>> {
 public:
  using znVisitKind::znVisitKind;
};

class znDoc::FindEquivalentReactionForceVisitor final
    : public znVisitKind<znReactionForceMeasure,
                         znDocFindFirst<&znReactionForceMeasure::IsAttachedTo, gobject_ptr>> {
 public:
  using znVisitKind::znVisitKind;
};

class znDoc::FindEquivalentVelocityAccelerationMeasureVisitor final
    : public znVisitKind<
          znVelocityAccelerationMeasure,
          znDocFindFirst<&znVelocityAccelerationMeasure::IsAttachedTo, std::shared_ptr<znItem>>> {
 public:
  using znVisitKind::znVisitKind;
};
