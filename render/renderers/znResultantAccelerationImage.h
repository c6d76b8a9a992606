// The renderer of the resultant acceleration: when shown, an acceleration symbol (two
// overlapping right arrows) followed by the output's name and value; a click edits the name.
#pragma once

#include "render/renderers/znItemImage.h"
#include "render/renderers/znResultLabel.h"

class znResultantAccelerationImage : public znItemImage {
 public:
  explicit znResultantAccelerationImage(int pixelMargin = 2)
      : znItemImage(znRendererKind::ResultantAcceleration, pixelMargin) {}

  // Nothing while the item is not shown.
  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // The name editor over the hit rectangle, made whether or not the item is alive.
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  virtual int GetLabelFlags() const { return kLabelHasName; }
};
