// The history of a document's snapshots: undo applies the snapshot before the current one, redo
// the one after it.
#pragma once

#include <wx/cmdproc.h>

class znDocXmlCommand;

class znDocXmlCommandProcessor : public wxCommandProcessor {
 public:
  // No limit on the number of steps.
  znDocXmlCommandProcessor() : wxCommandProcessor(-1) {}

  // A failed restore leaves the current step where it is.
  bool Undo() override;
  bool CanUndo() const override;
  // The snapshot before the current one; null when there is none.
  wxCommand* GetPreviousCommand() const;
};
