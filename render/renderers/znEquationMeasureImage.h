// The renderer of the equation measure: its name and equation centred on the label position; a
// click edits the output's name, whichever part was hit.
#pragma once

#include "render/renderers/znEquationImage.h"
#include "render/renderers/znResultLabel.h"

class znEquationMeasureImage : public znEquationImage {
 public:
  explicit znEquationMeasureImage(int pixelMargin = 2)
      : znEquationImage(znRendererKind::EquationMeasure, pixelMargin) {}

  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  int GetLabelFlags() const override { return kLabelHasName | kLabelCentred; }
};
