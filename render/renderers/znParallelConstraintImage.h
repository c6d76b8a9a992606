// The renderer of the parallel constraint: the group's count of chevrons on every member line,
// each member's marks under its own key (1 the first member), selected and highlighted apart.
#pragma once

#include "render/renderers/znParallelImage.h"

class znParallelConstraintImage : public znParallelImage {
 public:
  explicit znParallelConstraintImage(int pixelMargin = 2)
      : znParallelImage(znRendererKind::ParallelConstraint, pixelMargin) {}

  void DrawWithLookup(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                      const znItemLookup* lookup) override;
  bool GetHighlightColour(const znItemHandle& item, int index, int* width,
                          wxColour* colour) override;
  // Lights parts by more than the item's selection and highlight.
  bool MayHighlight(const znItem&) const override { return true; }
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
};
