// The image export dialog's chooser loop, resolution check and remembered entries.
#include "export/dialogs/znImageExportDialog.h"

#include <wx/combobox.h>
#include <wx/config.h>
#include <wx/dcscreen.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "toolkit/ScreenServices.h"

namespace znImageExportDialog_cpp {

// Runs an image export's questions: a file chooser first, then a dialog with type, path and
// resolution, and remembers the answers once they pass. Run calls Load, Browse, ShowModal,
// Validate and SaveSettings in that order and stops at the first that fails or is cancelled.
// Browse and Validate share filePath_ and type_. The type is an index used for these extensions,
// the filter labels and the chooser's filters, so all three must keep one order.
const char* const kExtensions[znImageExportDialog::kTypeCount] = {"bmp", "jpg", "tif", "png",
                                                                  "xpm"};

class ToolkitChooser final : public znImageExportDialog::Chooser {
 public:
  // The index and path are changed only when the user accepts, so a cancelled chooser leaves the
  // caller's values alone.
  bool Choose(wxWindow* parent, const wxString& title, const wxString& filter,
              const wxString& startPath, int& filterIndex, wxString& path) override {
    const wxFileName start(startPath);
    wxFileDialog dialog(parent, title, start.GetPath(), start.GetFullName(), filter,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    dialog.SetFilterIndex(filterIndex);
    if (dialog.ShowModal() != wxID_OK) return false;
    path = dialog.GetPath();
    filterIndex = dialog.GetFilterIndex();
    return true;
  }
};

int ScreenDpi() {
  const int dpi = wxScreenDC().GetPPI().x;
  // A screen that reports no resolution counts as 96.
  return dpi > 0 ? dpi : 96;
}

}  // namespace znImageExportDialog_cpp

wxBEGIN_EVENT_TABLE(znImageExportDialog, wxDialog)
    EVT_BUTTON(XRCID("IMAGE_EXPORT_BROWSE"), znImageExportDialog::OnBrowse) wxEND_EVENT_TABLE()

        znImageExportDialog::Chooser::~Chooser() = default;

znImageExportDialog::znImageExportDialog()
    : znImageExportDialog(std::make_unique<znImageExportDialog_cpp::ToolkitChooser>()) {}

// The dialog owns the chooser and calls it without a check, so it must not be null.
znImageExportDialog::znImageExportDialog(std::unique_ptr<Chooser> chooser)
    : filterLabels_{_("BMP file (*.bmp)"), _("JPEG file (*.jpg)"), _("TIFF file (*.tif)"),
                    _("PNG file (*.png)"), _("XPM file (*.xpm)")},
      chooser_(std::move(chooser)) {
  wxASSERT(chooser_);
}

znImageExportDialog::~znImageExportDialog() = default;

wxString znImageExportDialog::ExtensionOf(int type) {
  return type >= 0 && type < kTypeCount ? wxString(znImageExportDialog_cpp::kExtensions[type])
                                        : wxString();
}

// Accepts digits alone: "300" passes, while "+300", " 300" and "300.0" are refused. A refused text
// leaves number unchanged.
bool znImageExportDialog::WholeDecimal(const wxString& text, long& number) {
  // More digits than any valid resolution has are refused before they could overflow.
  if (text.empty() || text.length() > 9) return false;
  for (const wxUniChar c : text)
    if (c < '0' || c > '9') return false;
  return text.ToLong(&number, 10);
}

bool znImageExportDialog::Run() {
  if (!Load()) return false;
  if (!Browse()) return false;
  Centre();
  if (ShowModal() != wxID_OK || !Validate()) return false;
  SaveSettings();
  return true;
}

bool znImageExportDialog::Load() {
  // Fills this already constructed dialog from the resource, so the controls can be looked up only
  // afterwards.
  if (!wxXmlResource::Get()->LoadDialog(this, nullptr, "IMAGE_EXPORT_DIALOG")) return false;
  typeLabel = XRCCTRL(*this, "IMAGE_EXPORT_TYPE", wxStaticText);
  resolutionBox = XRCCTRL(*this, "IMAGE_EXPORT_DPI", wxComboBox);
  fileLabel = XRCCTRL(*this, "IMAGE_EXPORT_FILENAME", wxStaticText);
  if (!typeLabel || !resolutionBox || !fileLabel) return false;
  // A long path is shortened in the middle, which keeps its start and its file name visible.
  fileLabel->SetWindowStyle(fileLabel->GetWindowStyle() | wxST_ELLIPSIZE_MIDDLE);
  LoadSettings();
  return true;
}

void znImageExportDialog::LoadSettings() {
  if (!typeLabel || !resolutionBox) return;
  type_ = 0;
  // This default is no number, so it ends in the branch below that selects the first entry.
  wxString resolution = "Use screen DPI";
  if (wxConfigBase* store = wxConfigBase::Get(false)) {
    long stored = 0;
    store->Read("/ImageExport/DPI", &resolution, resolution);
    store->Read("/ImageExport/ImageType", &stored, 0L);
    // A number no type has, from a damaged store, means the first type.
    type_ = stored >= 0 && stored < kTypeCount ? static_cast<int>(stored) : 0;
  }
  long number = 0;
  if (WholeDecimal(resolution, number))
    resolutionBox->SetValue(resolution);
  else
    resolutionBox->SetSelection(0);
}

void znImageExportDialog::SaveSettings() {
  wxConfigBase* store = wxConfigBase::Get(false);
  if (!typeLabel || !resolutionBox || !store) return;
  store->Write("/ImageExport/DPI", resolutionBox->GetValue());
  store->Write("/ImageExport/ImageType", static_cast<long>(type_));
}

// Repeats the chooser until the name and type agree or the user cancels. A name without extension
// gets the filter's, a known extension decides the type, and an unknown one is refused and asked
// for again.
bool znImageExportDialog::Browse() {
  wxString filter;
  for (int type = 0; type < kTypeCount; ++type) {
    if (type > 0) filter << "|";
    // Builds label and pattern pairs, as in "BMP file (*.bmp)|*.bmp|JPEG file (*.jpg)|*.jpg", in
    // type order so that the returned filter index is the type.
    filter << filterLabels_[type] << "|*." << ExtensionOf(type);
  }
  bool accepted = false;
  for (;;) {
    int index = type_;
    wxString chosen;
    if (!chooser_->Choose(this, _("Export Image File"), filter, filePath_, index, chosen)) break;
    if (index < 0 || index >= kTypeCount) index = 0;
    wxFileName file(chosen);
    const wxString extension = file.GetExt();
    if (chosen.empty()) {
      // Nothing to reconcile: the dialog asks for a path.
      filePath_.clear();
      type_ = index;
      accepted = true;
      break;
    }
    if (extension.empty()) {
      file.SetExt(ExtensionOf(index));
      filePath_ = file.GetFullPath();
      type_ = index;
      accepted = true;
      break;
    }
    int owner = -1;
    // The chosen filter is tried before the others, ignoring case. "photo.PNG" picked under the
    // JPEG filter matches no JPEG extension and so switches the type to PNG.
    if (extension.IsSameAs(ExtensionOf(index), false)) owner = index;
    for (int type = 0; owner < 0 && type < kTypeCount; ++type)
      if (extension.IsSameAs(ExtensionOf(type), false)) owner = type;
    if (owner >= 0) {
      filePath_ = chosen;
      type_ = owner;
      accepted = true;
      break;
    }
    ScreenServices::Get().ShowMessage(wxString::Format(_("Invalid file type (*.%s)"), extension),
                                      _("Image Export Error"), wxOK | wxICON_ERROR | wxCENTRE);
    // The next round starts from the name without the refused extension and keeps the chosen
    // filter: "photo.gif" comes back as "photo".
    file.ClearExt();
    filePath_ = file.GetFullPath();
    type_ = index;
  }
  if (accepted && typeLabel) typeLabel->SetLabel(filterLabels_[type_]);
  if (fileLabel) fileLabel->SetLabel(filePath_);
  return accepted;
}

void znImageExportDialog::OnBrowse(wxCommandEvent&) {
  Browse();
}

int znImageExportDialog::GetResolution() const {
  if (!resolutionBox) return -1;
  long number = 0;
  const wxString text = resolutionBox->GetValue();
  // A number outside 1 to kMaxDpi gives -1, which Validate reports as an error.
  if (WholeDecimal(text, number)) return number >= 1 && number <= kMaxDpi ? number : -1;
  // Only the first entry, the screen's, stands for a resolution that is no number.
  if (resolutionBox->GetSelection() == 0 || text == resolutionBox->GetString(0)) {
    const int dpi = znImageExportDialog_cpp::ScreenDpi();
    return dpi >= 1 && dpi <= kMaxDpi ? dpi : -1;
  }
  return -1;
}

// Checks the resolution first and shows at most one message, even when the path is missing too.
bool znImageExportDialog::Validate() {
  bool valid = true;
  if (GetResolution() < 0) {
    ScreenServices::Get().ShowMessage(
        wxString::Format(_("DPI must be an integer from 1 to %i\n"), kMaxDpi), _("DPI Error"),
        wxOK | wxICON_ERROR);
    if (resolutionBox) {
      resolutionBox->SetFocus();
      resolutionBox->SelectAll();
    }
    valid = false;
  }
  if (filePath_.empty()) {
    if (valid)
      ScreenServices::Get().ShowMessage(_("Please enter the full path of the output file.\n"),
                                        _("FileName Error"), wxOK | wxICON_ERROR);
    valid = false;
  } else {
    wxFileName file(filePath_);
    // The extension is set from the type, so "photo.PNG" becomes "photo.png".
    file.SetExt(ExtensionOf(type_));
    filePath_ = file.GetFullPath();
  }
  return valid;
}
