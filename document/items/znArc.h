// The arc item: the piece of a circle or conic between two of its points, drawn from a
// parametric graph of the curve between their parameters.
#pragma once

#include "document/items/znLineCacheItem.h"

class znArc : public znLineCacheItem {
 public:
  // The graph object is the curve approximation made over the curve when the arc is added.
  znArc(const gobject_ptr& object, const znItemHandle& curve, const znItemHandle& startPoint,
        const znItemHandle& endPoint);
  ~znArc() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 1; }
  znItemClass GetItemClass() const override { return znItemClass::arc; }
  gobject_ptr GetGeometry() const override { return object_; }
  wxString GetTypeName() const override;

  // (x(T), y(T)) of the curve for T from the start point's parameter to the end point's.
  std::unique_ptr<Graph> MakeGraph() const override;
  std::unique_ptr<Graph> MakeGraphAtParameter(const SymScalar& driver,
                                              const ZQReal& value) const override;

  // The end's numeric position when it is a live point item; false leaves the out point.
  bool GetStartPointPosition(s_point& at) const;
  bool GetEndPointPosition(s_point& at) const;
  // The curve's points and directions at the start, middle and end parameters; nothing when
  // there is no graph.
  void GetKeyPoints(s_point& start, s_point& middle, s_point& end, s_vector& startDirection,
                    s_vector& middleDirection, s_vector& endDirection) const;

  const znItemHandle& GetCurve() const { return curve_; }
  const znItemHandle& GetStartPoint() const { return startPoint_; }
  const znItemHandle& GetEndPoint() const { return endPoint_; }

 private:
  // The parameter range and the exact point at "T"; false when any part is missing.
  bool ArcForm(ZQReal& t0, ZQReal& t1, SymScalar& x, SymScalar& y, SymScalar& t) const;

  gobject_ptr object_;
  znItemHandle curve_;
  znItemHandle startPoint_;
  znItemHandle endPoint_;
};
