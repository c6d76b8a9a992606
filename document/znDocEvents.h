// The events the document queues to its first view: variables changed, the frame moved.
#pragma once

#include <wx/clntdata.h>
#include <wx/event.h>

#include "geometry/numeric/transform.h"

class wxDocument;

// Its integer is the engine's change code (1 values, 2 bindings); its object the document.
wxDECLARE_EVENT(QUIRELLE_EVT_DOC_VARIABLES_CHANGED, wxCommandEvent);
// Its client object is a znDocTransformRecord; its object the document.
wxDECLARE_EVENT(QUIRELLE_EVT_DOC_TRANSFORM, wxCommandEvent);

// What the view needs to follow a frame change: the length scale, the origin's image and the
// whole transform.
class znDocTransformRecord : public wxClientData {
 public:
  explicit znDocTransformRecord(const transform& t)
      : scale(t.scale()), offset(t.apply(s_point(0, 0))), whole(t) {}

  ZQReal scale;
  s_vector offset;
  transform whole;
};

// Queues the event (a clone goes into the queue) to the document's first view; false when the
// document has none.
bool QueueToFirstView(wxDocument& document, const wxEvent& event);
