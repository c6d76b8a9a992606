// The renderer of the congruence constraint: the group's tic count on every member segment,
// each member's tics under its own key (1 the first member), selected and highlighted apart.
#pragma once

#include "render/renderers/znCongruenceImage.h"

class znCongruenceConstraintImage : public znCongruenceImage {
 public:
  explicit znCongruenceConstraintImage(int pixelMargin = 2)
      : znCongruenceImage(znRendererKind::CongruenceConstraint, pixelMargin) {}

  void DrawWithLookup(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                      const znItemLookup* lookup) override;
  bool GetHighlightColour(const znItemHandle& item, int index, int* width,
                          wxColour* colour) override;
  // Lights parts by more than the item's selection and highlight.
  bool MayHighlight(const znItem&) const override { return true; }
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
};
