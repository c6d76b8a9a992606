// The renderer of the direction measure: its named result as the label, a click on the label
// editing the output's name and one on the mark selecting the mark.
#pragma once

#include "render/renderers/znDirectionImage.h"
#include "render/renderers/znResultLabel.h"

class znDirectionMeasureImage : public znDirectionImage {
 public:
  explicit znDirectionMeasureImage(int pixelMargin = 2)
      : znDirectionImage(znRendererKind::DirectionMeasure, pixelMargin) {}

  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  int GetLabelFlags() const override { return kLabelHasName | kLabelCentred; }
};
