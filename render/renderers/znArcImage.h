// The renderer of arc items: an arc of a circle through the context's arc primitive, any other
// arc from its cached polyline; arrowheads at its start, end, both ends or middle.
#pragma once

#include "render/renderers/znLineCacheItemImage.h"

class gbasic_circle;
class znArc;

class znArcImage : public znLineCacheItemImage {
 public:
  explicit znArcImage(int pixelMargin = 2)
      : znLineCacheItemImage(znRendererKind::Arc, pixelMargin) {}

  // Only an arc that is not circular keeps a sampled polyline.
  void LayOut(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // A circular arc between its end points (equal start and end) or between the circle's points
  // at the two parameters; any other arc from its cache; then the arrowheads.
  void DrawCurve(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                 const ZQReal& start, const ZQReal& end) override;
  // A circular arc with its circle's points evaluated at the value, outline only and without
  // heads; any other arc sampled there as the base does.
  void DrawCurveAtValue(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                        const znItemLookup* lookup, const SymScalar& variable, ZQReal value,
                        const ZQReal& start, const ZQReal& end) override;

  // The circle under the arc's curve item, or null.
  static const gbasic_circle* GetArcCircle(const znArc& arc);
  bool IsCircularArc(const znItemHandle& item) const;
  // Heads of length 0.55 and half-width 0.22 character widths times the size: 1 at the start
  // and 2 at the end, pointing out of the arc, 4 both, 3 one centred on the middle pointing
  // along the parameter.
  static void DrawArrows(tqDC* dc, const znViewGeometry* geometry, znArc& arc, int placement,
                         int size);
};
