// The renderer of the reaction measures: the result label with a small filled upward arrow left
// of it; a click edits the output's name.
#pragma once

#include "render/renderers/znItemImage.h"

class znMechanicsMeasureImage : public znItemImage {
 public:
  // Mechanics outputs.
  static constexpr int kCategory = 34;

  // Both reaction measures share the renderer; the row of either stands for it.
  explicit znMechanicsMeasureImage(int pixelMargin = 2)
      : znItemImage(znRendererKind::PinReactionMeasure, pixelMargin) {}

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  virtual int GetLabelFlags() const { return 1; }

  void DrawWithCategory(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                        int category);
};
