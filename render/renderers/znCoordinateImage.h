// The base renderer of the coordinate items: the item's result as a label at its point with
// the item's icon beside it, all under key 1; plain, it draws the hidden system-variable
// coordinates with the label hanging from the point.
#pragma once

#include <memory>

#include "render/renderers/znItemImage.h"

class znCoordinate;

class znCoordinateImage : public znItemImage {
 public:
  explicit znCoordinateImage(int pixelMargin = 2)
      : znCoordinateImage(znRendererKind::none, pixelMargin) {}

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // A plain target of any coordinate item.
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;

  // The result label and icon; the category has no effect.
  void DrawResultLabel(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                       int category);
  virtual int GetLabelFlags() const { return 0; }

 protected:
  znCoordinateImage(znRendererKind kind, int pixelMargin) : znItemImage(kind, pixelMargin) {}

  // The item as a coordinate item of any role; empty when it is gone or of another family.
  static std::shared_ptr<znCoordinate> LockCoordinate(const znItemHandle& item);
};
