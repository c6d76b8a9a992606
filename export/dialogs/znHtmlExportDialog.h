// The HTML page export dialog: the page's file, title, header and footer, which outputs it
// shows under which labels, and which notations it offers.
#pragma once

#include "export/dialogs/znExportDialog.h"

class znHtmlSettings;

class znHtmlExportDialog : public znExportDialog {
 public:
  znHtmlExportDialog(wxWindow* parent, znDrawView* view, znHtmlSettings* settings);

  bool Validate() override;
  int ShowModal() override;
  wxString GetDialogTitle() const override;
  wxString GetDialogName() const override { return "HtmlDialog"; }
  znOutputPGProperty* CreateOutputProperty(const wxString& name, const wxString& label, int uiType,
                                           bool shown, bool supported) override;
  void AddSettingsProperties() override;
  virtual void AddOutputFormProperties();

  // The rows before the modal loop, and what OK keeps after it; ShowModal runs both around the
  // toolkit's loop.
  void Fill();
  int Finish(int result);

  // "page" becomes "page.html"; a name with an extension, even an empty one, stays.
  static wxString PageFileName(const wxString& typed);
  // The label of a notation's check box.
  static wxString FormLabel(const wxString& form);

 private:
  znHtmlSettings* html_;
};
