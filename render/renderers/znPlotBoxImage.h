// The renderer of the plot box: a framed white panel, the title above the plot area and the plot
// fitted into what is left, all at the box's transparency; its target opens the plot editor.
#pragma once

#include "render/renderers/znResizeableBoxImage.h"

class znPlotBox;

// Any part but the pin: its edit opens the plot editor, OK being one "Edit Plot".
using znPlotBoxItemTarget = znBoxContentTarget<znPlotBox>;
template <>
void znPlotBoxItemTarget::CreateEditRequest(std::shared_ptr<znEditRequest>& request,
                                            znDoc* document, const znViewGeometry* geometry);

class znPlotBoxImage : public znResizeableBoxImage {
 public:
  static constexpr int kCategory = 30;
  // The frame's pen width and the most the plot area moves in from it.
  static constexpr int kFrameWidth = 3;
  static constexpr int kFrameInset = 10;

  explicit znPlotBoxImage(int = 2) : znResizeableBoxImage(znRendererKind::PlotBox, kCategory) {}

  void DrawContent(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;

  // The plot area inside a framed box: moved in by half the least of 10, its width and its
  // height, so that no size goes negative.
  static wxRect FramedArea(const wxRect& box);

  // Whether the panel and its frame are drawn; fixed at construction.
  bool frame = true;
};
