// A throw-away incidence between two items: its own engine edge, never added to the engine or
// the document, drawn while the user hovers to show where a new point would attach.
#pragma once

#include "document/items/znIncidence.h"
#include "geometry/numeric/s_line.h"

class znTempIncidence : public znIncidence {
 public:
  QUIRELLE_ITEM_OWN_KIND(TempIncidence)
  znTempIncidence(const gobject_ptr& relation, const s_line& line);
  ~znTempIncidence() override;

  // On a curve drawn from samples the tangent is the piece the pointer snapped to.
  bool GetTangentLine(s_line& line) const override;

  s_line snapLine;
};
