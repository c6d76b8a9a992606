// The figure library the drawing view's commands reach: the browser and the save dialog.
#include "services/znFigureLibraryDialogs.h"

#include <utility>

#include "services/znLoadFigureFromDBDialog.h"
#include "services/znSaveFigureToDBDialog.h"

znFigureLibraryDialogs::znFigureLibraryDialogs(std::filesystem::path file)
    : gallery(std::move(file)) {}

bool znFigureLibraryDialogs::ShowBrowser(wxWindow* parent, znDrawView* view, const wxString& title,
                                         int service, znLibraryFigure* chosen) {
  // A snapshot is good for the import that took it only.
  points.clear();
  const bool remote = service == 1;
  znLoadFigureFromDBDialog dialog(parent, view, false, remote && !view, gallery);
  if (remote) dialog.SetTessalyMode();
  if (!title.empty()) dialog.SetTitle(title);
  if (!dialog.ShowBrowser() || !chosen || dialog.GetImportedFragment().empty()) return false;
  chosen->fragment = dialog.GetImportedFragment();
  chosen->name = dialog.GetImportedFileName();
  points = dialog.GetPointSet();
  return true;
}

void znFigureLibraryDialogs::ResetLabelLocations(znDrawView* view) {
  znLoadFigureFromDBDialog::PlaceNewLabels(view, points);
  points.clear();
}

void znFigureLibraryDialogs::ShowSaveDialog(wxWindow* parent, znDrawView* view) {
  if (!view) return;
  znSaveFigureToDBDialog dialog(parent, view, gallery);
  dialog.Run();
}
