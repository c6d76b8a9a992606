// One undoable command: only the outermost open scope stores a step, named after its command.
#pragma once

#include <cstdint>

#include <wx/string.h>

class znModelDocument;

class znDocUndo {
 public:
  znDocUndo(znModelDocument* document, const wxString& name = wxString());
  ~znDocUndo();
  znDocUndo(const znDocUndo&) = delete;
  znDocUndo& operator=(const znDocUndo&) = delete;

  // The outermost end re-applies the current snapshot instead of storing a step.
  void RequestRollBack();

  znModelDocument* document;
  // Cleared by the command once it has changed the document.
  std::int32_t discard = 1;
};
