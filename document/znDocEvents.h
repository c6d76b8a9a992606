// The events the document queues to its first view: variables changed, the frame moved.
#pragma once

#include <wx/event.h>

#include "geometry/numeric/transform.h"

class wxDocument;

// Its integer is the engine's change code (1 values, 2 bindings); its object the document.
wxDECLARE_EVENT(QUIRELLE_EVT_DOC_VARIABLES_CHANGED, wxCommandEvent);

// What the view needs to follow a frame change: the length scale, the origin's image and the
// whole transform.
struct znDocTransformRecord {
  explicit znDocTransformRecord(const transform& t)
      : scale(t.scale()), offset(t.apply(s_point(0, 0))), whole(t) {}

  ZQReal scale;
  s_vector offset;
  transform whole;
};

// The frame-change event carries its record by value (a command event does not own a client
// object, so a record attached to one would leak).
class znDocTransformEvent : public wxCommandEvent {
 public:
  explicit znDocTransformEvent(const transform& t);
  wxEvent* Clone() const override { return new znDocTransformEvent(*this); }

  znDocTransformRecord record;
};
wxDECLARE_EVENT(QUIRELLE_EVT_DOC_TRANSFORM, znDocTransformEvent);

// Queues the event (a clone goes into the queue) to the document's first view; false when the
// document has none.
bool QueueToFirstView(wxDocument& document, const wxEvent& event);
