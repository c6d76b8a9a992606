// The direction annotation's renderer: its typed formula centred on the label position.
#pragma once

#include "render/renderers/znDirectionImage.h"
#include "render/renderers/znQuantityRoleImage.h"

extern template class znAnnotationRoleImage<znDirectionImage>;

class znDirectionAnnotationImage : public znAnnotationRoleImage<znDirectionImage> {
 public:
  using znAnnotationRoleImage::znAnnotationRoleImage;

  // The formula under key 2; empty, storing no size, without one.
  wxRect DrawLabel(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                   tqMathStyle& style) override {
    return DrawFormulaAtItem(dc, geometry, item, style, 2);
  }
  bool LabelSize(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                 tqMathStyle& style, wxSize& size) override {
    return FormulaSize(dc, geometry, LockItem(item).get(), style, size);
  }
};
