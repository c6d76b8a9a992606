// The renderer of the area and perimeter measures: the result label centred on the item's
// position, a small regular pentagon left of it (filled for an area, outlined for a perimeter)
// and the icon beside it, all under index 1; a click edits the output's name.
#pragma once

#include "render/renderers/znItemImage.h"
#include "render/renderers/znResultLabel.h"

class znAreaPerimeterMeasureImage : public znItemImage {
 public:
  // Both kinds share the renderer; the row of either stands for it.
  explicit znAreaPerimeterMeasureImage(int pixelMargin = 2)
      : znItemImage(znRendererKind::AreaMeasure, pixelMargin) {}

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  virtual int GetLabelFlags() const { return kLabelHasName | kLabelCentred; }

  // The whole drawing, the pentagon's colour the category's line colour. The black pen and the
  // pentagon's brush stay selected: the next renderer sets its own.
  void DrawWithCategory(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                        int category);

  // The pentagon's side in character widths of the item's font.
  static constexpr double kSide = 2;
};
