// The renderer of the arc-distance annotation: its typed formula centred on the label position,
// heads filled in the annotations' colour, a click on the label or the whole item opening the
// formula editor.
#pragma once

#include "render/renderers/znArcDistanceImage.h"
#include "render/renderers/znItemTarget.h"
#include "render/renderers/znQuantityRoleImage.h"

// Hands out its request for any part but the dimension (key 0).
class znArcDistanceAnnotationTarget : public znItemTarget {
 public:
  znArcDistanceAnnotationTarget(znItemHandle itemHandle, std::int32_t targetIndex,
                                std::shared_ptr<znEditRequest> editRequest)
      : znItemTarget(std::move(itemHandle), targetIndex), request(std::move(editRequest)) {}

  using znItemTarget::CreateEditRequest;
  void CreateEditRequest(std::shared_ptr<znEditRequest>& out, znDoc* document) override;

  std::shared_ptr<znEditRequest> request;
};

extern template class znQuantityRoleImage<znArcDistanceImage,
                                          znRendererKind::ArcDistanceAnnotation>;

class znArcDistanceAnnotationImage
    : public znQuantityRoleImage<znArcDistanceImage, znRendererKind::ArcDistanceAnnotation> {
 public:
  using znQuantityRoleImage::znQuantityRoleImage;

  // The item keeps the formula's model size for its placement; nothing without a formula.
  void LayOut(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // The formula under key 1; nothing without one.
  wxRect DrawLabel(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                   tqMathStyle& style) override {
    return DrawFormulaAtItem(dc, geometry, item, style, 1);
  }
};
