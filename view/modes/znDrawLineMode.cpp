// The segment tool.
#include "view/modes/znDrawLineMode.h"

#include <cmath>

#include <wx/event.h>
#include <wx/intl.h>

#include "document/items/znLine.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "geometry/numeric/s_region.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gsegment.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znItemImage.h"
#include "view/modes/znModeHost.h"

// Draws a segment on top of the point tool. The base OnMouse handles snapping and calls OnLeftDown
// and OnLeftUp. The first press goes to StartSegment, which freezes the rubber point as
// `startPoint`; a second press or the release of a drag goes to CreateSegment, which places both
// points and the item as one step. A non-empty `startPoint` is the sign that a segment is pending.
// Derived tools change what is made through MakePreview, AddStraightItem and GetCommandName.
znDrawLineMode::znDrawLineMode(znModeHost* owner) : znDrawPointMode(owner) {}

znDrawLineMode::~znDrawLineMode() = default;

wxString znDrawLineMode::GetPrompt() {
  return wxGetTranslation("Drawing Segments");
}

wxString znDrawLineMode::GetCommandName() {
  return wxGetTranslation("Add Line Segment");
}

gobject_ptr znDrawLineMode::MakePreview(gobject* start, gobject* end) {
  return gobject_ptr(new gsegment(start, end));
}

// Called from within MakeFromPlacedPoints, which has already checked the view and its document;
// neither is checked again here.
std::shared_ptr<znItem> znDrawLineMode::AddStraightItem(const znItemHandle& start,
                                                        const znItemHandle& end) {
  return view->GetDoc()->AddLineSegment(start, end);
}

void znDrawLineMode::OnUndo(wxCommandEvent& event) {
  // A pending segment is all that is undone; the figure's history stays.
  if (startPoint)
    Cancel();
  else
    event.Skip();
}

// The rubber point is kept, so the pointer goes on being followed and snapped after the pending
// segment is gone.
void znDrawLineMode::Cancel() {
  preview = gobject_ptr();
  startPoint = gobject_ptr();
  dragging = false;
  if (!view) return;
  view->OnUpdate(nullptr, nullptr);
  view->ReleaseMouse(false);
}

void znDrawLineMode::OnMouse(wxMouseEvent& event) {
  znViewGeometry* geometry = view ? view->GetGeometry() : nullptr;
  if (geometry && startPoint) {
    // Changes the event before the base sees it, so the snapping, the preview and the placed end
    // all use the constrained position.
    if (event.ShiftDown()) ConstrainToAxis(event, geometry->ModelToDevice(startPosition));
    if (event.LeftIsDown() && !dragging) {
      // Measured in whole pixels: a model length truncated to pixels makes 6 pixels 5.
      const wxPoint start = geometry->ModelToDevice(startPoint->position());
      const wxPoint by = event.GetPosition() - start;
      if (std::hypot(by.x, by.y) >= kDragPixels) {
        dragging = true;
        view->CaptureMouse(false);
      }
    }
  }
  znDrawPointMode::OnMouse(event);
}

// The preview is built on the two point objects themselves. The base moves only `rubberPoint`, so
// handing the old one to `startPoint` fixes the start, while the new one drags the preview's other
// end along.
void znDrawLineMode::StartSegment(wxMouseEvent& event) {
  if (!rubberPoint || !Is<gpoint>(rubberPoint) || !view || !view->GetGeometry()) return;
  // The origin is only a placeholder: the base OnMouse moves this point to the snapped pointer
  // later in the same event.
  const gobject_ptr next(new gpoint(s_point(0, 0)));
  preview = MakePreview(rubberPoint.Get(), next.Get());
  startPoint = rubberPoint;
  rubberPoint = next;
  // Kept unsnapped because CreateSegment snaps again from this position when it places the start.
  startPosition = view->GetGeometry()->DeviceToModel(event.GetPosition());
}

void znDrawLineMode::OnLeftDown(wxMouseEvent& event) {
  if (startPoint) {
    // A second press ends the gesture whether or not a segment was made. `startPoint` is cleared
    // afterwards because CreateSegment needs it.
    CreateSegment(event);
    startPoint = gobject_ptr();
    preview = gobject_ptr();
    if (view) view->ReleaseMouse(false);
    return;
  }
  StartSegment(event);
}

void znDrawLineMode::OnLeftUp(wxMouseEvent& event) {
  // The release of a plain click leaves the start pending for the second press. So does a drag
  // that made nothing, which a later press can still finish.
  if (startPoint && dragging && CreateSegment(event)) {
    startPoint = gobject_ptr();
    preview = gobject_ptr();
  }
  dragging = false;
  if (view) view->ReleaseMouse(false);
}

bool znDrawLineMode::CreateSegment(wxMouseEvent& event) {
  if (!view || !startPoint) return false;
  znViewGeometry* geometry = view->GetGeometry();
  znDoc* document = view->GetDoc();
  if (!geometry) return false;
  const s_region region = geometry->GetPickRegion(geometry->DeviceToModel(event.GetPosition()),
                                                  znDrawPointMode::kPickPixels);
  // The end would fall on the start.
  if (region.contains(startPoint->position())) return false;
  if (!document) return false;
  // Converted back to pixels with the present geometry, so the start keeps its place in the model
  // if the view was scrolled or zoomed since the first press.
  const wxPoint start = geometry->ModelToDevice(startPosition);
  lastSegment = MakeFromPlacedPoints(GetCommandName(), {start, event.GetPosition()},
                                     [this](const auto& p) { return AddStraightItem(p[0], p[1]); });
  return lastSegment != nullptr;
}

void znDrawLineMode::DrawOverlay(tqDC* dc, znViewGeometry* geometry) {
  if (startPoint && preview && view && view->GetGeometry()) {
    // A derived tool's MakePreview may return another kind of object, which this renderer is not
    // meant for; then only the points are drawn here.
    if (Is<gsegment>(preview))
      if (znItemImage* renderer = view->Renderer(znRendererKind::LineSegment))
        renderer->Draw(dc, view->GetGeometry(), std::make_shared<znLineSegment>(preview));
    DrawPreviewPoint(dc, startPoint, 1);
  }
  znDrawPointMode::DrawOverlay(dc, geometry);
}
