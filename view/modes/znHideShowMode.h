// The hide/show mode: hidden items are drawn faded and can be picked; a click hides a shown
// item or shows a hidden one with its hidden parents, and an item with a visibility condition
// opens the condition dialog instead.
#pragma once

#include "document/items/znItem.h"
#include "view/modes/znDrawViewMode.h"
#include "view/modes/znModeId.h"

class znHideShowMode : public znDrawViewMode {
 public:
  // Both redraw the envelopes: they are drawn faded while the mode runs.
  explicit znHideShowMode(znModeHost* owner);
  ~znHideShowMode() override;

  // The highlight of a hovered item: shown (the selection's colours) or hidden.
  static constexpr int kShownHighlightCategory = 7;
  static constexpr int kHiddenHighlightCategory = 20;

  void OnMouse(wxMouseEvent& event) override;
  wxString GetPrompt() override;
  int GetModeId() override { return kHideShowModeId; }
  const wxCursor* GetCursor() override;

  // One step for the click, whatever it changed.
  void ToggleItem(const znItemHandle& item);
};
