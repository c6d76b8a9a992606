// The animation export dialog's controls, checks and stored settings.
#include "view/znAnimationExportDialog.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/config.h>
#include <wx/dcscreen.h>
#include <wx/filename.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "document/znDoc.h"
#include "toolkit/ScreenServices.h"
#include "view/znExportDialogs.h"

namespace znAnimationExportDialogFile {

// Runs the export dialog from loading its resource to storing the accepted entries. Create finds
// the controls and fills them from the stored settings, the file chooser then replaces the stored
// name, and the entries are written back only after OK and a passed check. The controls hold the
// state: the bool getters parse and check it on each call, Validate reports what they refuse, and
// the other number getters put a default in its place.
int ScreenDpi() {
  const int dpi = wxScreenDC().GetPPI().x;
  // A reading of zero or less is replaced, so the result is always positive.
  return dpi > 0 ? dpi : 96;
}

// A whole base-10 number and nothing else.
bool WholeNumber(const wxString& text, long& out) {
  // ToLong fails on trailing text, so "300 dpi" is refused. "-5" passes here and is left to the
  // caller's range check.
  return !text.empty() && text.ToLong(&out, 10);
}

}  // namespace znAnimationExportDialogFile

bool znAnimationExportDialog::Execute() {
  if (!Create() || !AskFileName()) return false;
  // A cancelled dialog returns before the save, so the stored settings stay as they were.
  if (ShowModal() != wxID_OK || !Validate()) return false;
  SaveSettings();
  return true;
}

bool znAnimationExportDialog::Create() {
  if (!wxXmlResource::Get()->LoadDialog(this, nullptr, "ANIM_EXPORT_DIALOG")) return false;
  fileNameLabel = XRCCTRL(*this, "ANIM_EXPORT_FILENAME", wxStaticText);
  typeLabel = XRCCTRL(*this, "ANIM_EXPORT_TYPE", wxStaticText);
  dpiBox = XRCCTRL(*this, "ANIM_EXPORT_DPI", wxComboBox);
  iterationsBox = XRCCTRL(*this, "ANIM_EXPORT_NUM_ITERATIONS", wxSpinCtrl);
  fpsBox = XRCCTRL(*this, "ANIM_EXPORT_FPS", wxComboBox);
  variableChoice = XRCCTRL(*this, "ANIM_EXPORT_VAR", wxChoice);
  // LoadSettings and SaveSettings use the boxes without a null check, so a missing control has to
  // end the dialog here.
  if (!fileNameLabel || !typeLabel || !dpiBox || !iterationsBox || !fpsBox || !variableChoice)
    return false;
  fileNameLabel->SetWindowStyle(fileNameLabel->GetWindowStyle() | wxST_ELLIPSIZE_MIDDLE);
  if (document)
    for (const auto& [name, record] : document->variables.records)
      variableChoice->Append(wxString(name));
  // A document variable that is not in the list gives -1, and the first entry is then chosen; an
  // empty list gets no selection.
  const int current = document ? variableChoice->FindString(document->variables.title) : -1;
  if (variableChoice->GetCount() > 0) variableChoice->SetSelection(current >= 0 ? current : 0);
  // The browse button is optional: without it the dialog still opens.
  if (wxWindow* browse = FindWindow("ANIM_EXPORT_BROWSE"))
    browse->Bind(wxEVT_BUTTON, &znAnimationExportDialog::OnBrowse, this);
  LoadSettings();
  return true;
}

void znAnimationExportDialog::LoadSettings() {
  wxConfigBase* config = wxConfigBase::Get(false);
  wxString dpi = "Use screen DPI", fps = "10";
  long iterations = 0;
  // Read leaves its target unchanged when the key is absent, so the values set above serve as
  // defaults with or without a configuration.
  if (config) {
    config->Read("/AnimExport/FileName", &fileName);
    config->Read("/AnimExport/DPI", &dpi);
    config->Read("/AnimExport/NumIterations", &iterations);
    config->Read("/AnimExport/FPS", &fps);
  }
  long number = 0;
  // Text that is no number selects the first entry whatever its wording. A stored number is shown
  // even when out of range, and GetDpi refuses it later.
  if (znAnimationExportDialogFile::WholeNumber(dpi, number))
    dpiBox->SetValue(dpi);
  else
    dpiBox->SetSelection(0);
  iterationsBox->SetValue(static_cast<int>(iterations));
  fpsBox->SetValue(fps);
}

void znAnimationExportDialog::SaveSettings() {
  wxConfigBase* config = wxConfigBase::Get(false);
  if (!config) return;
  config->Write("/AnimExport/FileName", fileName);
  config->Write("/AnimExport/DPI", dpiBox->GetValue());
  config->Write("/AnimExport/NumIterations", static_cast<long>(iterationsBox->GetValue()));
  config->Write("/AnimExport/FPS", fpsBox->GetValue());
}

bool znAnimationExportDialog::AskFileName() {
  const wxString chosen =
      znExportDialogs::Get().AskSaveFile(this, "Export Animation File", "GIF file (*.gif)|*.gif");
  // Cancelling keeps the earlier name and labels.
  if (chosen.empty()) return false;
  fileName = chosen;
  if (fileNameLabel) fileNameLabel->SetLabel(fileName);
  if (typeLabel) typeLabel->SetLabel("Animated GIF");
  return true;
}

void znAnimationExportDialog::OnBrowse(wxCommandEvent&) {
  AskFileName();
}

bool znAnimationExportDialog::GetDpi(int& dpi) const {
  if (!dpiBox) return false;
  long number = 0;
  if (znAnimationExportDialogFile::WholeNumber(dpiBox->GetValue(), number)) {
    // A number out of range fails outright: 10001 does not fall back to the screen's resolution.
    // The output is written only on success.
    if (number < 1 || number > kMaxDpi) return false;
    dpi = static_cast<int>(number);
    return true;
  }
  // Only the screen entry stands for a resolution that is no number.
  if (dpiBox->GetSelection() != 0 && dpiBox->GetValue() != dpiBox->GetString(0)) return false;
  dpi = znAnimationExportDialogFile::ScreenDpi();
  return true;
}

bool znAnimationExportDialog::GetIterations(int& iterations) const {
  if (!iterationsBox) return false;
  const int value = iterationsBox->GetValue();
  if (value < 0 || value > kMaxIterations) return false;
  iterations = value;
  return true;
}

bool znAnimationExportDialog::GetFps(double& fps) const {
  if (!fpsBox) return false;
  double value = 0;
  // ToCDouble expects a decimal point in every locale, so "12.5" is read and "12,5" refused. The
  // negated comparison also turns away a NaN.
  if (!fpsBox->GetValue().ToCDouble(&value) || !(value > 0)) return false;
  fps = value;
  return true;
}

int znAnimationExportDialog::GetDpiOrScreen() const {
  int dpi = 0;
  return GetDpi(dpi) ? dpi : znAnimationExportDialogFile::ScreenDpi();
}

int znAnimationExportDialog::GetIterationsOrZero() const {
  int iterations = 0;
  return GetIterations(iterations) ? iterations : 0;
}

double znAnimationExportDialog::GetFpsOrDefault() const {
  double fps = 0;
  return GetFps(fps) ? fps : 10.0;
}

wxString znAnimationExportDialog::GetVariableName() const {
  return variableChoice ? variableChoice->GetStringSelection() : wxString();
}

bool znAnimationExportDialog::Validate() {
  int dpi = 0, iterations = 0;
  double fps = 0;
  // It returns false so that a check can report and leave in one statement. The entry's text is
  // selected so that typing replaces it.
  const auto fail = [](wxWindow* control, const wxString& message, const wxString& caption) {
    ScreenServices::Get().ShowMessage(message, caption, wxOK | wxICON_ERROR);
    if (control) control->SetFocus();
    if (auto* box = dynamic_cast<wxComboBox*>(control)) box->SelectAll();
    if (auto* spin = dynamic_cast<wxSpinCtrl*>(control)) spin->SetSelection(-1, -1);
    return false;
  };
  if (!GetDpi(dpi))
    return fail(dpiBox, wxString::Format("DPI must be an integer from 1 to %d\n", kMaxDpi),
                "DPI Error");
  if (!GetIterations(iterations))
    return fail(
        iterationsBox,
        wxString::Format("Number of iterations must be an integer from 0 to %d\n", kMaxIterations),
        "Iterations Error");
  if (!GetFps(fps)) return fail(fpsBox, "FPS must be a value greater than 0\n", "FPS Error");
  return true;
}
