// The frame of a construction add: one step and one solve lock around it, result updates
// suspended while its nested adds run and refreshed once by the solve that ends it.
#pragma once

#include <wx/string.h>

#include "document/edit/znEditSolveLock.h"
#include "document/model/znDocUndo.h"

class znEditAddContext;

class znDocConstructionScope {
 public:
  znDocConstructionScope(znEditAddContext& context, const wxString& name);
  // The suspension as it was; when that lets results update, they are due, so that the solve
  // ending the lock brings every result up to date once.
  ~znDocConstructionScope();
  znDocConstructionScope(const znDocConstructionScope&) = delete;
  znDocConstructionScope& operator=(const znDocConstructionScope&) = delete;

  // The construction made something: its step is stored.
  void Keep() { undo_.discard = 0; }
  bool Kept() const { return undo_.discard == 0; }

 private:
  znEditAddContext& context_;
  znDocUndo undo_;
  znEditSolveLock lock_;
  bool saved_;
};
