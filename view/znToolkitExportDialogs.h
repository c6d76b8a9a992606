// The toolkit's file chooser, page setup and print run behind the export dialogs' interface; the
// program's own dialogs derive from it and keep these.
#pragma once

#include "view/znExportDialogs.h"

class znToolkitExportDialogs : public znExportDialogs {
 public:
  // Cancel: the toolkit has no image export dialog.
  bool AskImageExport(wxWindow* parent, wxString& file, int& dpi, int& type) override;
  wxString AskSaveFile(wxWindow* parent, const wxString& message,
                       const wxString& wildcard) override;
  bool AskPageSetup(wxWindow* parent, wxPageSetupDialogDataEx& data) override;
  bool Print(wxWindow* parent, wxPrintout& printout, wxPrintDialogData& data,
             bool& cancelled) override;
};
