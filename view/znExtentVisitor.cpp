// The figure's extent: the geometry of points, lines, circles and ellipses, the samples of
// curves, and every other shown item's recorded shapes, stopping ten window widths out.
#include "view/znExtentVisitor.h"

#include <algorithm>

#include "document/items/znCircle.h"
#include "document/items/znConic.h"
#include "document/items/znFunction.h"
#include "document/items/znItem.h"
#include "document/items/znLine.h"
#include "document/items/znLocus.h"
#include "document/items/znPoint.h"
#include "document/znDoc.h"
#include "render/drawing/tqShapeSet.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znLineCacheItemImage.h"
#include "toolkit/wxRectEx.h"
#include "view/znDrawView.h"

znExtentVisitor::znExtentVisitor(znDrawView* drawView, znDoc* doc, bool clipToWindow,
                                 bool onlySelected)
    : view(drawView), document(doc), clip(clipToWindow), selectedOnly(onlySelected) {
  // Without a canvas the window stays empty, and a clipping visitor then rejects every model
  // point.
  if (drawView && drawView->GetCanvas())
    window = wxRect(wxPoint(0, 0), drawView->GetCanvas()->GetClientSize());
  if (doc) lookup = doc->CreateItemLookup();
}

void znExtentVisitor::Run() {
  if (!document) return;
  // The visits compare pass to choose the walk they act in. It is left at 2, so running the same
  // visitor again adds nothing; a new extent needs a new visitor.
  while (pass < 2) {
    document->Accept(*this, 0);
    ++pass;
  }
}

// True also means that the view is not null, which the visits rely on when they use it afterwards
// without a test. An item without display properties does not count.
bool znExtentVisitor::Counts(znItem& item) const {
  if (!view || !item.GetDisplayProperties() ||
      !item.GetDisplayProperties()->GetVisible(item.GetDisplayCategory()))
    return false;
  return !selectedOnly || item.IsSelected();
}

void znExtentVisitor::AddRect(const wxRect& rect) {
  const wxRect part = clip ? rect.Intersect(window) : rect;
  wxRectEx grown(extent);
  grown.UnionWith(part);
  extent = grown;
}

void znExtentVisitor::AddModelPoint(const s_point& point) {
  const znViewGeometry* geometry = view ? view->GetGeometry() : nullptr;
  if (!geometry) return;
  const wxPoint at = geometry->ModelToDevice(point);
  // A point outside is dropped, not moved to the edge, so a clipped curve adds only its samples
  // within the window.
  if (clip && !window.Contains(at)) return;
  wxRectEx grown(extent);
  grown.ExtendTo(at.x, at.y);
  extent = grown;
}

void znExtentVisitor::VisitItem(znItem& item, const znItemHandle& self) {
  if (pass != 0 || !lookup || !Counts(item)) return;
  if (!item.IsShown(lookup.get(), view->showHidden)) return;
  const znItemExtentStore::Entry* entry = view->itemExtents.Find(self);
  // An item with no shapes on record from a paint adds nothing.
  if (!entry || entry->bounds.IsEmpty()) return;
  // Keeps shapes recorded far away from blowing up the extent: with a window 800 pixels wide the
  // margin is 8000, taken from the width for the vertical direction too. When clipping, AddRect
  // cuts the result further, to the window itself.
  const int far = 10 * window.width;
  AddRect(entry->bounds.Intersect(tqShapeSet::Grown(window, far)));
}

void znExtentVisitor::VisitPoint(znPoint& item, const znItemHandle& self) {
  if (pass != 0 || !Counts(item)) return;
  s_vector position(0, 0);
  // The fallback repeats the pass and visibility tests, which does no harm, and adds the test for
  // being shown.
  if (!item.GetNumericPosition(position)) return VisitItem(item, self);
  AddModelPoint(s_point(position.x, position.y));
}

namespace znExtentVisitor_cpp {
// The device rectangle spanned by two model corners, inclusive of both.
wxRect Span(const znViewGeometry& geometry, const s_point& a, const s_point& b) {
  // The corners may come in any order, and the model's upper one need not be the device's, so the
  // coordinates are sorted singly: device points (10, 50) and (30, 20) extend the span to (10, 20)
  // and then (30, 50).
  const wxPoint p = geometry.ModelToDevice(a), q = geometry.ModelToDevice(b);
  wxRectEx span;
  span.ExtendTo(std::min(p.x, q.x), std::min(p.y, q.y));
  span.ExtendTo(std::max(p.x, q.x), std::max(p.y, q.y));
  return span;
}
}  // namespace znExtentVisitor_cpp

void znExtentVisitor::VisitLine(znLine& item, const znItemHandle& self) {
  if (pass != 0 || !Counts(item)) return;
  s_point a(0, 0), b(0, 0);
  if (!view->GetGeometry() || !item.GetFirstPoint(a) || !item.GetSecondPoint(b))
    return VisitItem(item, self);
  AddRect(znExtentVisitor_cpp::Span(*view->GetGeometry(), a, b));
}

void znExtentVisitor::VisitCircle(znCircle& item, const znItemHandle& self) {
  if (pass != 0 || !Counts(item)) return;
  s_vector origin(0, 0), first(0, 0), second(0, 0);
  if (!view->GetGeometry() || !item.GetNumericCircle(origin, first, second))
    return VisitItem(item, self);
  // The length of the first vector serves as the radius: with the origin at (2, 1) and the vector
  // (3, 4), r is 5 and the box runs from (-3, -4) to (7, 6).
  const ZQReal r = first.length();
  AddRect(znExtentVisitor_cpp::Span(*view->GetGeometry(), s_point(origin.x - r, origin.y - r),
                                    s_point(origin.x + r, origin.y + r)));
}

void znExtentVisitor::VisitConic(znConic& item, const znItemHandle& self) {
  if (pass != 0 || !Counts(item)) return;
  if (!view->GetGeometry() || item.GetConicKind() != znConicKind::ellipse)
    return VisitItem(item, self);
  // The region is used through two opposite corners, which Span puts in order.
  const s_region region = item.GetRegion();
  AddRect(znExtentVisitor_cpp::Span(*view->GetGeometry(), region.corner1(), region.corner2()));
}

void znExtentVisitor::VisitFunction(znFunction& item, const znItemHandle&) {
  // Only curves act in the second walk, as the other visits here return unless pass is 0.
  if (pass != 1 || !Counts(item) || !view->GetGeometry()) return;
  // Sampling needs only the geometry: nothing is drawn.
  if (!item.IsCacheValid())
    znLineCacheItemImage::UpdateLineCache(nullptr, view->GetGeometry(), item, ZQReal(0), ZQReal(0));
  // Sampling may leave the cache invalid; the curve then adds nothing, with no fallback to its
  // recorded shapes.
  if (!item.IsCacheValid()) return;
  for (const znCachedSegment& piece : item.GetCache()) {
    // Both ends are added, so pieces need not join up; an end shared by two pieces is added twice
    // without changing the extent.
    AddModelPoint(piece.start);
    AddModelPoint(piece.end);
  }
}

void znExtentVisitor::VisitLocus(znLocus& item, const znItemHandle& self) {
  // Goes by the recorded shapes, so a locus counts only in the first walk and only after a paint
  // has recorded it.
  VisitItem(item, self);
}
