// The document's view events.
#include "document/znDocEvents.h"

#include <wx/docview.h>

// Defines the document's two event types and queues events to its first view, which handles them
// later, not during the call.
wxDEFINE_EVENT(QUIRELLE_EVT_DOC_VARIABLES_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(QUIRELLE_EVT_DOC_TRANSFORM, znDocTransformEvent);

znDocTransformEvent::znDocTransformEvent(const transform& t)
    : wxCommandEvent(QUIRELLE_EVT_DOC_TRANSFORM, -1), record(t) {}

bool QueueToFirstView(wxDocument& document, const wxEvent& event) {
  wxView* view = document.GetFirstView();
  if (!view) return false;
  view->AddPendingEvent(event);
  return true;
}
