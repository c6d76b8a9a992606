// The Lua app export dialog: folder, name and scaling only; the page's settings stay as they
// were.
#pragma once

#include "export/dialogs/znJavaScriptGeneratorDialog.h"

class znLuaGeneratorDialog : public znJavaScriptGeneratorDialog {
 public:
  using znJavaScriptGeneratorDialog::znJavaScriptGeneratorDialog;

  wxString GetDialogTitle() const override;
  wxString GetDialogName() const override { return "LuaDialog"; }
  wxString GetFileExtension() const override { return ".lua"; }
  void AddSettingsProperties() override;
  int GetAppWidth() const override;
  int GetAppHeight() const override;

 protected:
  void StoreSettingsRows() override;
  bool UsesStyleSheet() const override { return false; }
};
