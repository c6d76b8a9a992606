// The base of the curve items given by expressions in one parameter: function graphs,
// parametric and polar curves and loci, over one curve object whose twin holds the parameter
// and the two component expressions.
#pragma once

#include <utility>

#include "document/items/znLineCacheItem.h"

class SymGAbstractParametricCurve;

// The item never keeps the expressions: it reads them from its curve object each time, so a
// variable change reaches the drawing through the solve and the cache invalidation alone.
class znFunction : public znLineCacheItem {
 public:
  // The curve forms, as GetFunctionKind answers them.
  enum Kind : int { kCartesian = 0, kPolar = 1, kParametric = 2, kLocus = 3 };

  znFunction(const gobject_ptr& object, const ZQReal& domainMinimum, const ZQReal& domainMaximum);
  ~znFunction() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 18; }
  znItemClass GetItemClass() const override { return znItemClass::line_like; }
  wxString GetTypeName() const override;
  gobject_ptr GetGeometry() const override { return object_; }
  // Not shown once a sampling came out empty; otherwise the item rule.
  bool IsShown(const znItemLookup* lookup, bool includeHidden) const override;
  bool FindAnchorPoint(s_point& anchor) const override;
  // The limited range when set; false otherwise.
  bool GetRange(ZQReal& first, ZQReal& second) const override;

  // y = f(x) over the visible region.
  std::unique_ptr<Graph> MakeGraph() const override;

  virtual void InvalidateAnchor();
  virtual int GetFunctionKind() const = 0;
  // Places the anchor at the curve's point nearest the target; false when there is none.
  virtual bool ComputeClosestAnchor(const s_point& target) const;
  // The stored domain when its ends differ, else the published visible x-range.
  virtual std::pair<ZQReal, ZQReal> GetDomain() const;

  // The curve object's parameter and components; false (out untouched) without a curve.
  bool GetVariable(SymScalar& variable) const;
  bool GetFirstComponent(SymScalar& component) const;
  bool GetSecondComponent(SymScalar& component) const;
  // Whether either component applies a function; false unless both exist.
  bool UsesFunctionApplication() const;
  // The radius of a polar function's object; false for any other object.
  bool GetPolarRadius(SymScalar& radius) const;

  // A new domain. Equal ends mean no domain (the visible range stands in); ends that are not
  // finite, or a maximum below the minimum, are refused and the domain stays.
  bool SetDomain(const ZQReal& minimum, const ZQReal& maximum);
  bool HasDomain() const { return domainMinimum != domainMaximum; }

  ZQReal domainMinimum;
  ZQReal domainMaximum;
  mutable s_point anchor = s_point(0, 0);
  mutable bool anchorValid = false;
  s_point secondPoint = s_point(0, 0);
  // Set around a forwarded drag: the anchor is not recomputed meanwhile.
  bool dragging = false;
  // The curve is the image of another under a transformation.
  bool transformFlag = false;
  bool secondFlag = false;

 protected:
  SymGAbstractParametricCurve* Curve() const;
  // The parametric graph of the two expressions in the variable over the stored domain.
  std::unique_ptr<Graph> MakeParametricGraph(const SymScalar& x, const SymScalar& y,
                                             const SymScalar& variable) const;
  // The same with the driver fixed to the value; null unless the driver is a plain variable.
  std::unique_ptr<Graph> MakeParametricGraphAt(const SymScalar& x, const SymScalar& y,
                                               const SymScalar& variable, const SymScalar& driver,
                                               const ZQReal& value) const;
  // The components, or the integer 0 and a variable "t" where the object gives none.
  void Components(SymScalar& variable, SymScalar& x, SymScalar& y) const;
  // The point just inside the start of the part of the domain where both coordinates are
  // defined: the anchor of a curve whose coordinates are not finite where its domain starts.
  s_point FirstDefinedPoint(const SymScalar& variable, const SymScalar& x,
                            const SymScalar& y) const;
  void SetObject(const gobject_ptr& object) { object_ = object; }

 private:
  gobject_ptr object_;
};
