// The ellipse and hyperbola tools.
#include "view/modes/znDrawCentralConicMode.h"

#include <cmath>
#include <vector>

#include <wx/event.h>
#include <wx/intl.h>

#include "document/items/znConic.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znLine.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "geometry/numeric/conic_kernels.h"
#include "geometry/numeric/s_region.h"
#include "geometry/solver/gcentral_conic.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gsegment.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znItemImage.h"
#include "view/modes/znModeHost.h"

namespace znDrawCentralConicModeFile {

// The display category whose line look the first focus's segment preview takes.
constexpr int kConstructionLineCategory = 26;
// A press this far (in pixels) from the first focus, with the button held, is a drag.
constexpr int kDragPixels = 6;

}  // namespace znDrawCentralConicModeFile

// The kind is fixed for the mode's life and is later cast to conic_type. A value other than 0 or 1
// is not refused here, but OnLeftDown then never gets past the first focus.
znDrawCentralConicMode::znDrawCentralConicMode(znModeHost* owner, int conicKind)
    : znDrawPointMode(owner), kind(conicKind) {}

znDrawCentralConicMode::~znDrawCentralConicMode() = default;

wxString znDrawCentralConicMode::GetPrompt() {
  return kind == 1 ? wxGetTranslation("Drawing Hyperbolas") : wxGetTranslation("Drawing Ellipses");
}

int znDrawCentralConicMode::GetModeId() {
  return kind == 1 ? kDrawHyperbolaModeId : kDrawEllipseModeId;
}

void znDrawCentralConicMode::OnUndo(wxCommandEvent& event) {
  // The pending foci are dropped as a whole and the event goes no further, so the document's
  // history is untouched. With nothing pending, Skip passes the command on.
  if (firstFocus)
    Cancel();
  else
    event.Skip();
}

void znDrawCentralConicMode::Cancel() {
  // The pending state goes even without a view. It is cleared first, so the view update that
  // follows finds no focus or preview left to draw.
  firstFocus = gobject_ptr();
  secondFocus = gobject_ptr();
  previewConic = gobject_ptr();
  previewSegment = gobject_ptr();
  if (!view) return;
  view->OnUpdate(nullptr, nullptr);
  view->ReleaseMouse(false);
}

void znDrawCentralConicMode::OnMouse(wxMouseEvent& event) {
  using namespace znDrawCentralConicModeFile;
  znViewGeometry* geometry = view ? view->GetGeometry() : nullptr;
  if (geometry && firstFocus && secondFocus && event.LeftIsDown()) {
    // The distance is taken from the first focus: an offset of (4, 5) is about 6.4 pixels and
    // captures the mouse, (3, 5) is about 5.8 and does not.
    const wxPoint by = event.GetPosition() - geometry->ModelToDevice(firstFocus->position());
    if (std::hypot(by.x, by.y) >= kDragPixels) view->CaptureMouse(false);
  }
  znDrawPointMode::OnMouse(event);
}

void znDrawCentralConicMode::OnLeftDown(wxMouseEvent& event) {
  // The third press finishes the gesture and drops both foci even when CreateConic makes nothing.
  // A release, by contrast, keeps them after a failure.
  if (secondFocus) {
    CreateConic(event);
    firstFocus = gobject_ptr();
    secondFocus = gobject_ptr();
    previewConic = gobject_ptr();
    previewSegment = gobject_ptr();
    if (view) view->ReleaseMouse(false);
    return;
  }
  if (!rubberPoint || !Is<gpoint>(rubberPoint) || !view || !view->GetGeometry()) return;
  // The free point made here becomes the next rubber point, and the present one stays behind as
  // the focus. The previews must be built before that swap, as they join the old rubber point to
  // the new.
  const gobject_ptr next(new gpoint(s_point(0, 0)));
  const s_point at = view->GetGeometry()->DeviceToModel(event.GetPosition());
  if (firstFocus) {
    if (kind != 0 && kind != 1) return;
    previewConic = gobject_ptr(new gcentral_conic(firstFocus.Get(), rubberPoint.Get(), next.Get(),
                                                  static_cast<conic_type>(kind)));
    secondFocus = rubberPoint;
    // Kept in model coordinates, so that CreateConic can turn it back into pixels of the view as
    // it is then.
    secondPosition = at;
    previewSegment = gobject_ptr();
  } else {
    previewSegment = gobject_ptr(new gsegment(rubberPoint.Get(), next.Get()));
    firstFocus = rubberPoint;
    firstPosition = at;
  }
  rubberPoint = next;
}

void znDrawCentralConicMode::OnLeftUp(wxMouseEvent& event) {
  // Releasing the second press close to a focus fails in CreateConic and keeps the foci, so the
  // tool waits for a third press. Releasing it away from both completes the conic as a drag.
  if (secondFocus && CreateConic(event)) {
    firstFocus = gobject_ptr();
    secondFocus = gobject_ptr();
    previewConic = gobject_ptr();
  }
  if (view) view->ReleaseMouse(false);
}

bool znDrawCentralConicMode::BeyondFoci(const wxMouseEvent& event) const {
  znViewGeometry* geometry = view ? view->GetGeometry() : nullptr;
  if (!geometry || !firstFocus || !secondFocus) return false;
  const s_region region = geometry->GetPickRegion(geometry->DeviceToModel(event.GetPosition()),
                                                  znDrawPointMode::kPickPixels);
  // A point at either focus is refused; the pick region gives the test a tolerance of kPickPixels
  // around the pointer.
  return !region.contains(firstFocus->position()) && !region.contains(secondFocus->position());
}

std::shared_ptr<znItem> znDrawCentralConicMode::AddConicItem(const znItemHandle& first,
                                                             const znItemHandle& second,
                                                             const znItemHandle& third) {
  return view->GetDoc()->AddCentralConic(first, second, third, kind);
}

bool znDrawCentralConicMode::CreateConic(wxMouseEvent& event) {
  // BeyondFoci also proves that the geometry and both foci exist, which the code below relies on.
  if (!view || !BeyondFoci(event)) return false;
  znDoc* document = view->GetDoc();
  if (!document) return false;
  znViewGeometry* geometry = view->GetGeometry();
  const wxString name = kind == 0   ? wxGetTranslation("Add Conic")
                        : kind == 1 ? wxGetTranslation("Add Hyperbola")
                                    : wxString();
  // The lambda gets the items in the order of the points: first focus, second focus, point on the
  // conic. A failure here overwrites lastConic with null, while the early returns leave it alone.
  lastConic =
      MakeFromPlacedPoints(name,
                           {geometry->ModelToDevice(firstPosition),
                            geometry->ModelToDevice(secondPosition), event.GetPosition()},
                           [this](const auto& p) { return AddConicItem(p[0], p[1], p[2]); });
  return lastConic != nullptr;
}

void znDrawCentralConicMode::DrawSegmentPreview(tqDC* dc) {
  using namespace znDrawCentralConicModeFile;
  // The caller must have checked the view and its geometry. Only the stage between the first and
  // the second focus has a segment.
  if (!previewSegment || !Is<gsegment>(previewSegment)) return;
  znItemImage* renderer = view->Renderer(znRendererKind::LineSegment);
  if (!renderer) return;
  const auto segment = std::make_shared<znLineSegment>(previewSegment);
  znDisplayProperties* look = segment->GetDisplayProperties();
  look->SetLineColour(look->GetLineColour(kConstructionLineCategory));
  look->SetLineStyle(look->GetLineStyle(kConstructionLineCategory));
  look->SetLineWidth(look->GetLineWidth(kConstructionLineCategory));
  renderer->Draw(dc, view->GetGeometry(), segment);
}

void znDrawCentralConicMode::DrawOverlay(tqDC* dc, znViewGeometry* geometry) {
  if (view && view->GetGeometry()) {
    auto* conic = dynamic_cast<gcentral_conic*>(previewConic.Get());
    if (conic && firstFocus && secondFocus && rubberPoint && Is<gpoint>(firstFocus) &&
        Is<gpoint>(secondFocus) && Is<gpoint>(rubberPoint)) {
      // The free preview is in no engine: its value follows the rubber point here.
      conic->ellipse =
          conic_from_foci_and_point(firstFocus->position(), secondFocus->position(),
                                    rubberPoint->position(), static_cast<conic_type>(kind));
      conic->set_c(gobject::c_known, true);
      if (znItemImage* renderer = view->Renderer(znRendererKind::Conic))
        renderer->Draw(dc, view->GetGeometry(), std::make_shared<znConic>(previewConic));
    }
    if (firstFocus) DrawPreviewPoint(dc, firstFocus, 1);
    if (secondFocus) DrawPreviewPoint(dc, secondFocus, 1);
    DrawSegmentPreview(dc);
  }
  // The base overlay is drawn last, and also when there is no view.
  znDrawPointMode::DrawOverlay(dc, geometry);
}
