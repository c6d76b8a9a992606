// The program's export dialogs over the toolkit's chooser, page setup and printer.
#pragma once

#include <functional>
#include <memory>

#include "export/dialogs/znImageExportDialog.h"
#include "view/znToolkitExportDialogs.h"

class znProgramExportDialogs : public znToolkitExportDialogs {
 public:
  // Makes the image dialog's file chooser; the toolkit's while none is given.
  using ChooserFactory = std::function<std::unique_ptr<znImageExportDialog::Chooser>()>;

  explicit znProgramExportDialogs(ChooserFactory chooser = nullptr)
      : chooser_(std::move(chooser)) {}

  bool AskImageExport(wxWindow* parent, wxString& file, int& dpi, int& type) override;
  bool AskHtmlExport(wxWindow* parent, znDrawView* view, znHtmlSettings& settings) override;
  bool OffersHtmlExport() const override { return true; }
  bool AskAppExport(wxWindow* parent, znDrawView* view, znAppExportRequest& request) override;
  bool OffersAppExport(int) const override { return true; }

 private:
  ChooserFactory chooser_;
};
