// Sets each expression's circular flag from the names the finder found circular.
#include "document/CircularReferencesMarker.h"

#include "document/CircularReferencesFinder.h"
#include "document/znExpression.h"
#include "document/znExpressionLookup.h"

void CircularReferencesMarker::Run() const {
  for (const znExpressionLookup::Entry& entry : lookup_.Expressions())
    if (const auto item = entry.handle.lock())
      entry.item->circular = finder_.IsCircular(entry.name);
}
