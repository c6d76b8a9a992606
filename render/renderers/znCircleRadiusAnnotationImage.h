// The renderer of the radius annotation: its typed formula centred on the label position, the
// mark in the annotation's colours, a click opening its formula editor.
#pragma once

#include "render/renderers/znCircleRadiusImage.h"
#include "render/renderers/znResultLabel.h"

class znCircleRadiusAnnotationImage : public znCircleRadiusImage {
 public:
  explicit znCircleRadiusAnnotationImage(int pixelMargin = 2)
      : znCircleRadiusImage(znRendererKind::CircleRadiusAnnotation, pixelMargin) {}

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  int GetLabelFlags() const override { return kLabelCentred; }
  // The formula; empty, storing no size, without one.
  wxRect DrawLabel(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                   tqMathStyle& style) override;
  bool LabelSize(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                 tqMathStyle& style, wxSize& size) override;
};
