// The screen services the program installs: the toolkit's message boxes, busy cursor and
// display depth.
#include "toolkit/ToolkitScreenServices.h"

#include <wx/gdicmn.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

int ToolkitScreenServices::ShowMessage(const wxString& text, const wxString& caption, long style) {
  return wxMessageBox(text, caption, style);
}

bool ToolkitScreenServices::AskYesNo(const wxString& text, const wxString& caption) {
  return wxMessageBox(text, caption, wxYES_NO | wxICON_QUESTION) == wxYES;
}

void ToolkitScreenServices::BeginBusy() {
  wxBeginBusyCursor();
}

void ToolkitScreenServices::EndBusy() {
  wxEndBusyCursor();
}

int ToolkitScreenServices::ScreenDepth() {
  return wxDisplayDepth();
}
