// The translation tool.
#include "view/modes/znTranslationMode.h"

#include <wx/event.h>
#include <wx/intl.h>

#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "geometry/solver/gpoint.h"
#include "view/modes/znDrawVectorMode.h"
#include "view/modes/znModeHost.h"

// Gets a translation vector by a click on an existing one or by drawing a new one, then runs the
// generator on the items copied at the start. A press that PickDefiningItem can't use sets
// drawingVector, and from then on the mouse events go to the inner vector mode until its
// lastVector is filled. Both ways end in UseDefiningItem, which also leaves the tool.
znTranslationMode::znTranslationMode(znModeHost* owner)
    : znTransformMode(owner, wxGetTranslation("Add Translation")),
      vectorMode(std::make_shared<znDrawVectorMode>(owner)) {}

wxString znTranslationMode::GetPrompt() {
  return wxGetTranslation("Choose the vector of translation");
}

const wxCursor* znTranslationMode::GetCursor() {
  return vectorMode->GetCursor();
}

void znTranslationMode::DrawOverlay(tqDC* dc, znViewGeometry* geometry) {
  vectorMode->DrawOverlay(dc, geometry);
}

bool znTranslationMode::AcceptsDefiningItem(const znItemHandle& item) {
  return Is<znVector>(item.lock());
}

void znTranslationMode::OnMouse(wxMouseEvent& event) {
  if (!view || !view->GetDoc() || !view->GetGeometry()) return;
  if (drawingVector) {
    vectorMode->OnMouse(event);
    // Null until the drawing is finished; a result that is no vector puts the tool back to
    // picking.
    if (const auto made = vectorMode->lastVector) {
      if (Is<znVector>(made))
        UseDefiningItem(made);
      else
        drawingVector = false;
    }
    return;
  }
  const s_point at = TrackPointer(event, kSnapMask);
  if (!event.LeftDown() || !PickDefiningItem(event).expired()) return;
  // The vector mode has seen no motion yet: its rubber point starts at the press.
  drawingVector = true;
  vectorMode->rubberPoint = gobject_ptr(new gpoint(at));
  // The same press is passed on, so it counts as the vector's first click.
  vectorMode->OnMouse(event);
}

void znTranslationMode::UseDefiningItem(const znItemHandle& vector) {
  if (!view) return;
  view->EndCurrentMode();
  view->RunTransformGenerator(znModeHost::Transform::Translation, vector, items);
  view->PopMode();
  view->EndCurrentMode();
}
