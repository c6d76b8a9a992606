// The table tool: the dragged rectangle gets a table described in the table dialog.
#pragma once

#include "view/modes/znModeId.h"
#include "view/modes/znResizeableBoxMode.h"

class znTableMode : public znResizeableBoxMode {
 public:
  using znResizeableBoxMode::znResizeableBoxMode;

  void CreateBoxItem() override;
  wxString GetPrompt() override;
  int GetModeId() override { return kTableModeId; }
  const wxCursor* GetCursor() override;
};
