// The regular-polygon tool: the circle tool's gestures give the centre and a vertex, and the
// polygon is made with five sides whose count the user edits at once.
#pragma once

#include "view/modes/znDrawCircleMode.h"

class znDrawNgonMode : public znDrawCircleMode {
 public:
  explicit znDrawNgonMode(znModeHost* owner);
  ~znDrawNgonMode() override;

  wxString GetPrompt() override;
  int GetModeId() override { return kDrawNgonModeId; }

  // Always false: the mode forgets its centre itself, made or not.
  bool CreateItem(wxMouseEvent& event) override;

  std::shared_ptr<znItem> lastNgon;
};
