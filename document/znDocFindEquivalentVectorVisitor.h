// The vector-coefficient lookups: the first coefficient item of a role on a given vector object.
#pragma once

#include "document/items/znVectorCoefficient.h"
#include "document/items/znVectorCoefficientAnnotation.h"
#include "document/items/znVectorCoefficientConstraint.h"
#include "document/items/znVectorCoefficientMeasure.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentItemVisitor.h"

inline bool znDocIsCoefficientOf(const znVectorCoefficient& item, const gobject_ptr& vector) {
  return item.IsOfVector(vector.Get());
}

// An item that is a coefficient of the vector object.
class znDoc::FindEquivalentVectorVisitor
    : public znDocFindFirstGiven<&znDocIsCoefficientOf, gobject_ptr> {
 public:
  using znDocFirstMatch::znDocFirstMatch;
};

// An equal coefficient constraint is found like the other constraints: a second one on the
// same vector ties its two ends again.
QUIRELLE_FIND_EQUIVALENT_ROLES(Vector, VectorCoefficient)
