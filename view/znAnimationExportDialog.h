// The animation export dialog: the output file, the variable that runs, the resolution, the
// frame rate and the repetitions, from the resource "ANIM_EXPORT_DIALOG", kept between runs.
#pragma once

#include <wx/dialog.h>

class wxChoice;
class wxComboBox;
class wxSpinCtrl;
class wxStaticText;
class znDoc;

class znAnimationExportDialog : public wxDialog {
 public:
  explicit znAnimationExportDialog(znDoc* doc) : document(doc) {}

  static constexpr int kMaxDpi = 10000;
  static constexpr int kMaxIterations = 65535;

  // Create, the file chooser, the dialog, Validate and the stored settings: false at the first
  // step that fails.
  bool Execute();
  // The resource with its six controls and the document's variables; false when any is
  // missing.
  bool Create();
  void LoadSettings();
  void SaveSettings();
  // The save-file chooser; false when cancelled.
  bool AskFileName();
  // The first invalid entry is reported and takes the focus.
  bool Validate() override;

  bool GetDpi(int& dpi) const;
  bool GetIterations(int& iterations) const;
  bool GetFps(double& fps) const;
  int GetDpiOrScreen() const;
  int GetIterationsOrZero() const;
  double GetFpsOrDefault() const;
  wxString GetVariableName() const;

  znDoc* document;
  wxStaticText* fileNameLabel = nullptr;
  wxStaticText* typeLabel = nullptr;
  wxComboBox* dpiBox = nullptr;
  wxSpinCtrl* iterationsBox = nullptr;
  wxComboBox* fpsBox = nullptr;
  wxChoice* variableChoice = nullptr;
  wxString fileName;

 private:
  void OnBrowse(wxCommandEvent& event);
};
