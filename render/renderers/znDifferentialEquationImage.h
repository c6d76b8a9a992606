// The renderer of the equations of motion: their result as a label centred on the box's place
// with its name, the measurement icon beside it; a click edits the output's name.
#pragma once

#include "render/renderers/znItemImage.h"
#include "render/renderers/znResultLabel.h"

class znDifferentialEquationImage : public znItemImage {
 public:
  explicit znDifferentialEquationImage(int pixelMargin = 2)
      : znItemImage(znRendererKind::DifferentialEquation, pixelMargin) {}

  // The label and the icon under the current index, at the box's device place.
  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // The box's place in this view (a pinned box keeps its pixels, another follows the figure)
  // and the result it shows.
  void LayOut(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // The name editor over the hit rectangle; the item is not looked at.
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  virtual int GetLabelFlags() const { return kLabelHasName | kLabelCentred; }
};
