// The renderer of the arc-distance annotation: its typed formula centred on the label position,
// heads filled in the annotations' colour, a click on the label or the whole item opening the
// formula editor.
#pragma once

#include "render/renderers/znArcDistanceImage.h"
#include "render/renderers/znItemTarget.h"
#include "render/renderers/znResultLabel.h"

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

class znArcDistanceAnnotationImage : public znArcDistanceImage {
 public:
  explicit znArcDistanceAnnotationImage(int pixelMargin = 2)
      : znArcDistanceImage(znRendererKind::ArcDistanceAnnotation, pixelMargin) {}

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  int GetLabelFlags() const override { return kLabelCentred; }
  // The item keeps the formula's model size for its placement; nothing without a formula.
  void LayOut(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // The formula; nothing without one.
  wxRect DrawLabel(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                   tqMathStyle& style) override;
};
