// The curve approximation item: a chain of control points the engine keeps on a curve between
// two end points, with the point and segment items made with it.
#pragma once

#include "document/items/znPolyLineCollection.h"

class znCurveApproximation : public znPolyLineCollection {
 public:
  znCurveApproximation(const gobject_ptr& object, const gobject_ptr& companion,
                       znItemDocument* document, const SymScalar& count, const znItemHandle& curve,
                       const ZQReal& startParameter, const ZQReal& endParameter,
                       const znItemHandle& startPoint, const znItemHandle& endPoint);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 3; }
  znItemClass GetItemClass() const override { return znItemClass::polyline_collection; }
  wxString GetTypeName() const override;
  // The count the approximation object holds; empty without one.
  SymScalar GetCount() const override;
  void Delete(znItemDocument& document) override;

  // The control points with the last index and with index 0 (closed) or -1 (open); false,
  // leaving the outputs, without them. While the cache is valid, the cached pair.
  bool GetEndPoints(s_point& first, s_point& second) const;
  bool IsClosed() const;

  ZQReal startParameter = ZQReal(0);
  ZQReal endParameter = ZQReal(0);
  znItemHandle curve;
  znItemHandle startPoint;
  znItemHandle endPoint;
};
