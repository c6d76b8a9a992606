// The toolkit's chooser, page setup and printer as export dialogs.
#include "view/znToolkitExportDialogs.h"

#include <wx/filedlg.h>
#include <wx/print.h>

#include "toolkit/wxPageSetupDialogDataEx.h"
#include "toolkit/wxPageSetupDialogEx.h"

// Runs the toolkit's modal dialogs for the export commands and reports a cancel through the return
// value: false, or an empty path. Image export answers as cancelled at once, leaving its arguments
// untouched.
bool znToolkitExportDialogs::AskImageExport(wxWindow*, wxString&, int&, int&) {
  return false;
}

wxString znToolkitExportDialogs::AskSaveFile(wxWindow* parent, const wxString& message,
                                             const wxString& wildcard) {
  wxFileDialog dialog(parent, message, wxString(), wxString(), wildcard,
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize,
                      "filedlg");
  if (dialog.ShowModal() != wxID_OK) return wxString();
  return dialog.GetPath();
}

bool znToolkitExportDialogs::AskPageSetup(wxWindow* parent, wxPageSetupDialogDataEx& data) {
  wxPageSetupDialogEx dialog(parent, &data);
  if (dialog.ShowModal() != wxID_OK) return false;
  // Copied back only after OK, so a cancel skips this assignment.
  data = dialog.GetPageSetupDialogData();
  return true;
}

bool znToolkitExportDialogs::Print(wxWindow* parent, wxPrintout& printout, wxPrintDialogData& data,
                                   bool& cancelled) {
  wxPrinter printer(&data);
  const bool printed = printer.Print(parent, &printout, true);
  // Print returns false for a failure as well as for a cancel; the toolkit's last error tells them
  // apart and is consulted only when nothing was printed.
  cancelled = !printed && wxPrinter::GetLastError() == wxPRINTER_CANCELLED;
  return printed;
}
