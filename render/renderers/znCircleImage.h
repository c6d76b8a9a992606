// The renderer of the circle item: an ellipse inscribed in the circle's device box, filled with
// the item's fill, its outline alone at another value of a swept variable, and the arc of it
// that the curve-trace mode draws.
#pragma once

#include <wx/brush.h>

#include "engine/core/ZQReal.h"
#include "geometry/numeric/s_vector.h"
#include "render/renderers/znItemImage.h"

class znCircle;

class znCircleImage : public znItemImage {
 public:
  explicit znCircleImage(int pixelMargin = 2) : znItemImage(znRendererKind::Circle, pixelMargin) {}

  // The whole circle, outline and fill, under key 1.
  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // The outline alone where the circle lies with the variable at the value; nothing when its
  // centre or radius point cannot be computed there.
  void DrawAtValue(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                   const znItemLookup* lookup, const SymScalar& variable, ZQReal value) override;

  // The circle about the centre through the radius point, filled with the brush when one is
  // given, else with the item's fill. The context's pen and brush are put back.
  static void DrawCircle(tqDC* dc, const znViewGeometry* geometry, znCircle& circle, s_point centre,
                         s_point radiusPoint, const wxBrush* brush);
  // The outline from the start angle counter-clockwise to the end angle (degrees) in a square
  // device box of the horizontal half extent.
  void DrawCircleArc(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                     const ZQReal& start, const ZQReal& end);

  // The device half extents of a circle of the radius: the linear image of (r, r), made
  // positive. They differ where the view scales its axes differently.
  static s_vector DeviceHalfExtents(const znViewGeometry& geometry, const ZQReal& radius);
};
