// The export dialogs the program installs at start-up.
#include "export/dialogs/znProgramExportDialogs.h"

#include "document/znHtmlSettings.h"
#include "export/dialogs/znHtmlExportDialog.h"
#include "export/dialogs/znImageExportDialog.h"
#include "export/dialogs/znJavaAppletGeneratorDialog.h"
#include "export/dialogs/znLuaGeneratorDialog.h"
#include "export/dialogs/znMathematicaAppletGeneratorDialog.h"
#include "export/dialogs/znWidgetGeneratorDialog.h"
#include "view/znAppExportRequest.h"

namespace znProgramExportDialogs_cpp {

// The dialog of the JavaScript family on `edited`; false after Cancel.
template <class Dialog>
bool AskPage(wxWindow* parent, znDrawView* view, znAppExportRequest& request,
             znAppletSettings& edited) {
  // The dialog gets a pointer to the caller's copy, so its changes land in `edited`; only the two
  // paths are written to the request here, and only after OK.
  Dialog dialog(parent, view, &edited, request.title);
  // The request names the dialog and extension it expects, and both must fit the class chosen from
  // its kind: a kLua request has to carry "LuaDialog" and ".lua". wxASSERT checks this in debug
  // builds only.
  wxASSERT(dialog.GetDialogName() == request.dialogName);
  wxASSERT(dialog.GetFileExtension() == request.extension);
  if (dialog.ShowModal() != wxID_OK) return false;
  request.outputPath = dialog.GetOutputFilePath();
  request.pagePath = dialog.GetPageFilePath();
  return true;
}

}  // namespace znProgramExportDialogs_cpp

bool znProgramExportDialogs::AskAppExport(wxWindow* parent, znDrawView* view,
                                          znAppExportRequest& request) {
  using namespace znProgramExportDialogs_cpp;
  // The dialog edits a copy, so Cancel leaves the request's settings alone.
  znAppletSettings edited = request.settings;
  // Stays false for a kind without a case below, so such a request is answered like a Cancel.
  bool accepted = false;
  switch (request.kind) {
    case znAppExportRequest::kJavaScript:
      accepted = AskPage<znJavaScriptGeneratorDialog>(parent, view, request, edited);
      break;
    case znAppExportRequest::kLua:
      accepted = AskPage<znLuaGeneratorDialog>(parent, view, request, edited);
      break;
    case znAppExportRequest::kWidget:
      accepted = AskPage<znWidgetGeneratorDialog>(parent, view, request, edited);
      break;
    // Takes only the output path from the dialog; pagePath keeps whatever the request held.
    case znAppExportRequest::kJava: {
      znJavaAppletGeneratorDialog dialog(parent, view, &edited, request.title);
      wxASSERT(dialog.GetDialogName() == request.dialogName);
      accepted = dialog.ShowModal() == wxID_OK;
      if (accepted) request.outputPath = dialog.GetOutputFilePath();
      break;
    }
    // Neither path is set here, and request.title is not passed on, since this dialog brings its
    // own title. After OK only the settings change.
    case znAppExportRequest::kMathematica: {
      znMathematicaAppletGeneratorDialog dialog(parent, view, &edited);
      accepted = dialog.ShowModal() == wxID_OK;
      break;
    }
  }
  // The one place where the copy goes back, shared by all the cases, so a new kind only has to
  // edit `edited` and set `accepted`.
  if (accepted) request.settings = edited;
  return accepted;
}

bool znProgramExportDialogs::AskHtmlExport(wxWindow* parent, znDrawView* view,
                                           znHtmlSettings& settings) {
  // The dialog edits a copy, so Cancel and a failed check leave the caller's settings alone.
  znHtmlSettings edited = settings;
  znHtmlExportDialog dialog(parent, view, &edited);
  if (dialog.ShowModal() != wxID_OK) return false;
  settings = edited;
  return true;
}

// The three results are written only once Run has succeeded; on false the caller's file,
// resolution and type are as they were.
bool znProgramExportDialogs::AskImageExport(wxWindow*, wxString& file, int& dpi, int& type) {
  // An empty std::function tests as false, and calling it would throw, hence the choice between
  // the two constructors. The factory is called anew for each dialog, which then gets a chooser of
  // its own.
  std::unique_ptr<znImageExportDialog> made =
      chooser_ ? std::make_unique<znImageExportDialog>(chooser_())
               : std::make_unique<znImageExportDialog>();
  znImageExportDialog& dialog = *made;
  if (!dialog.Run()) return false;
  file = dialog.GetFileName();
  dpi = dialog.GetResolution();
  type = dialog.GetType();
  return true;
}
