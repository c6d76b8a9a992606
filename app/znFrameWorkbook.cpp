// The main frame's workbook commands: open, save, save as and close every open figure as one
// archive, and when each is offered.
#include <vector>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/xrc/xmlres.h>

#include "app/znFileAsker.h"
#include "app/znFrame.h"
#include "app/znWorkbookWriter.h"
#include "document/znDoc.h"
#include "toolkit/ScreenServices.h"
#include "toolkit/wxDocManagerEx.h"
#include "view/znDrawView.h"

namespace znFrameWorkbook_cpp {

// A path of the figure type shows or hides the figure template; of the workbook type, its own.
constexpr const wchar_t* kFigurePath = L"figure.vq";
constexpr const wchar_t* kWorkbookPath = L"workbook.vqw";

// The wildcard is built on each call, so its text comes from the catalogs loaded by then; a
// namespace-level constant would be translated before the application had loaded a catalog.
wxString WorkbookWildcard() {
  return _("Quirelle Workbook Files (*.vqw)|*.vqw");
}

}  // namespace znFrameWorkbook_cpp

// Save has an update handler of its own because it also needs unsaved changes, while Save As and
// Close share one that asks only for an open document. Open gets no update handler here.
void znFrame::BindWorkbookCommands() {
  Bind(wxEVT_MENU, &znFrame::OnOpenWorkbook, this, wxXmlResource::GetXRCID(L"FILE_OPEN_WORKSPACE"));
  const int save = wxXmlResource::GetXRCID(L"FILE_SAVE_WORKSPACE");
  const int saveAs = wxXmlResource::GetXRCID(L"FILE_SAVE_WORKSPACE_AS");
  const int close = wxXmlResource::GetXRCID(L"FILE_CLOSE_WORKSPACE");
  Bind(wxEVT_MENU, &znFrame::OnSaveWorkbook, this, save);
  Bind(wxEVT_UPDATE_UI, &znFrame::OnUpdateSaveWorkbook, this, save);
  Bind(wxEVT_MENU, &znFrame::OnSaveWorkbookAs, this, saveAs);
  Bind(wxEVT_UPDATE_UI, &znFrame::OnUpdateWorkbookOpen, this, saveAs);
  Bind(wxEVT_MENU, &znFrame::OnCloseWorkbook, this, close);
  Bind(wxEVT_UPDATE_UI, &znFrame::OnUpdateWorkbookOpen, this, close);
}

void znFrame::OnOpenWorkbook(wxCommandEvent&) {
  using namespace znFrameWorkbook_cpp;
  auto* manager = dynamic_cast<wxDocManagerEx*>(GetDocumentManager());
  if (!manager) return;
  // wxWidgets offers the file types of the visible templates when it asks for a file, so the
  // workbook template takes the figure template's place for the length of this one command.
  manager->HideTemplate(kFigurePath);
  manager->ShowTemplate(kWorkbookPath);
  // The empty path with no flags makes the manager ask for the file. A null result, as after a
  // cancelled choice, leaves the remembered workbook path and the modified flag as they were.
  if (wxDocument* opened = manager->CreateDocument(wxString(), 0)) {
    manager->SetWorkbookPath(opened->GetFilename());
    manager->SetWorkbookModified(false);
  }
  // Reached whether or not a document was opened. A return added above this point would leave
  // figures hidden and workbooks shown for the commands that follow.
  manager->ShowTemplate(kFigurePath);
  manager->HideTemplate(kWorkbookPath);
}

// An empty path means that the user is asked for one, which is how Save As works and how Save
// behaves for a workbook that has no path yet. False covers a cancelled choice as well as a failed
// write, and OnCloseWorkbook relies on that to keep the figures open.
bool znFrame::SaveWorkbook(wxString path) {
  auto* manager = dynamic_cast<wxDocManagerEx*>(GetDocumentManager());
  if (!manager) return false;
  if (path.empty()) {
    if (auto* view = dynamic_cast<znDrawView*>(GetCurrentView())) view->FinishPendingEdit();
    path = znFileAsker::Get().AskSaveFile(this, _("Save Workbook"),
                                          znFrameWorkbook_cpp::WorkbookWildcard());
    // A name typed as "plan" becomes "plan.vqw", while "plan.txt" and also "plan.v2" count as
    // having an extension and stay. The test for an empty path keeps a cancelled choice empty;
    // otherwise it would turn into a file called ".vqw".
    if (!path.empty() && !wxFileName(path).HasExt()) path += L".vqw";
  }
  if (path.empty()) return false;
  std::vector<znDoc*> figures;
  for (wxObject* object : manager->GetDocuments())
    if (auto* figure = dynamic_cast<znDoc*>(object)) figures.push_back(figure);
  // Every figure or none: a figure that cannot be written fails the save and leaves any
  // workbook already at the path as it was.
  wxString reason;
  if (!znWorkbookWriter::Save(path, figures, reason)) {
    const wxString name = wxTheApp ? wxTheApp->GetAppName() : wxString();
    ScreenServices::Get().ShowMessage(
        _("Sorry, could not open this file for saving.") + L"\n" + reason,
        name.empty() ? _("File error") : name, wxOK | wxICON_WARNING);
    return false;
  }
  // Only a completed write gets here, so after a failure the history, the modified flag and the
  // remembered path still describe the previous state.
  manager->AddFileToHistory(path);
  manager->SetWorkbookModified(false);
  manager->SetWorkbookPath(path);
  return true;
}

void znFrame::OnSaveWorkbook(wxCommandEvent&) {
  if (auto* manager = dynamic_cast<wxDocManagerEx*>(GetDocumentManager()))
    SaveWorkbook(manager->GetWorkbookPath());
}

void znFrame::OnSaveWorkbookAs(wxCommandEvent&) {
  SaveWorkbook(wxString());
}

void znFrame::OnCloseWorkbook(wxCommandEvent&) {
  auto* manager = dynamic_cast<wxDocManagerEx*>(GetDocumentManager());
  if (!manager) return;
  // Done before the flag is read, as in OnUpdateSaveWorkbook, so that the decision to ask rests on
  // the documents' present state.
  manager->CheckModified();
  if (manager->IsWorkbookModified()) {
    // Only the name is shown: "/a/plan.vqw" gives "plan.vqw". A workbook never saved has an empty
    // path and so an empty name, which selects the question without a name.
    const wxString file = wxFileName(manager->GetWorkbookPath()).GetFullName();
    const wxString question =
        file.empty() ? _("Do you want to save the workbook?")
                     : wxString::Format(_("Do you want to save changes to workbook %s?"), file);
    const int answer = ScreenServices::Get().ShowMessage(
        question, wxTheApp ? wxTheApp->GetAppDisplayName() : wxString(),
        wxYES_NO | wxCANCEL | wxICON_QUESTION);
    if (answer == wxCANCEL) return;
    // Yes closes only after a successful save, so cancelling the file choice also cancels the
    // close. No falls through and closes without saving.
    if (answer == wxYES && !SaveWorkbook(manager->GetWorkbookPath())) return;
  }
  // Unforced, so a document can refuse to close. The path and the flag are then kept, although
  // documents closed before the refusal stay closed.
  if (!manager->CloseDocuments(false)) return;
  manager->SetWorkbookPath(wxString());
  manager->SetWorkbookModified(false);
}

void znFrame::OnUpdateSaveWorkbook(wxUpdateUIEvent& event) {
  auto* manager = dynamic_cast<wxDocManagerEx*>(GetDocumentManager());
  if (manager) manager->CheckModified();
  event.Enable(manager && manager->IsWorkbookModified());
}

// One open document of whatever type is enough, changed or not, so an unmodified workbook can
// still be closed or saved under another name.
void znFrame::OnUpdateWorkbookOpen(wxUpdateUIEvent& event) {
  wxDocManager* manager = GetDocumentManager();
  event.Enable(manager && !manager->GetDocuments().empty());
}
