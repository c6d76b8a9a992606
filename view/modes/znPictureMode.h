// The picture tool: the dragged rectangle gets a picture chosen in the file dialog.
#pragma once

#include "view/modes/znModeId.h"
#include "view/modes/znResizeableBoxMode.h"

class znPictureMode : public znResizeableBoxMode {
 public:
  using znResizeableBoxMode::znResizeableBoxMode;

  void CreateBoxItem() override;
  wxString GetPrompt() override;
  int GetModeId() override { return kPictureModeId; }
  const wxCursor* GetCursor() override;

  // The file dialog's filter, all files chosen at first.
  static wxString FileFilter();
  static constexpr int kAllFilesFilter = 6;

 protected:
  bool LongDash() const override { return true; }
};
