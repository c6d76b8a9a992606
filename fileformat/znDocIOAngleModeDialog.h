// The question asked when a figure file was saved in the other angle mode, with the two settings
// that remember its answer.
#pragma once

#include <wx/string.h>

#include "fileformat/znDocAngleModeScan.h"
#include "fileformat/znDocIO.h"

class wxConfigBase;
class wxWindow;

class znDocIO::ResolveFileAngleModeDialog {
 public:
  static constexpr const char* kResource = "FILE_ANGLE_MODE_DIFFERS_DLG";
  static constexpr const char* kChangeKey =
      "ResolveFileAngleModeDialog.DefaultChangeToFileAngleMode";
  static constexpr const char* kDontAskKey = "ResolveFileAngleModeDialog.DontAskAgain";

  explicit ResolveFileAngleModeDialog(wxWindow* parent = nullptr) : parent_(parent) {}

  // Whether the dialog was shown and confirmed. Equal modes change nothing; otherwise sameMode
  // ends true only when the program now runs in the file's mode.
  bool Resolve(int fileMode, bool& sameMode);

  // "Radians", "Degrees", or "Unknown Angle Mode", translated.
  static wxString GetAngleModeName(int mode);
  // The remembered answers, read from the store once per run (tests read them again).
  static znFileAngleModeAnswers& Answers();
  static void LoadAnswers(wxConfigBase* store);

 private:
  // The user's choice, or nothing when the dialog was cancelled or could not be built.
  std::optional<znFileAngleModeChoice> Ask(int fileMode, int programMode, bool& confirmed);

  wxWindow* parent_;
};
