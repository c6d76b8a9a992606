// The renderer of the angle annotation: its typed formula centred on the label position, drawn
// in the annotation's own pen, a click on the label opening its formula editor for an angle.
#pragma once

#include "render/renderers/znAngleImage.h"
#include "render/renderers/znResultLabel.h"

class znAngleAnnotationImage : public znAngleImage {
 public:
  explicit znAngleAnnotationImage(int pixelMargin = 2)
      : znAngleImage(znRendererKind::AngleAnnotation, pixelMargin) {}

  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  int GetLabelFlags() const override { return kLabelCentred; }
  // The formula; nothing without one.
  wxRect DrawValueLabel(tqDC* dc, const znViewGeometry* geometry, znAngle& item,
                        tqMathStyle& style) override;
  bool ValueLabelSize(tqDC* dc, const znViewGeometry* geometry, znAngle& item, tqMathStyle& style,
                      wxSize& size) override;

 protected:
  int GetPenCategory(znAngle& item) const override;
};
