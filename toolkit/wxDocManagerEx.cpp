// The program's document manager: a new figure's drawing view is activated and shown at once,
// templates can be hidden from the file dialogs, and a flag tells the main window that the open
// workbook needs saving.
#include "toolkit/wxDocManagerEx.h"

#include "toolkit/DrawingPageView.h"

DrawingPageView::~DrawingPageView() = default;

wxIMPLEMENT_DYNAMIC_CLASS(wxDocManagerEx, wxDocManager);

wxDocManagerEx::wxDocManagerEx(long flags, bool initialize) : wxDocManager(flags, initialize) {
  // Bound handlers run before the base class's own table entries for these commands.
  Bind(wxEVT_MENU, &wxDocManagerEx::OnOpen, this, wxID_OPEN);
  Bind(wxEVT_MENU, &wxDocManagerEx::OnSave, this, wxID_SAVE);
  Bind(wxEVT_MENU, &wxDocManagerEx::OnSaveAs, this, wxID_SAVEAS);
}

wxDocument* wxDocManagerEx::CreateDocument(const wxString& path, long flags) {
  lastCreated_ = wxDocManager::CreateDocument(path, flags);
  wxDocument* document = lastCreated_;
  if (!document) return nullptr;
  wxView* first = document->GetFirstView();
  if (auto* page = dynamic_cast<DrawingPageView*>(first)) {
    first->Activate(true);
    ActivateView(first, true);
    page->ShowPage();
    document->UpdateAllViews();
  }
  return document;
}

bool wxDocManagerEx::SetTemplateFlags(const wxString& path, long flags) {
  wxDocTemplate* found = FindTemplateForPath(path);
  if (!found) return false;
  found->SetFlags(flags);
  return true;
}

bool wxDocManagerEx::HideTemplate(const wxString& path) {
  return SetTemplateFlags(path, wxTEMPLATE_INVISIBLE);
}

bool wxDocManagerEx::ShowTemplate(const wxString& path) {
  return SetTemplateFlags(path, wxTEMPLATE_VISIBLE);
}

void wxDocManagerEx::CheckModified() {
  const wxList& documents = GetDocuments();
  if (documents.empty()) {
    workbookModified_ = false;
    return;
  }
  for (auto node = documents.GetFirst(); node; node = node->GetNext()) {
    const auto* document = static_cast<const wxDocument*>(node->GetData());
    if (document && document->IsModified()) workbookModified_ = true;
  }
}

void wxDocManagerEx::OnOpen(wxCommandEvent&) {
  CheckModified();
  if (!CreateDocument(wxString(), 0)) OnOpenFileFailure();
}

void wxDocManagerEx::OnSave(wxCommandEvent& event) {
  CheckModified();
  event.Skip();
}

void wxDocManagerEx::OnSaveAs(wxCommandEvent&) {
  CheckModified();
  wxDocument* document = GetCurrentDocument();
  if (!document) return;
  const wxString before = document->GetFilename();
  if (wxDocTemplate* matching = FindTemplateForPath(before)) {
    document->SetDocumentTemplate(matching);
  }
  document->SaveAs();
  if (document->GetFilename() != before) workbookModified_ = true;
}
