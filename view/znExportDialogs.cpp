// The export dialogs' interface and the toolkit's file chooser behind it.
#include "view/znExportDialogs.h"

#include <wx/filedlg.h>
#include <wx/print.h>

#include "toolkit/wxPageSetupDialogDataEx.h"
#include "toolkit/wxPageSetupDialogEx.h"

namespace znExportDialogsFile {

class ToolkitExportDialogs final : public znExportDialogs {
 public:
  bool AskImageExport(wxWindow*, wxString&, int&, int&) override { return false; }
  wxString AskSaveFile(wxWindow* parent, const wxString& message,
                       const wxString& wildcard) override {
    wxFileDialog dialog(parent, message, wxString(), wxString(), wildcard,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize,
                        "filedlg");
    if (dialog.ShowModal() != wxID_OK) return wxString();
    return dialog.GetPath();
  }
  bool AskPageSetup(wxWindow* parent, wxPageSetupDialogDataEx& data) override {
    wxPageSetupDialogEx dialog(parent, &data);
    if (dialog.ShowModal() != wxID_OK) return false;
    data = dialog.GetPageSetupDialogData();
    return true;
  }
  bool Print(wxWindow* parent, wxPrintout& printout, wxPrintDialogData& data,
             bool& cancelled) override {
    wxPrinter printer(&data);
    const bool printed = printer.Print(parent, &printout, true);
    cancelled = !printed && wxPrinter::GetLastError() == wxPRINTER_CANCELLED;
    return printed;
  }
};

std::unique_ptr<znExportDialogs>& Installed() {
  static std::unique_ptr<znExportDialogs> installed;
  return installed;
}

}  // namespace znExportDialogsFile

znExportDialogs::~znExportDialogs() = default;

bool znExportDialogs::AskAppExport(wxWindow*, znDrawView*, znAppExportRequest&) {
  return false;
}

bool znExportDialogs::OffersAppExport(int) const {
  return false;
}

bool znExportDialogs::AskHtmlExport(wxWindow*, znDrawView*, znHtmlSettings&) {
  return false;
}

bool znExportDialogs::OffersHtmlExport() const {
  return false;
}

znExportDialogs& znExportDialogs::Get() {
  using namespace znExportDialogsFile;
  static ToolkitExportDialogs toolkit;
  if (Installed()) return *Installed();
  return toolkit;
}

std::unique_ptr<znExportDialogs> znExportDialogs::Install(
    std::unique_ptr<znExportDialogs> dialogs) {
  std::unique_ptr<znExportDialogs> previous = std::move(znExportDialogsFile::Installed());
  znExportDialogsFile::Installed() = std::move(dialogs);
  return previous;
}
