// The reflection tool.
#include "view/modes/znReflectionMode.h"

#include <wx/event.h>
#include <wx/intl.h>

#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "view/modes/znDrawLineInfiniteMode.h"
#include "view/modes/znModeHost.h"

// Works in two phases split by drawingAxis: at first a left press either picks an existing line or
// starts a new axis, and from then on mouse events go to lineMode until it has a created line to
// mirror in. lineMode shares the owner but is driven from here.
znReflectionMode::znReflectionMode(znModeHost* owner)
    : znTransformMode(owner, wxGetTranslation("Add Reflection")),
      lineMode(std::make_shared<znDrawLineInfiniteMode>(owner)) {}

wxString znReflectionMode::GetPrompt() {
  return wxGetTranslation("Choose the axis of reflection");
}

const wxCursor* znReflectionMode::GetCursor() {
  return drawingAxis ? wxCROSS_CURSOR : wxSTANDARD_CURSOR;
}

void znReflectionMode::DrawOverlay(tqDC* dc, znViewGeometry* geometry) {
  lineMode->DrawOverlay(dc, geometry);
}

bool znReflectionMode::AcceptsDefiningItem(const znItemHandle& item) {
  return Is<znLine>(item.lock());
}

void znReflectionMode::OnMouse(wxMouseEvent& event) {
  if (!view || !view->GetDoc() || !view->GetGeometry()) return;
  if (drawingAxis) {
    lineMode->OnMouse(event);
    // An empty createdLine means the axis is unfinished, and the tool keeps waiting.
    if (lineMode->createdLine) UseDefiningItem(lineMode->createdLine);
    return;
  }
  TrackPointer(event, kSnapMask);
  if (!event.LeftDown() || !PickDefiningItem(event).expired()) return;
  // The press starts a new axis line.
  drawingAxis = true;
  view->SetCanvasCursor(GetCursor());
  // The same press is passed on, so the click that found no line also begins the axis.
  lineMode->OnMouse(event);
}

void znReflectionMode::UseDefiningItem(const znItemHandle& mirror) {
  if (!view) return;
  view->EndCurrentMode();
  // The generator runs before PopMode here, whereas the rotation tool pops first.
  view->RunTransformGenerator(znModeHost::Transform::Reflection, mirror, items);
  view->PopMode();
  view->EndCurrentMode();
}
