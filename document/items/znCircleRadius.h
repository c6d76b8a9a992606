// The base of the circle-radius items: one circle parent, its label in the circle's frame, and
// the two ends of the radius they draw.
#pragma once

#include "document/items/znQuantityItem.h"

class znCircleRadius : public znQuantityItem {
 public:
  explicit znCircleRadius(const znItemHandle& circle);
  // What the constructor takes, for the roles built on the quantity.
  using Parents = void(const znItemHandle&);
  ~znCircleRadius() override;

  znQuantityFamilyId GetFamily() const override { return znQuantityFamilyId::circle_radius; }
  s_vector GetLabelExtent() const override { return labelExtent; }
  void SetLabelExtent(const s_vector& extent) { labelExtent = extent; }

  // Index 0 the centre, 1 the radius point; (0, 0) without the circle attachment.
  s_point GetEndPoint(int index) const;
  // The circle's graph object; empty when the circle has gone.
  gobject_ptr GetCircleGeometry() const;
  bool HasCircle(const gobject_ptr& object) const;

  s_vector labelExtent = s_vector(0, 0);
};
