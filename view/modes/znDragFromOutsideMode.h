// The mode that swallows the mouse while a left drag that began outside the canvas goes on.
#pragma once

#include "view/modes/znDrawViewMode.h"
#include "view/modes/znModeId.h"

class znDragFromOutsideMode : public znDrawViewMode {
 public:
  explicit znDragFromOutsideMode(znModeHost* owner) : znDrawViewMode(owner) {}
  // The first event without the left button pops the mode.
  void OnMouse(wxMouseEvent& event) override;
  int GetModeId() override { return kDragFromOutsideModeId; }
};
