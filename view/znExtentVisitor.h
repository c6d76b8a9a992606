// The device rectangle the drawn items cover, from the shapes recorded at the last paint.
#pragma once

#include <memory>

#include <wx/gdicmn.h>

#include "document/items/znItemVisitor.h"
#include "geometry/numeric/s_vector.h"

class znDoc;
class znDrawView;
class znItemLookup;

class znExtentVisitor : public znItemVisitor {
 public:
  // clip: every contribution is cut to the canvas; selectedOnly: other items add nothing.
  znExtentVisitor(znDrawView* drawView, znDoc* doc, bool clipToWindow, bool onlySelected);

  // The first pass: the recorded shapes of an item without a visit of its own.
  void VisitItem(znItem& item, const znItemHandle& self) override;
  // The first pass adds the geometry itself, which reaches past what the paint recorded near
  // the window; without a numeric form they fall back to the recorded shapes.
  void VisitPoint(znPoint& item, const znItemHandle& self) override;
  void VisitLine(znLine& item, const znItemHandle& self) override;
  void VisitCircle(znCircle& item, const znItemHandle& self) override;
  // Only an ellipse has a bounding region; other conics count as any other item.
  void VisitConic(znConic& item, const znItemHandle& self) override;
  // Lines without ends have no extent.
  void VisitLineInfinite(znLineInfinite&, const znItemHandle&) override {}
  void VisitLineAxis(znLineAxis&, const znItemHandle&) override {}
  // The second pass: every sample of the curve, sampled first when its cache is not valid.
  void VisitFunction(znFunction& item, const znItemHandle& self) override;
  // A locus is traced by the paint, not sampled here.
  void VisitLocus(znLocus& item, const znItemHandle& self) override;

  // The two walks over all the document's items; a third is never run.
  void Run();

  // The model point in device pixels, widening the extent (skipped outside the window when
  // clipping).
  void AddModelPoint(const s_point& point);

  znDrawView* view;
  znDoc* document;
  bool clip;
  bool selectedOnly;
  wxRect window;  // the canvas client area
  wxRect extent;
  std::shared_ptr<znItemLookup> lookup;
  int pass = 0;

 private:
  // The visible display property and the selected-only test, which every visit makes.
  bool Counts(znItem& item) const;
  void AddRect(const wxRect& rect);
};
