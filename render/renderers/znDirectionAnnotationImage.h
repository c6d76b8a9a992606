// The renderer of the direction annotation: its typed formula centred on the label position, a
// click on the label opening its formula editor for an angle.
#pragma once

#include "render/renderers/znDirectionImage.h"
#include "render/renderers/znResultLabel.h"

class znDirectionAnnotationImage : public znDirectionImage {
 public:
  explicit znDirectionAnnotationImage(int pixelMargin = 2)
      : znDirectionImage(znRendererKind::DirectionAnnotation, pixelMargin) {}

  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  // The formula; empty without one.
  wxRect DrawLabel(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                   tqMathStyle& style) override;
  bool LabelSize(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                 tqMathStyle& style, wxSize& size) override;
  int GetLabelFlags() const override { return kLabelCentred; }
};
