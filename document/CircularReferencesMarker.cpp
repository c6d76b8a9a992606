// Sets each expression's circular flag from the names the finder found circular.
#include "document/CircularReferencesMarker.h"

#include "document/znExpression.h"

void CircularReferencesMarker::VisitExpression(znExpression& item, const znItemHandle&) {
  item.circular = circular_.count(item.GetNameString()) != 0;
}
