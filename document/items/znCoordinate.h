// The base of the coordinate items: one point parent whose two coordinates the item shows,
// fixes or derives; the label hangs on the point.
#pragma once

#include <memory>

#include "document/items/znQuantityItem.h"

class znPoint;

class znCoordinate : public znQuantityItem {
 public:
  explicit znCoordinate(const znItemHandle& point);
  // What the constructor takes, for the roles built on the quantity.
  using Parents = void(const znItemHandle&);
  ~znCoordinate() override;

  znQuantityFamilyId GetFamily() const override { return znQuantityFamilyId::coordinate; }
  // The value is a point: the line properties never apply.
  void GetPropertyMasks(znDisplayPropertyMask& extra,
                        znDisplayPropertyMask& allowed) const override;

  // The parent as a point item; null when it has gone or is no point.
  std::shared_ptr<znPoint> GetPoint() const;
  gobject_ptr GetPointGeometry() const;
  bool HasPoint(const gobject_ptr& object) const;
  // The parent point's size as its own category shows it; 0 without a point.
  ZQReal GetParentPointSize() const;
};
