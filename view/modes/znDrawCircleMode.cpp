// The circle tool.
#include "view/modes/znDrawCircleMode.h"

#include <cmath>
#include <vector>

#include <wx/event.h>
#include <wx/intl.h>

#include "document/items/znCircle.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "geometry/numeric/s_region.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gpoint.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znItemImage.h"
#include "view/modes/znModeHost.h"

// Builds a circle in two stages: the first press turns the rubber point into the centre and starts
// a free preview circle, and a second press or the release of a drag creates the item. OnMouse
// steers the drag and keeps the preview in step, while CreateItem does the work for both endings.
// A set centre marks a pending gesture, and the mouse handlers test it to tell the stages apart.
// Cancel clears that state from either stage.
znDrawCircleMode::znDrawCircleMode(znModeHost* owner) : znDrawPointMode(owner) {}

znDrawCircleMode::~znDrawCircleMode() = default;

wxString znDrawCircleMode::GetPrompt() {
  return wxGetTranslation("Drawing Circles");
}

void znDrawCircleMode::OnUndo(wxCommandEvent& event) {
  // A pending centre is all that is undone; the figure's history stays.
  if (centre)
    Cancel();
  else
    event.Skip();
}

void znDrawCircleMode::Cancel() {
  centre = gobject_ptr();
  preview = gobject_ptr();
  dragging = false;
  if (!view) return;
  view->OnUpdate(nullptr, nullptr);
  view->ReleaseMouse(false);
}

void znDrawCircleMode::OnMouse(wxMouseEvent& event) {
  znViewGeometry* geometry = view ? view->GetGeometry() : nullptr;
  if (geometry && centre) {
    if (event.ShiftDown()) ConstrainToAxis(event, geometry->ModelToDevice(startPosition));
    if (event.LeftIsDown() && !dragging) {
      // Whole pixels, as the segment tool measures its drag.
      const wxPoint from = geometry->ModelToDevice(centre->position());
      const wxPoint by = event.GetPosition() - from;
      // An offset of (6, 0) starts a drag; (5, 3), about 5.8 pixels, does not. From then on
      // TracksMouse answers false until the flag is cleared.
      if (std::hypot(by.x, by.y) >= kDragPixels) {
        dragging = true;
        view->CaptureMouse(false);
      }
    }
  }
  znDrawPointMode::OnMouse(event);
  // This comes after the base handler so that the circle is computed from the rubber point as that
  // handler left it.
  RefreshPreview();
}

void znDrawCircleMode::RefreshPreview() {
  // The free preview is in no engine: nothing else moves it with the rubber point.
  if (auto* circle = dynamic_cast<gcircle*>(preview.Get())) circle->refresh_from_points();
}

void znDrawCircleMode::OnLeftDown(wxMouseEvent& event) {
  if (centre) {
    // The result is ignored: a second press ends the gesture even when it falls too near the
    // centre.
    CreateItem(event);
    centre = gobject_ptr();
    preview = gobject_ptr();
    if (view) view->ReleaseMouse(false);
    return;
  }
  if (!rubberPoint || !Is<gpoint>(rubberPoint) || !view || !view->GetGeometry()) return;
  const gobject_ptr next(new gpoint(s_point(0, 0)));
  // Built before the swap below, while rubberPoint is still the coming centre; next becomes the
  // point on the circle.
  preview = gobject_ptr(new gcircle(rubberPoint.Get(), next.Get()));
  centre = rubberPoint;
  rubberPoint = next;
  startPosition = view->GetGeometry()->DeviceToModel(event.GetPosition());
}

void znDrawCircleMode::OnLeftUp(wxMouseEvent& event) {
  // After a plain click the pointer is still at the centre, so CreateItem fails and the centre
  // waits for a second press.
  if (centre && CreateItem(event)) {
    centre = gobject_ptr();
    preview = gobject_ptr();
  }
  dragging = false;
  if (view) view->ReleaseMouse(false);
}

std::shared_ptr<znItem> znDrawCircleMode::AddRoundItem(const znItemHandle& middle,
                                                       const znItemHandle& on) {
  return view->GetDoc()->AddCircle(middle, on);
}

bool znDrawCircleMode::BeyondCentre(const wxMouseEvent& event) const {
  znViewGeometry* geometry = view ? view->GetGeometry() : nullptr;
  if (!geometry || !centre) return false;
  const s_region region = geometry->GetPickRegion(geometry->DeviceToModel(event.GetPosition()),
                                                  znDrawPointMode::kPickPixels);
  return !region.contains(centre->position());
}

bool znDrawCircleMode::CreateItem(wxMouseEvent& event) {
  // BeyondCentre has also checked the geometry used on the next line. An early return leaves
  // lastCircle as it was.
  if (!view || !centre || !BeyondCentre(event)) return false;
  const wxPoint middle = view->GetGeometry()->ModelToDevice(startPosition);
  lastCircle = MakeFromPlacedPoints(wxGetTranslation("Add Circle"), {middle, event.GetPosition()},
                                    [this](const auto& p) { return AddRoundItem(p[0], p[1]); });
  return lastCircle != nullptr;
}

void znDrawCircleMode::DrawOverlay(tqDC* dc, znViewGeometry* geometry) {
  if (centre && view && view->GetGeometry()) {
    // The preview is brought up to date again before drawing, so the picture does not depend on
    // OnMouse having run last.
    RefreshPreview();
    if (preview && Is<gcircle>(preview))
      if (znItemImage* renderer = view->Renderer(znRendererKind::Circle))
        renderer->Draw(dc, view->GetGeometry(), std::make_shared<znCircle>(preview));
    DrawPreviewPoint(dc, centre, 1);
  }
  znDrawPointMode::DrawOverlay(dc, geometry);
}
