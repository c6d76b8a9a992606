// Placing a picture from a file.
#include "view/modes/znPictureMode.h"

#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/window.h>

#include "document/edit/znBoxSettings.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "view/modes/znCursorTable.h"
#include "view/modes/znModeHost.h"

namespace znPictureModeFile {

// GTK's chooser gives no path until it has been shown and has read its folder, so a path set on
// the dialog itself (as the toolkit's dialog tests do) is kept as the answer meanwhile.
class PictureFileDialog final : public wxFileDialog {
 public:
  using wxFileDialog::wxFileDialog;
  void SetPath(const wxString& path) override {
    wxFileDialog::SetPath(path);
    setPath = path;
  }
  wxString GetPath() const override {
    const wxString chosen = wxFileDialog::GetPath();
    return chosen.empty() ? setPath : chosen;
  }

 private:
  wxString setPath;
};

}  // namespace znPictureModeFile

wxString znPictureMode::FileFilter() {
  return wxGetTranslation("BMP files (*.bmp)|*.bmp|") +
         wxGetTranslation("GIF files (*.gif)|*.gif|") +
         wxGetTranslation("JPEG files (*.jpg)|*.jpg|") +
         wxGetTranslation("PCX files (*.pcx)|*.pcx|") +
         wxGetTranslation("PNG files (*.png)|*.png|") +
         wxGetTranslation("TIFF files (*.tif)|*.tif|") + wxGetTranslation("All files (*.*)|*.*");
}

void znPictureMode::CreateBoxItem() {
  znDoc* document = view ? view->GetDoc() : nullptr;
  if (!document || !view->GetGeometry()) return;
  znDocUndo undo(document, wxGetTranslation("Add Picture"));
  wxWindow* parent = view->GetCanvas() ? wxGetTopLevelParent(view->GetCanvas()) : nullptr;
  znPictureModeFile::PictureFileDialog dialog(parent, wxGetTranslation("Select Image File"),
                                              wxString(), "*.*", FileFilter(), wxFD_OPEN,
                                              wxDefaultPosition, wxDefaultSize, "filedlg");
  dialog.SetFilterIndex(kAllFilesFilter);
  if (dialog.ShowModal() == wxID_OK) {
    znPictureSettings settings;
    settings.rectangle = PageRectangle();
    // A file the picture cache refuses adds nothing; the document tells the user why.
    if (document->AddPictureFromFile(settings, dialog.GetPath())) undo.discard = 0;
  }
  document->UpdateAllViews();
}

wxString znPictureMode::GetPrompt() {
  return wxGetTranslation("Inserting Picture");
}

const wxCursor* znPictureMode::GetCursor() {
  return znCursorTable::Get()->GetCursor(znCursorTable::kPicture);
}
