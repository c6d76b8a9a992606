// The parabola tool.
#include "view/modes/znDrawParabolaMode.h"

#include <cmath>
#include <vector>

#include <wx/event.h>
#include <wx/intl.h>

#include "document/items/znConic.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "geometry/numeric/s_ellipse.h"
#include "geometry/numeric/s_region.h"
#include "geometry/solver/gcentral_conic.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gpoint.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znItemImage.h"
#include "view/modes/znModeHost.h"

namespace znDrawParabolaModeFile {

// A press this far (in pixels) from the first point, with the button held, is a drag.
constexpr int kDragPixels = 6;

}  // namespace znDrawParabolaModeFile

// Draws a parabola on top of the point tool, the first point being the vertex and the pointer the
// focus. The base OnMouse snaps the pointer and calls OnLeftDown and OnLeftUp. The first press
// stores `firstPoint` and starts `previewConic`; a second press, or a release far enough away,
// runs CreateParabola, which places both points and the item as one step. A non-empty `firstPoint`
// marks a pending parabola, and Cancel, undo and a finished gesture all empty it.
znDrawParabolaMode::znDrawParabolaMode(znModeHost* owner) : znDrawPointMode(owner) {}

znDrawParabolaMode::~znDrawParabolaMode() = default;

wxString znDrawParabolaMode::GetPrompt() {
  return wxGetTranslation("Drawing Parabolas");
}

void znDrawParabolaMode::OnUndo(wxCommandEvent& event) {
  if (firstPoint)
    Cancel();
  else
    event.Skip();
}

// The pending state is emptied before the view is checked, so it is gone even without a view, and
// the update that follows no longer shows it.
void znDrawParabolaMode::Cancel() {
  firstPoint = gobject_ptr();
  previewConic = gobject_ptr();
  if (!view) return;
  view->OnUpdate(nullptr, nullptr);
  view->ReleaseMouse(false);
}

void znDrawParabolaMode::OnMouse(wxMouseEvent& event) {
  using namespace znDrawParabolaModeFile;
  znViewGeometry* geometry = view ? view->GetGeometry() : nullptr;
  // This only captures the mouse and records no drag state; whether a release ends the gesture is
  // decided in CreateParabola.
  if (geometry && firstPoint && event.LeftIsDown()) {
    const wxPoint by = event.GetPosition() - geometry->ModelToDevice(firstPoint->position());
    if (std::hypot(by.x, by.y) >= kDragPixels) view->CaptureMouse(false);
  }
  znDrawPointMode::OnMouse(event);
}

void znDrawParabolaMode::OnLeftDown(wxMouseEvent& event) {
  // A second press ends the gesture even when CreateParabola made nothing, so the next press
  // starts with a new first point.
  if (firstPoint) {
    CreateParabola(event);
    firstPoint = gobject_ptr();
    previewConic = gobject_ptr();
    if (view) view->ReleaseMouse(false);
    return;
  }
  if (!rubberPoint || !Is<gpoint>(rubberPoint) || !view || !view->GetGeometry()) return;
  const gobject_ptr next(new gpoint(s_point(0, 0)));
  previewConic = gobject_ptr(new gcentral_conic(rubberPoint.Get(), next.Get()));
  // The old rubber point stays behind as the first point, and the base moves the new one from now
  // on. The preview was built on both objects, so they must be handed over and not copied.
  firstPoint = rubberPoint;
  rubberPoint = next;
  // The raw pointer position; CreateParabola snaps it again when it places the point.
  firstPosition = view->GetGeometry()->DeviceToModel(event.GetPosition());
}

void znDrawParabolaMode::OnLeftUp(wxMouseEvent& event) {
  // Clicks and drags are told apart by CreateParabola's result. A release 2 pixels from the first
  // point falls in its pick region, returns false and leaves the point pending for a second press;
  // one 40 pixels away makes the parabola at once.
  if (firstPoint && CreateParabola(event)) {
    firstPoint = gobject_ptr();
    previewConic = gobject_ptr();
  }
  if (view) view->ReleaseMouse(false);
}

std::shared_ptr<znItem> znDrawParabolaMode::AddParabolaItem(const znItemHandle& second,
                                                            const znItemHandle& first) {
  return view->GetDoc()->AddParabola(second, first);
}

bool znDrawParabolaMode::CreateParabola(wxMouseEvent& event) {
  znViewGeometry* geometry = view ? view->GetGeometry() : nullptr;
  if (!geometry || !firstPoint) return false;
  const s_region region = geometry->GetPickRegion(geometry->DeviceToModel(event.GetPosition()),
                                                  znDrawPointMode::kPickPixels);
  // Keeps vertex and focus apart, and is also what makes the release of a plain click do nothing.
  if (region.contains(firstPoint->position())) return false;
  const wxPoint first = geometry->ModelToDevice(firstPosition);
  lastParabola =
      MakeFromPlacedPoints(wxGetTranslation("Add Parabola"), {first, event.GetPosition()},
                           [this](const auto& p) { return AddParabolaItem(p[1], p[0]); });
  return lastParabola != nullptr;
}

void znDrawParabolaMode::DrawOverlay(tqDC* dc, znViewGeometry* geometry) {
  if (firstPoint && view && view->GetGeometry()) {
    // The cast gives null for an empty preview, so that case needs no test of its own.
    auto* conic = dynamic_cast<gcentral_conic*>(previewConic.Get());
    if (conic && Is<gpoint>(firstPoint) && rubberPoint && Is<gpoint>(rubberPoint)) {
      // The free preview is in no engine: the pointer is its focus, the first point its vertex.
      conic->ellipse = s_ellipse(rubberPoint->position(), firstPoint->position());
      // No solver computes this conic, so it is marked as known by hand after its shape is set.
      // Both are repeated on each draw because the rubber point has moved in between.
      conic->set_c(gobject::c_known, true);
      if (znItemImage* renderer = view->Renderer(znRendererKind::Conic))
        renderer->Draw(dc, view->GetGeometry(), std::make_shared<znConic>(previewConic));
    }
    DrawPreviewPoint(dc, firstPoint, 1);
  }
  znDrawPointMode::DrawOverlay(dc, geometry);
}
