// One undoable command.
#include "document/znDocUndo.h"

#include "document/znDoc.h"

// The constructor begins a command and the destructor ends it with discard; a null document skips
// both.
znDocUndo::znDocUndo(znDoc* doc, const wxString& name) : document(doc) {
  if (document) document->BeginCommand(name);
}

znDocUndo::~znDocUndo() {
  if (document) document->EndCommand(discard);
}

void znDocUndo::RequestRollBack() {
  if (document) document->rollBackRequested = true;
}
