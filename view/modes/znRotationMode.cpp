// The rotation tool.
#include "view/modes/znRotationMode.h"

#include <wx/event.h>
#include <wx/intl.h>

#include "document/items/znItemCast.h"
#include "document/items/znPoint.h"
#include "view/modes/znDrawPointMode.h"
#include "view/modes/znModeHost.h"

// Delegates to the protected constructor, through which a derived tool can give its own step name.
znRotationMode::znRotationMode(znModeHost* owner)
    : znRotationMode(owner, wxGetTranslation("Add Rotation")) {}

znRotationMode::znRotationMode(znModeHost* owner, const wxString& stepName)
    : znTransformMode(owner, stepName), pointMode(std::make_shared<znDrawPointMode>(owner)) {}

wxString znRotationMode::GetPrompt() {
  return wxGetTranslation("Choose the center of rotation");
}

void znRotationMode::DrawOverlay(tqDC* dc, znViewGeometry* geometry) {
  pointMode->DrawOverlay(dc, geometry);
}

bool znRotationMode::AcceptsDefiningItem(const znItemHandle& item) {
  return Is<znPoint>(item.lock());
}

// Only the left release decides the centre; other events just track the pointer and feed
// pointMode. An existing point picked at the release wins, and a new one is placed only when none
// was picked. If pointMode placed nothing, the tool stays active.
void znRotationMode::OnMouse(wxMouseEvent& event) {
  if (!view || !view->GetDoc() || !view->GetGeometry()) return;
  TrackPointer(event, GetSnapMask());
  if (!event.LeftUp()) {
    pointMode->OnMouse(event);
    return;
  }
  if (!PickDefiningItem(event).expired()) return;
  pointMode->OnMouse(event);
  if (pointMode->placedPoint) UseDefiningItem(pointMode->placedPoint);
}

void znRotationMode::UseDefiningItem(const znItemHandle& centre) {
  if (centre.expired() || !view) return;
  // Held: popping releases the tool, whose step stays open until the generator has run.
  const std::shared_ptr<znDocUndo> step = undo;
  view->EndCurrentMode();
  view->PopMode();
  RunTransformGenerator(centre);
  view->EndCurrentMode();
}

// Virtual and separate from UseDefiningItem, so a derived tool can run another generator and keep
// the order of ending, popping and holding the step.
void znRotationMode::RunTransformGenerator(const znItemHandle& centre) {
  view->RunTransformGenerator(znModeHost::Transform::Rotation, centre, items);
}
