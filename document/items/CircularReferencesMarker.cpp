// Sets each expression's circular flag from the names the finder found circular.
#include "document/items/CircularReferencesMarker.h"

#include "document/items/CircularReferencesFinder.h"
#include "document/items/znExpression.h"
#include "document/items/znExpressionLookup.h"

void CircularReferencesMarker::Run() const {
  for (const znExpressionLookup::Entry& entry : lookup_.Expressions())
    if (const auto item = entry.handle.lock())
      entry.item->circular = finder_.IsCircular(entry.name);
}
