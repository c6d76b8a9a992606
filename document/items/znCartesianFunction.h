// The Cartesian function item: the graph of y = f(x) over its domain or the visible x-range,
// with its label's anchor on the curve and the extremum search over an interval.
#pragma once

#include "document/items/znFunction.h"

class znCartesianFunction : public znFunction {
 public:
  znCartesianFunction(const gobject_ptr& object, const ZQReal& domainMinimum,
                      const ZQReal& domainMaximum);
  // Without a domain.
  explicit znCartesianFunction(const gobject_ptr& object);
  ~znCartesianFunction() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;
  // The anchor, placed afresh as the curve moves; whether it is valid.
  bool GetNumericPosition(s_vector& at) const override;
  // With a domain, (t, f(t)) over it (a function object's own domain taken over); without,
  // y = f(x) over the visible region.
  std::unique_ptr<Graph> MakeGraph() const override;
  std::unique_ptr<Graph> MakeGraphAtParameter(const SymScalar& driver,
                                              const ZQReal& value) const override;
  int GetFunctionKind() const override { return kCartesian; }

  // The maximum (or the minimum) of f over [lo, hi], within 0.0005 of the interval's length;
  // a point just inside the domain's edge when f is undefined at an end. False leaves the out
  // point.
  bool FindExtremum(s_point& point, const ZQReal& lo, const ZQReal& hi, bool minimum) const;

  // While set, the anchor is never recomputed.
  bool anchorFixed = false;

 private:
  // The range of a graph with a domain: the function object's own when it has one, which the
  // item then takes as its domain.
  ZQRealRange GraphDomain() const;
  std::unique_ptr<Graph> MakeGraphOf(const SymScalar& x, const SymScalar& y,
                                     const SymScalar& t) const;
};
