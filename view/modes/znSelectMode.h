// The select mode: the mode a view returns to; picking and the marquee come with the renderers'
// targets.
#pragma once

#include "view/modes/znDrawViewMode.h"
#include "view/modes/znModeId.h"

class znSelectMode : public znDrawViewMode {
 public:
  explicit znSelectMode(znDrawView* owner) : znDrawViewMode(owner) {}
  wxString GetPrompt() override;
  int GetModeId() override { return kSelectModeId; }
  // Unconsumed characters go on to the view's Backspace and Delete handling.
  void OnKey(wxKeyEvent& event) override;
};
