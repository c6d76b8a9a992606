// The renderer of the table box: a framed white panel, the title band and the table's cells
// below it, all at the box's transparency; its target opens the table editor.
#pragma once

#include "render/renderers/znResizeableBoxImage.h"

class znTableBox;

// Any part but the pin: its edit opens the table editor, OK being one "Edit Table".
using znTableBoxItemTarget = znBoxContentTarget<znTableBox>;
template <>
void znTableBoxItemTarget::CreateEditRequest(std::shared_ptr<znEditRequest>& request,
                                             znDoc* document, const znViewGeometry* geometry);

class znTableBoxImage : public znResizeableBoxImage {
 public:
  static constexpr int kCategory = 31;
  // The frame's pen width and the panel's inset inside the frame.
  static constexpr int kFrameWidth = 3;
  static constexpr int kInset = 2;

  explicit znTableBoxImage(int = 2) : znResizeableBoxImage(znRendererKind::TableBox, kCategory) {}

  void DrawContent(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
};
