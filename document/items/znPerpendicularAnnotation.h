// The perpendicular annotation: a right-angle mark between two lines, constraining nothing.
#pragma once

#include "document/items/znMarkAnnotation.h"
#include "document/items/znPerpendicular.h"

class znPerpendicularAnnotation : public znMarkAnnotation<znPerpendicular> {
 public:
  using znMarkAnnotation::znMarkAnnotation;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;

  // Both lines alive with their objects a and b, in either order.
  bool Joins(const gobject* a, const gobject* b) const;
};
