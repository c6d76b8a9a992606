// The incidence constraint: a point lies on a curve, a line or a circle, through one incidence
// or on-curve relation of the engine.
#pragma once

#include "document/items/znItem.h"
#include "geometry/numeric/s_line.h"

class znIncidence : public znItem {
 public:
  explicit znIncidence(const gobject_ptr& relation);
  ~znIncidence() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 3; }
  znItemClass GetItemClass() const override { return znItemClass::constraint; }
  // The item of the point, then the item of the curve.
  void GetParents(std::list<znItemHandle>& parents, const znItemLookup* lookup) const override;
  bool IsShownOnlyWhenSelected() const override { return true; }
  gobject_ptr GetGeometry() const override { return relation_; }
  wxString GetTypeName() const override;
  znConstraintKind GetConstraintKind() const override { return znConstraintKind::plain; }

  // An incidence relation (never an on-curve one) between a and b, in either order.
  bool Joins(const gobject* a, const gobject* b) const;
  // The end that is a point: the first end when it is one, else the second; empty otherwise.
  gobject_ptr GetPoint() const;
  // The other end; empty when both ends are points.
  gobject_ptr GetCurve() const;
  // The point's position and the parameter of its place on the curve; false without a point.
  bool GetPointPosition(s_point& at, ZQReal& parameter) const;
  // The curve's tangent at the point; false when there is none.
  virtual bool GetTangentLine(s_line& line) const;

 private:
  gobject_ptr relation_;
};
