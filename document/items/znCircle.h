// The circle item: a figure circle over one circle object, drawn from its centre through its
// radius point.
#pragma once

#include "document/items/znClosedCurveItem.h"

class znCircle : public znClosedCurveItem {
 public:
  explicit znCircle(const gobject_ptr& object);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 29; }
  wxString GetTypeName() const override;
  // The point diametrically opposite the radius point.
  bool GetNumericPosition(s_vector& at) const override;
  // The centre and the axes (r, 0) and (0, r).
  bool GetNumericCircle(s_vector& origin, s_vector& firstAxis, s_vector& secondAxis) const override;
  // The limited range when set, else the numeric position.
  bool GetRange(ZQReal& first, ZQReal& second) const override;

  // (0, 0) without a circle object or its point.
  s_point GetCentre() const;
  s_point GetRadiusPoint() const;
  // Whether the two point objects are this circle's centre and radius point, in that order.
  bool IsDefinedBy(const gobject_ptr& centre, const gobject_ptr& point) const;

 private:
  // The circle's centre and radius point objects; false when either is missing.
  bool Points(s_point& centre, s_point& radiusPoint) const;
};
