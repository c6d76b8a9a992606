// The regular-polygon tool.
#include "view/modes/znDrawNgonMode.h"

#include <vector>

#include <wx/event.h>
#include <wx/intl.h>

#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "render/geometry/znViewGeometry.h"
#include "view/modes/znModeHost.h"

znDrawNgonMode::znDrawNgonMode(znModeHost* owner) : znDrawCircleMode(owner) {}

znDrawNgonMode::~znDrawNgonMode() = default;

wxString znDrawNgonMode::GetPrompt() {
  return wxGetTranslation("Drawing N-gons");
}

bool znDrawNgonMode::CreateItem(wxMouseEvent& event) {
  if (!view || !centre || !BeyondCentre(event)) return false;
  znDoc* document = view->GetDoc();
  if (!document) return false;
  znViewGeometry* geometry = view->GetGeometry();
  // The run's step and the value edit's nest in this one, so its name is the one stored.
  znDocUndo undo(document, wxGetTranslation("Add N-gon"));
  {
    znDocResolveConstraints lock(document);
    std::vector<std::shared_ptr<znItem>> madePoints;
    const auto middle = PlacePoint(geometry->ModelToDevice(startPosition), madePoints);
    const auto vertex = PlacePoint(event.GetPosition(), madePoints);
    lastNgon.reset();
    bool made = false;
    if (middle && vertex && middle != vertex) {
      made = view->RunNgonGenerator(middle, vertex, lastNgon);
    }
    centre = gobject_ptr();
    preview = gobject_ptr();
    if (made) {
      // Stored with the polygon also when no value edit holds the command open.
      undo.discard = 0;
    } else {
      RemovePlacedPoints(madePoints);
    }
  }
  document->UpdateAllViews();
  return false;
}
