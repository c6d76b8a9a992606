// The Java applet export dialog: folder and applet name over the base's variables and outputs.
#pragma once

#include "export/dialogs/znExportDialog.h"

class znAppletSettings;

class znJavaAppletGeneratorDialog : public znExportDialog {
 public:
  znJavaAppletGeneratorDialog(wxWindow* parent, znDrawView* view, znAppletSettings* settings,
                              const wxString& title);

  wxString GetDialogTitle() const override;
  wxString GetDialogName() const override { return "JavaDialog"; }
  void AddSettingsProperties() override;
  bool Validate() override;

  wxString GetAppletName() const;
  wxString GetOutputDirectory() const;
  // Empty while the name is no Java class name.
  wxString GetOutputFilePath() const;

 private:
  znAppletSettings* applet_;
};
