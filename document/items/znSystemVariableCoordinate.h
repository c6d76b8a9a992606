// A hidden coordinate item standing for the two symbols the solver introduced for a point's
// coordinates; made and read by the symbolic layer, never visited.
#pragma once

#include "document/items/znCoordinate.h"
#include "document/items/znQuantitySystemVariable.h"
#include "geometry/symbolic/SymVector.h"

class znSystemVariableCoordinate : public znQuantitySystemVariable<znCoordinate> {
 public:
  QUIRELLE_ITEM_OWN_KIND(SystemVariableCoordinate)
  znSystemVariableCoordinate(const znItemHandle& point, const SymVector& symbols);

  // A complete result holding the two symbols.
  znResult GetValue() override;

  SymVector symbols;
};
