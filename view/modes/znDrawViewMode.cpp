// The defaults of an interaction mode.
#include "view/modes/znDrawViewMode.h"

#include <wx/cursor.h>
#include <wx/event.h>

// Skips undo and key events, so that wxWidgets goes on to look for another handler, and falls back
// to the standard cursor.
znDrawViewMode::~znDrawViewMode() = default;

void znDrawViewMode::OnUndo(wxCommandEvent& event) {
  event.Skip();
}
void znDrawViewMode::OnKeyDown(wxKeyEvent& event) {
  event.Skip();
}
void znDrawViewMode::OnKeyUp(wxKeyEvent& event) {
  event.Skip();
}
const wxCursor* znDrawViewMode::GetCursor() {
  return wxSTANDARD_CURSOR;
}
