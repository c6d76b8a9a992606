// The renderer of the point placed at a ratio along a path: the ratio's label, and a dimension
// mark of two extension lines with arrows showing the span the ratio measures.
#pragma once

#include "render/renderers/znItemImage.h"

class znPointProportional;

// The label's target carries the ratio's editor; the mark's (index 0) none.
class znPointProportionalTarget : public znItemTargetWithRequest {
 public:
  using znItemTargetWithRequest::CreateEditRequest;
  using znItemTargetWithRequest::znItemTargetWithRequest;
  void CreateEditRequest(std::shared_ptr<znEditRequest>& out, znDoc* document) override;
};

class znPointProportionalImage : public znItemImage {
 public:
  explicit znPointProportionalImage(int pixelMargin = 2)
      : znItemImage(znRendererKind::PointProportional, pixelMargin) {}

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // The label's distance off the point, five character widths, kept on the attachment.
  void LayOut(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  // A finite scalar naming no measurement, never an equation.
  int ValidateEdit(znDoc* document, const znItemHandle& item, const SymExpression* value,
                   bool report) override;
  // The label shows the ratio alone.
  virtual int GetLabelFlags() const { return 0; }

  // The mark in model coordinates: at the path's start {A, X1, M1, T1}, at the point
  // {P, X2, M2, T2}; `length` is one character width in model units.
  struct Mark {
    s_point base[4];
    s_point point[4];
  };
  static Mark MakeMark(const znPointProportional& item, double length);
  // Whether the arrows point into the span, by the path's kind and the mark's ends.
  static bool ArrowsInside(std::int32_t pathKind, const s_point& a, const s_point& x1,
                           const s_point& p);
};
