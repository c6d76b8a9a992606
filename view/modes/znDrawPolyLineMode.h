// The polygon tool: segments chained end to end, which become one polygon when the chain
// closes on its first point.
#pragma once

#include <vector>

#include "view/modes/znDrawLineMode.h"

class znDrawPolyLineMode : public znDrawLineMode {
 public:
  explicit znDrawPolyLineMode(znModeHost* owner);
  ~znDrawPolyLineMode() override;

  wxString GetPrompt() override;
  int GetModeId() override { return kDrawPolyLineModeId; }
  void OnLeftDown(wxMouseEvent& event) override;
  void OnLeftUp(wxMouseEvent& event) override;

  // A polygon over the chain's segments; false while they do not close.
  bool ClosePolygon();

  std::vector<std::shared_ptr<znItem>> segments;

 private:
  // A finished segment joins the chain; a closed chain is a polygon, else the next segment
  // starts at the pointer.
  void ChainOrClose(wxMouseEvent& event);
};
