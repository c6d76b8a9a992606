// The renderer of the distance annotation: its typed formula centred on the label position,
// the dimension's heads in the annotation's colours, a click on the label opening its editor.
#pragma once

#include "render/renderers/znDistanceImage.h"
#include "render/renderers/znResultLabel.h"

class znDistanceAnnotationImage : public znDistanceImage {
 public:
  explicit znDistanceAnnotationImage(int pixelMargin = 2)
      : znDistanceImage(znRendererKind::DistanceAnnotation, pixelMargin) {}

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  // The formula keeps no size or clearance in the item.
  void LayOut(tqDC*, const znViewGeometry*, const znItemHandle&) override {}
  // The formula; empty without one.
  wxRect DrawLabel(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                   tqMathStyle& style) override;
  int GetLabelFlags() const override { return kLabelCentred; }
};
