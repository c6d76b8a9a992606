// The program's export dialogs over the toolkit's chooser, page setup and printer.
#pragma once

#include "view/znToolkitExportDialogs.h"

class znProgramExportDialogs : public znToolkitExportDialogs {
 public:
  bool AskImageExport(wxWindow* parent, wxString& file, int& dpi, int& type) override;
  bool AskHtmlExport(wxWindow* parent, znDrawView* view, znHtmlSettings& settings) override;
  bool OffersHtmlExport() const override { return true; }
};
