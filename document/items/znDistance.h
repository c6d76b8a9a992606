// The base of the distance items: two parents, each a point or a line, the label's attachment
// and extent, and the result mode; the roles derive from it.
#pragma once

#include "document/items/znQuantityItem.h"

class znDistance : public znQuantityItem {
 public:
  // The attachment follows the parents' kinds: two points, a point and a line, two lines;
  // any other pair gets none and the label stands at the origin.
  znDistance(const znItemHandle& parent0, const znItemHandle& parent1);
  // What the constructor takes, for the roles built on the quantity.
  using Parents = void(const znItemHandle&, const znItemHandle&);
  ~znDistance() override;

  znQuantityFamilyId GetFamily() const override { return znQuantityFamilyId::distance; }
  s_vector GetLabelExtent() const override { return labelExtent; }

  // Where the quantity ends on parent 0 or 1; the origin without a two-point attachment.
  virtual s_point GetEndPoint(int index) const;
  // Both parents alive with graph objects, and those are a and b in either order.
  virtual bool Connects(const gobject_ptr& a, const gobject_ptr& b) const;

  void SetLabelExtent(const s_vector& extent) { labelExtent = extent; }

  s_vector labelExtent = s_vector(0, 0);
};
