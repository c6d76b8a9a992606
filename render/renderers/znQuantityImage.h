// The base of the quantities' base renderers (distances, radii, coordinates), which the
// constraint, measure and annotation roles build on with their kind; plain, with no kind of the
// rows, one draws the hidden system-variable quantities.
#pragma once

#include <memory>

#include "render/renderers/znItemImage.h"

// Item is the quantity's document class, of any role.
template <class Item>
class znQuantityImage : public znItemImage {
 public:
  explicit znQuantityImage(int pixelMargin = 2)
      : znQuantityImage(znRendererKind::none, pixelMargin) {}

  // A plain target of any item of the quantity.
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  virtual int GetLabelFlags() const { return 0; }

 protected:
  znQuantityImage(znRendererKind kind, int pixelMargin) : znItemImage(kind, pixelMargin) {}

  // The item as one of the quantity; empty when it is gone or of another family.
  static std::shared_ptr<Item> LockQuantity(const znItemHandle& item);
};

class znCircleRadius;
class znCoordinate;
class znDistance;
extern template class znQuantityImage<znCircleRadius>;
extern template class znQuantityImage<znCoordinate>;
extern template class znQuantityImage<znDistance>;
