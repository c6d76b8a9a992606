// The screen services the program installs: the toolkit's message boxes, busy cursor and
// display depth.
#pragma once

#include "toolkit/ScreenServices.h"

class ToolkitScreenServices : public ScreenServices {
 public:
  int ShowMessage(const wxString& text, const wxString& caption, long style) override;
  bool AskYesNo(const wxString& text, const wxString& caption) override;
  void BeginBusy() override;
  void EndBusy() override;
  int ScreenDepth() override;
};
