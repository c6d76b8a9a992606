// The history of a document's snapshots: undo applies the snapshot before the current one, redo
// the one after it.
#include "fileformat/znDocXmlCommandProcessor.h"

wxCommand* znDocXmlCommandProcessor::GetPreviousCommand() const {
  if (m_commands.IsEmpty() || !m_currentCommand) return nullptr;
  wxList::compatibility_iterator previous = m_currentCommand->GetPrevious();
  return previous ? static_cast<wxCommand*>(previous->GetData()) : nullptr;
}

bool znDocXmlCommandProcessor::CanUndo() const {
  const wxCommand* previous = GetPreviousCommand();
  return previous && previous->CanUndo();
}

bool znDocXmlCommandProcessor::Undo() {
  wxCommand* previous = GetPreviousCommand();
  if (!previous || !previous->CanUndo()) return false;
  if (!DoCommand(*previous)) return false;
  m_currentCommand = m_currentCommand->GetPrevious();
  SetMenuStrings();
  return true;
}
