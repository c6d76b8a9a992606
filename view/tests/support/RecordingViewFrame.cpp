// The recording main frame of the view tests.
#include "view/tests/support/RecordingViewFrame.h"

#include <utility>

#include <wx/notebook.h>
#include <wx/xrc/xmlres.h>

// Calls from the view are stored in public vectors or passed on to a real notebook, where pages
// are found by window and then handled by index. The status bar needs its three fields because
// SetStatusText records fields 1 and 2 before showing the text. The notebook is a child of the
// frame and is destroyed with it.
RecordingViewFrame::RecordingViewFrame()
    : wxFrame(nullptr, wxID_ANY, "View tests", wxDefaultPosition, wxSize(900, 700)) {
  CreateStatusBar(3);
  notebook = new wxNotebook(this, wxID_ANY);
}

void RecordingViewFrame::SetStatusText(const wxString& text, int field) {
  if (field == 1) prompts.push_back(text);
  if (field == 2) positions.push_back(text);
  wxFrame::SetStatusText(text, field);
}

// Turns the numeric window id back into a resource name by comparing it with the ids of the three
// known panels. Another id is still recorded, with an empty panel name.
int RecordingViewFrame::SetToolPanelModeState(int windowId, const znToolPanelState& state) {
  std::string panel;
  for (const char* name :
       {"wxID_PANEL_DRAWING_AUI", "wxID_PANEL_ANNOTATIONS_AUI", "wxID_PANEL_VARIABLES_AUI"})
    if (wxXmlResource::GetXRCID(name) == windowId) panel = name;
  panelStates.push_back({panel, state.kind, state.value});
  return 1;
}

wxWindow* RecordingViewFrame::GetNotebook() {
  return notebook;
}

bool RecordingViewFrame::AddNotebookPage(wxWindow* page, const wxString& caption, bool select,
                                         int) {
  return notebook->AddPage(page, caption, select);
}

// Gives -1 for a null page as for one the notebook does not hold, so callers need a single test.
int RecordingViewFrame::FindNotebookPage(wxWindow* page) {
  return page ? notebook->FindPage(page) : -1;
}

// Sets no image and only answers whether the index names a page; the sign is tested before the
// cast, which would make -1 a huge number.
bool RecordingViewFrame::SetNotebookPageImage(int index, int) {
  return index >= 0 && static_cast<size_t>(index) < notebook->GetPageCount();
}

// Answers true even when the page is not in the notebook, unlike SelectPageOf.
bool RecordingViewFrame::SetPageTitle(wxWindow* page, const wxString& title) {
  const int index = FindNotebookPage(page);
  if (index >= 0) notebook->SetPageText(index, title);
  return true;
}

bool RecordingViewFrame::SelectPageOf(wxWindow* page) {
  const int index = FindNotebookPage(page);
  if (index < 0) return false;
  notebook->SetSelection(index);
  return true;
}

bool RecordingViewFrame::RemovePageOf(wxWindow* page) {
  const int index = FindNotebookPage(page);
  // RemovePage takes the tab away without destroying the window, which DeletePage would do.
  if (index >= 0) notebook->RemovePage(index);
  return true;
}

void RecordingViewFrame::GetNotebookClientSize(int& width, int& height) {
  notebook->GetClientSize(&width, &height);
}

wxString RecordingViewFrame::PageTitleOf(wxWindow* page) {
  const int index = FindNotebookPage(page);
  return index < 0 ? wxString() : notebook->GetPageText(index);
}

std::vector<RecordingViewFrame::PanelState> RecordingViewFrame::TakePanelStates() {
  return std::exchange(panelStates, {});
}
