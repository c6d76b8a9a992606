// The renderer of applied torques: two filled curved arrows, one the other turned by half a
// turn, about the middle of the line the torque acts on, with the torque's value beside them.
#pragma once

#include "render/renderers/znAppliedLoadImage.h"

class znAppliedTorqueImage : public znAppliedLoadImage {
 public:
  explicit znAppliedTorqueImage(int pixelMargin)
      : znAppliedLoadImage(znRendererKind::AppliedTorque, pixelMargin) {}

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // The torque's value read afresh from its object.
  void LayOut(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;

  // A band along radius 0.5 from 180 down to 45 degrees ending in a head at (0.55, 0.1).
  static const Shape& ArrowShape();

 protected:
  wxString ValueText(znItem& item) const override;
};
