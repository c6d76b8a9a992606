// Export dialogs for the app roads' tests: the app dialog answers OK with the settings and the
// page the test chose, every other question is declined.
#pragma once

#include <wx/string.h>

#include "view/znAppExportRequest.h"
#include "view/znExportDialogs.h"

class AnsweringAppDialogs : public znExportDialogs {
 public:
  bool AskImageExport(wxWindow*, wxString&, int&, int&) override { return false; }
  wxString AskSaveFile(wxWindow*, const wxString&, const wxString&) override { return {}; }
  bool AskPageSetup(wxWindow*, wxPageSetupDialogDataEx&) override { return false; }
  bool Print(wxWindow*, wxPrintout&, wxPrintDialogData&, bool& cancelled) override {
    cancelled = true;
    return false;
  }
  bool AskAppExport(wxWindow*, znDrawView*, znAppExportRequest& request) override {
    request.settings = settings;
    request.outputPath = page;
    request.pagePath = page;
    return true;
  }
  bool OffersAppExport(int) const override { return true; }
  znAppletSettings settings;
  wxString page;
};
