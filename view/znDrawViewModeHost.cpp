// The view's answers to its modes that reach the main frame.
#include <wx/html/helpctrl.h>
#include <wx/xrc/xmlres.h>

#include "view/znDrawView.h"
#include "view/znViewFrame.h"

// Passes what a mode asks of its surroundings on to the main frame or the help controller, looked
// up anew on each call, and quietly does nothing, or gives null, when there is none.
void znDrawView::SetFrameInputState(int state) {
  if (znViewFrame* frame = GetMainFrame()) frame->SetInputState(state);
}

void znDrawView::SetVariablesPanelState(int kind) {
  znViewFrame* frame = GetMainFrame();
  if (!frame) return;
  znToolPanelState state;
  state.kind = kind;
  state.document = GetDocument();
  frame->SetToolPanelModeState(wxXmlResource::GetXRCID("wxID_PANEL_VARIABLES_AUI"), state);
}

wxWindow* znDrawView::GetFrameWindow() const {
  znViewFrame* frame = GetMainFrame();
  // The cast also gives null for a frame object that is not a wxWindow.
  return frame ? dynamic_cast<wxWindow*>(frame) : nullptr;
}

void znDrawView::DisplayHelp(const wxString& helpPage) {
  if (wxHtmlHelpController* help = GetHelpController()) help->Display(helpPage);
}
