// The plot tool: the dragged rectangle gets a plot described in the plot dialog.
#pragma once

#include "view/modes/znModeId.h"
#include "view/modes/znResizeableBoxMode.h"

class znPlotMode : public znResizeableBoxMode {
 public:
  using znResizeableBoxMode::znResizeableBoxMode;

  void CreateBoxItem() override;
  wxString GetPrompt() override;
  int GetModeId() override { return kPlotModeId; }
  const wxCursor* GetCursor() override;
};
