// What the figure library commands ask of the library layer: its browser and its save dialog,
// behind one interface that the layer installs at start-up.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

class wxWindow;
class znDrawView;

// The figure the user chose in the browser: its fragment in the clipboard's figure format, and
// its name.
struct znLibraryFigure {
  std::vector<std::uint8_t> fragment;
  wxString name;
};

class znFigureLibrary {
 public:
  virtual ~znFigureLibrary();

  // The browser for `view`, under `title` when one is given, over service 0 (the library) or 1
  // (the second service). True when the user chose a figure, filled into `chosen`; without
  // `chosen` the browser only shows.
  virtual bool ShowBrowser(wxWindow* parent, znDrawView* view, const wxString& title, int service,
                           znLibraryFigure* chosen) = 0;
  // After an import: the labels of the view's figure placed as the browser's choice says.
  virtual void ResetLabelLocations(znDrawView* view) = 0;
  // The dialog that saves the view's figure to the library.
  virtual void ShowSaveDialog(wxWindow* parent, znDrawView* view) = 0;
  // Whether the library has that dialog: the save commands stay disabled without it.
  virtual bool CanSave() const { return true; }

  // The installed library; null until one is installed.
  static znFigureLibrary* Get();
  // Installs a library (or none); answers the one installed before.
  static std::unique_ptr<znFigureLibrary> Install(std::unique_ptr<znFigureLibrary> library);
};
