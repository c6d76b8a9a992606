// The figure library the drawing view's commands reach: the browser and the save dialog.
#pragma once

#include <filesystem>
#include <set>

#include "view/znFigureLibrary.h"

class znItem;

class znFigureLibraryDialogs : public znFigureLibrary {
 public:
  // `gallery` is the gallery file; empty for the one beside the program.
  explicit znFigureLibraryDialogs(std::filesystem::path gallery = {});

  bool ShowBrowser(wxWindow* parent, znDrawView* view, const wxString& title, int service,
                   znLibraryFigure* chosen) override;
  void ResetLabelLocations(znDrawView* view) override;
  void ShowSaveDialog(wxWindow* parent, znDrawView* view) override;

 private:
  std::filesystem::path gallery;
  // The document's points as the last import found them, by identity.
  std::set<const znItem*> points;
};
