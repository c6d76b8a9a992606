// The image export dialog: the picture's file, which also chooses its type, and its resolution,
// both remembered under "/ImageExport".
#pragma once

#include <array>
#include <memory>

#include <wx/dialog.h>

class wxComboBox;
class wxStaticText;

class znImageExportDialog : public wxDialog {
 public:
  static constexpr int kTypeCount = 5;
  static constexpr int kMaxDpi = 10000;

  // The save-file chooser the dialog asks through: false when cancelled, else the path and the
  // filter index chosen.
  class Chooser {
   public:
    virtual ~Chooser();
    virtual bool Choose(wxWindow* parent, const wxString& title, const wxString& filter,
                        const wxString& startPath, int& filterIndex, wxString& path) = 0;
  };

  // With the toolkit's chooser, or another.
  znImageExportDialog();
  explicit znImageExportDialog(std::unique_ptr<Chooser> chooser);
  ~znImageExportDialog() override;

  // The chooser, then the dialog: true after a confirmed file and a valid resolution.
  bool Run();
  wxString GetFileName() const { return filePath_; }
  int GetType() const { return type_; }
  // The validated resolution; -1 when the entry is none.
  int GetResolution() const;
  bool Validate() override;

  // The chooser's loop: false when cancelled.
  bool Browse();
  bool Load();
  void LoadSettings();
  void SaveSettings();

  // The extension of a type, without its dot.
  static wxString ExtensionOf(int type);
  // Digits alone, as a number; false for anything else (a sign, a blank, a point, an exponent).
  static bool WholeDecimal(const wxString& text, long& number);

  wxStaticText* typeLabel = nullptr;
  wxComboBox* resolutionBox = nullptr;
  wxStaticText* fileLabel = nullptr;

 private:
  void OnBrowse(wxCommandEvent& event);

  std::array<wxString, kTypeCount> filterLabels_;
  int type_ = 0;
  wxString filePath_;
  std::unique_ptr<Chooser> chooser_;

  wxDECLARE_EVENT_TABLE();
};
