// The export dialogs the program installs at start-up.
#include "export/dialogs/znProgramExportDialogs.h"

#include "document/znHtmlSettings.h"
#include "export/dialogs/znHtmlExportDialog.h"
#include "export/dialogs/znImageExportDialog.h"

bool znProgramExportDialogs::AskHtmlExport(wxWindow* parent, znDrawView* view,
                                           znHtmlSettings& settings) {
  // The dialog edits a copy, so Cancel and a failed check leave the caller's settings alone.
  znHtmlSettings edited = settings;
  znHtmlExportDialog dialog(parent, view, &edited);
  if (dialog.ShowModal() != wxID_OK) return false;
  settings = edited;
  return true;
}

bool znProgramExportDialogs::AskImageExport(wxWindow*, wxString& file, int& dpi, int& type) {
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
