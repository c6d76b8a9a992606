// The base renderer of the congruence items: groups of tic strokes across the middle of the
// marked segments and lines, drawn through the item lookup.
#pragma once

#include "render/renderers/znMemberLineMarkImage.h"

class znCongruenceImage : public znMemberLineMarkImage {
 public:
  // The marks need the items behind graph objects: only the lookup's draw draws.
  void Draw(tqDC*, const znViewGeometry*, const znItemHandle&) override {}

  // n strokes 2s long across the direction, s (one character width) apart, the middle one
  // (for an even count the one just before the middle) centred on the centre.
  static void DrawTics(tqDC* dc, const znViewGeometry* geometry, znItem& item,
                       const s_point& centre, const s_vector& direction, int count);

 protected:
  znCongruenceImage(znRendererKind kind, int pixelMargin)
      : znMemberLineMarkImage(kind, pixelMargin) {}
};
