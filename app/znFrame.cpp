// The main frame of the program: its notebook of figure pages and status fields.
#include "app/znFrame.h"

#include "toolkit/wxAuiNotebookEx.h"

znFrame::znFrame() : wxFrame(nullptr, wxID_ANY, "Quirelle", wxDefaultPosition, wxSize(1024, 768)) {
  CreateStatusBar(3);
  notebook_ = new wxAuiNotebookEx(this, wxID_ANY);
}

void znFrame::SetStatusText(const wxString& text, int field) {
  if (GetStatusBar() && field >= 0 && field < GetStatusBar()->GetFieldsCount())
    wxFrame::SetStatusText(text, field);
}

wxWindow* znFrame::GetNotebook() {
  return notebook_;
}

bool znFrame::AddNotebookPage(wxWindow* page, const wxString& caption, bool select, int image) {
  if (!notebook_) return false;
  return notebook_->AddPage(page, caption, select, notebook_->GetImageList() ? image : -1);
}

int znFrame::FindNotebookPage(wxWindow* page) {
  if (!notebook_ || !page) return -1;
  return notebook_->GetPageIndex(page);
}

bool znFrame::SetNotebookPageImage(int index, int image) {
  if (!notebook_ || index < 0 || static_cast<size_t>(index) >= notebook_->GetPageCount())
    return false;
  if (!notebook_->GetImageList()) return false;
  return notebook_->SetPageImage(index, image);
}

bool znFrame::SetPageTitle(wxWindow* page, const wxString& title) {
  if (!notebook_) return false;
  const int index = FindNotebookPage(page);
  if (index >= 0) notebook_->SetPageText(index, title);
  return true;
}

bool znFrame::SelectPageOf(wxWindow* page) {
  const int index = FindNotebookPage(page);
  if (index < 0) return false;
  notebook_->SetSelection(index);
  return true;
}

bool znFrame::RemovePageOf(wxWindow* page) {
  if (!notebook_) return false;
  const int index = FindNotebookPage(page);
  if (index >= 0) notebook_->RemovePage(index);
  return true;
}

void znFrame::GetNotebookClientSize(int& width, int& height) {
  width = 0;
  height = 0;
  if (notebook_) notebook_->GetClientSize(&width, &height);
}
