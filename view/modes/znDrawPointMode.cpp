// The point tool: snapping, the rubber point and the placement of points.
#include "view/modes/znDrawPointMode.h"

#include <cstdlib>

#include <wx/cursor.h>
#include <wx/event.h>
#include <wx/intl.h>

#include "document/edit/znDocItemRemover.h"
#include "document/items/znItemCast.h"
#include "document/items/znPoint.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "geometry/numeric/s_region.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gpoint.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znItemImage.h"
#include "view/modes/znModeHost.h"

// Supplies the point tool and the gesture steps that the tools derived from it share. OnMouse
// passes presses and releases to the virtual handlers, then snaps the pointer and moves
// `rubberPoint` there; DrawOverlay shows it. PlacePoint repeats the same target search and
// snapping to put a real point in the document, so the result matches the preview.
// MakeFromPlacedPoints builds on it to store an item together with its points, or to take the new
// points away again. ConstrainToAxis changes the event in place and so has to run before the
// position is read.
void ConstrainToAxis(wxMouseEvent& event, const wxPoint& anchor) {
  // With the anchor at (100, 100), a pointer at (103, 120) gives 3 < 20 and becomes (100, 120), a
  // vertical run. Equal distances fall to the horizontal one.
  if (std::abs(event.m_x - anchor.x) < std::abs(event.m_y - anchor.y))
    event.m_x = anchor.x;
  else
    event.m_y = anchor.y;
}

znDrawPointMode::znDrawPointMode(znModeHost* owner) : znDrawViewMode(owner) {}

znDrawPointMode::~znDrawPointMode() = default;

wxString znDrawPointMode::GetPrompt() {
  return wxGetTranslation("Drawing Points");
}

const wxCursor* znDrawPointMode::GetCursor() {
  return wxCROSS_CURSOR;
}

void znDrawPointMode::OnDeactivate() {
  if (view) view->ClearSnapHighlight();
}

void znDrawPointMode::OnLeftUp(wxMouseEvent& event) {
  placedPoint = PlacePoint(event.GetPosition());
}

// The handlers run before the snapping, so a rubber point that OnLeftDown has just replaced is
// moved to the pointer by the same event.
void znDrawPointMode::OnMouse(wxMouseEvent& event) {
  if (!view) return;
  view->ShowPointerPosition(event.GetPosition());
  znViewGeometry* geometry = view->GetGeometry();
  if (!geometry) return;
  s_point at = geometry->DeviceToModel(event.GetPosition());
  const s_region region = geometry->GetPickRegion(at, kPickPixels);
  if (view->GetDoc()) {
    // The toolkit reports a quick second press as a double click: it is a press all the same
    // (the end of one segment clicked again to start the next).
    if (event.LeftUp())
      OnLeftUp(event);
    else if (event.LeftDown() || event.LeftDClick())
      OnLeftDown(event);
    // A creation that opened its value editor has ended the tool: nothing more is shown for it.
    if (view->CurrentMode().get() != this) return;
    // Only what a placement can attach to: the rubber point never sits where no point goes.
    const auto targets = view->PickClosestTargets(geometry->ModelToDevice(at), kPickPixels, 0);
    if (highlightTargets) view->HighlightSnapTargets(targets, region, highlightMask);
    // Also writes `snapLine`, which DrawPreviewPoint reads for the incidence preview.
    at = view->SnapPoint(targets, at, region, snapLine, true);
  }
  if (!view->GetCanvas()) return;
  // The existing object is moved, not replaced, because a derived tool's preview may be built on
  // it and has to follow.
  if (!rubberPoint)
    rubberPoint = gobject_ptr(new gpoint(at));
  else if (gpoint* point = as_gpoint(rubberPoint.Get()))
    point->set_position(at);
  view->OnUpdate(nullptr, nullptr);
}

std::shared_ptr<znItem> znDrawPointMode::PlacePoint(const wxPoint& device, bool* made) {
  // Set first, so the early returns and the case of an existing point all report that nothing was
  // made.
  if (made) *made = false;
  znDoc* document = view ? view->GetDoc() : nullptr;
  znViewGeometry* geometry = view ? view->GetGeometry() : nullptr;
  if (!document || !geometry) return nullptr;
  s_point at = geometry->DeviceToModel(device);
  const s_region region = geometry->GetPickRegion(at, kPickPixels);
  const auto targets = view->PickClosestTargets(geometry->ModelToDevice(at), kPickPixels, 0);
  gobject_ptr first, second;
  const int code =
      view->ClassifySnapTargets(targets, first, second, region, znModeHost::kPlacementSnapMask);
  document->ClearSelection();
  // The pointer is on an existing point: its item is returned as it is, with no undo step and
  // `made` left false.
  if (code == 1) return document->FindItem(first.Get(), false).lock();
  // Placed where it already satisfies its incidences, so the solve moves nothing else: the
  // segment clicked on stays where it is.
  at = view->SnapPoint(targets, at, region, snapLine, true);
  znDocUndo undo(document, wxGetTranslation("Add Point"));
  // Saved and restored because this may run inside a caller that has already suspended results.
  const bool deferred = document->resultsSuspended;
  document->resultsSuspended = true;
  // Only code 4 allows some distance, 10 pixels turned into model units, so its model size shrinks
  // as the view is zoomed in. The other codes pass zero.
  const ZQReal tolerance = code == 4 ? geometry->PixelsToModel(kPickPixels) : ZQReal(0);
  bool fresh = false;
  std::shared_ptr<znItem> result =
      document->AddPointOnObjects(at, first, second, tolerance, &fresh);
  undo.discard = 0;
  // AddPointOnObjects can also hand back a point that was already there, so `fresh`, not the mere
  // presence of a result, decides what is reported.
  if (made) *made = fresh;
  // A point that was there keeps its label where it is.
  if (fresh && Is<znPoint>(result)) {
    s_point anchor(0, 0);
    if (result->FindAnchorPoint(anchor)) view->PlaceNewPointLabel(result, anchor);
  }
  document->resultsSuspended = deferred;
  return result;
}

std::shared_ptr<znItem> znDrawPointMode::PlacePoint(const wxPoint& device,
                                                    std::vector<std::shared_ptr<znItem>>& made) {
  bool fresh = false;
  auto point = PlacePoint(device, &fresh);
  // Only new points are listed. If a gesture starts on the user's own point and ends on empty
  // space, the list holds just the end, and undoing the gesture leaves the user's point alone.
  if (fresh && point) made.push_back(point);
  return point;
}

void znDrawPointMode::RemovePlacedPoints(const std::vector<std::shared_ptr<znItem>>& made) {
  znDoc* document = view ? view->GetDoc() : nullptr;
  if (!document || made.empty()) return;
  const auto remover = document->GetItemRemover();
  for (const auto& point : made) remover->RemoveItem(point, true);
}

// All positions are placed before anything is judged, so `madePoints` is complete when the gesture
// fails. The item is made only if every point exists and no two neighbours are the same.
std::shared_ptr<znItem> znDrawPointMode::MakeFromPlacedPoints(const wxString& name,
                                                              const std::vector<wxPoint>& positions,
                                                              const PointsToItem& make) {
  znDoc* document = view ? view->GetDoc() : nullptr;
  if (!document) return nullptr;
  znDocUndo undo(document, name);
  {
    // The inner block ends the lock before the views are updated on failure, while the undo step
    // stays open around both.
    znDocResolveConstraints lock(document);
    std::vector<std::shared_ptr<znItem>> madePoints, points;
    for (const wxPoint& at : positions) points.push_back(PlacePoint(at, madePoints));
    bool usable = true;
    for (std::size_t i = 0; i < points.size(); ++i)
      if (!points[i] || (i > 0 && points[i] == points[i - 1])) usable = false;
    if (const std::shared_ptr<znItem> item = usable ? make(points) : nullptr) {
      undo.discard = 0;
      return item;
    }
    // Reached when the points were unusable or `make` returned nothing; the new points are removed
    // while the lock still holds.
    RemovePlacedPoints(madePoints);
  }
  undo.discard = 1;
  document->UpdateAllViews();
  return nullptr;
}

void znDrawPointMode::DrawPreviewPoint(tqDC* dc, const gobject_ptr& object, int flags) {
  if (!dc || !object || !Is<gpoint>(object) || !view || !view->GetGeometry()) return;
  znItemImage* renderer = view->Renderer(znRendererKind::Point);
  if (!renderer) return;
  // A temporary item around the engine point lets the ordinary point renderer draw it; the
  // document never sees it.
  const auto preview = std::make_shared<znPoint>(object);
  if (!(flags & 1)) view->DrawIncidenceToSelected(dc, preview, snapLine);
  renderer->Draw(dc, view->GetGeometry(), preview);
}

void znDrawPointMode::DrawOverlay(tqDC* dc, znViewGeometry*) {
  DrawPreviewPoint(dc, rubberPoint, 0);
}
