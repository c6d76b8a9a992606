// The renderer of applied forces: a filled straight arrow whose tip sits on the point the force
// acts on, of a fixed screen size, with the force's value beyond its tail.
#pragma once

#include "render/renderers/znAppliedLoadImage.h"

class znAppliedForce;

class znAppliedForceImage : public znAppliedLoadImage {
 public:
  explicit znAppliedForceImage(int pixelMargin)
      : znAppliedLoadImage(znRendererKind::AppliedForce, pixelMargin) {}

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // The force's value read afresh from its object.
  void LayOut(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;

  // Tip at the origin along +x, 1 long: a head 0.4 long and 0.6 wide, a shaft 0.2 wide.
  static const Shape& ArrowShape();
  // The arrow with its tip at the device point along the unit device direction; answers its
  // length in pixels.
  static double DrawArrow(tqDC* dc, const znViewGeometry* geometry, znAppliedForce& force,
                          const s_point& tip, const s_vector& direction);

 protected:
  wxString ValueText(znItem& item) const override;
};
