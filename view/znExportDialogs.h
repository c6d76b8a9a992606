// The dialogs the export commands ask before they lay their region mode over the view: the
// image export dialog and the save-file chooser, behind one replaceable interface.
#pragma once

#include <memory>

#include <wx/string.h>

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

  // The installed dialogs; the toolkit's file chooser while none is installed (without an
  // image export dialog, which then answers cancel).
  static znExportDialogs& Get();
  // Installs dialogs (or none); answers those installed before.
  static std::unique_ptr<znExportDialogs> Install(std::unique_ptr<znExportDialogs> dialogs);
};
