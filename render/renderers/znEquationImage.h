// The base of the equation items' renderers: the equation alone, always typeset, at the item's
// label position with the icon beside it, all under index 1.
#pragma once

#include "render/renderers/znItemImage.h"

class znEquation;

class znEquationImage : public znItemImage {
 public:
  using znItemImage::znItemImage;

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // The item's shown equation brought up to its result.
  void LayOut(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  virtual int GetLabelFlags() const = 0;

  // The shown equation; false without a context or a geometry.
  bool DrawEquation(tqDC* dc, const znViewGeometry* geometry, znEquation& item);
};
