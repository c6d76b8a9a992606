// What the export and print commands ask of the user and the printer: the image export dialog,
// the save-file chooser, the page setup and the print run, behind one replaceable interface.
#pragma once

#include <memory>

#include <wx/string.h>

class wxPageSetupDialogDataEx;
class znDrawView;
class znHtmlSettings;
struct znAppExportRequest;
class wxPrintDialogData;
class wxPrintout;
class wxWindow;

class znExportDialogs {
 public:
  virtual ~znExportDialogs();

  // The image export dialog: true after OK, with the file, the resolution in dots per inch and
  // the type index (0 BMP, 1 JPEG, 2 TIFF, 3 PNG, 4 XPM).
  virtual bool AskImageExport(wxWindow* parent, wxString& file, int& dpi, int& type) = 0;
  // A save-file chooser that asks before overwriting; empty when cancelled.
  virtual wxString AskSaveFile(wxWindow* parent, const wxString& message,
                               const wxString& wildcard) = 0;
  // The page setup dialog on `data`, changed only after OK.
  virtual bool AskPageSetup(wxWindow* parent, wxPageSetupDialogDataEx& data) = 0;
  // Prints after the print dialog; false when nothing was printed, with `cancelled` telling a
  // cancel by the user from a failure.
  virtual bool Print(wxWindow* parent, wxPrintout& printout, wxPrintDialogData& data,
                     bool& cancelled) = 0;

  // The dialog of an app export over `request`'s settings: true after OK, with the settings and
  // paths filled in. Cancel until the app dialogs are installed.
  virtual bool AskAppExport(wxWindow* parent, znDrawView* view, znAppExportRequest& request);
  // Whether the dialog of an app kind (znAppExportRequest::Kind) is installed; none until the
  // app dialogs are.
  virtual bool OffersAppExport(int kind) const;
  // The page export dialog over `settings`: true after OK, with the user's settings. Cancel,
  // and not offered, until it is installed.
  virtual bool AskHtmlExport(wxWindow* parent, znDrawView* view, znHtmlSettings& settings);
  virtual bool OffersHtmlExport() const;

  // The installed dialogs; the toolkit's file chooser, page setup and printer while none is
  // installed (without an image export dialog, which then answers cancel).
  static znExportDialogs& Get();
  // Installs dialogs (or none); answers those installed before.
  static std::unique_ptr<znExportDialogs> Install(std::unique_ptr<znExportDialogs> dialogs);
};
