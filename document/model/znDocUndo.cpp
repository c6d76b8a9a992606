// One undoable command.
#include "document/model/znDocUndo.h"

#include "document/model/znModelDocument.h"

// Brackets one command: the constructor begins it on the document and the destructor ends it with
// the final discard flag.
znDocUndo::znDocUndo(znModelDocument* doc, const wxString& name) : document(doc) {
  if (document) document->BeginCommand(name);
}

znDocUndo::~znDocUndo() {
  if (document) document->EndCommand(discard);
}

void znDocUndo::RequestRollBack() {
  if (document) document->RequestRollBack();
}
