// The desktop widget export dialog: the page's settings under the widget's labels, and the
// widget's own size; its output is a bundle folder.
#pragma once

#include "export/dialogs/znJavaScriptGeneratorDialog.h"

class znWidgetGeneratorDialog : public znJavaScriptGeneratorDialog {
 public:
  using znJavaScriptGeneratorDialog::znJavaScriptGeneratorDialog;

  wxString GetDialogTitle() const override;
  wxString GetDialogName() const override { return "WidgetDialog"; }
  wxString GetFileExtension() const override { return ".wdgt"; }
  void AddSettingsProperties() override;
  wxString GetAppName() const override;
  wxString GetPageTitle() const override;
  wxString GetPageHeader() const override;
  wxString GetPageFooter() const override;
  virtual int GetWidgetWidth() const;
  virtual int GetWidgetHeight() const;

 protected:
  void StoreSettingsRows() override;
  // The bundle is a folder: a file of its name is not the output.
  bool OutputExists(const wxString& path) const override;
};
