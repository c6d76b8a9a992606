// The mode in which the user drags the rectangle that the view zooms to, or that the geometry
// is scaled to fill.
#pragma once

#include <wx/gdicmn.h>

#include "view/modes/znDrawViewMode.h"
#include "view/modes/znModeId.h"

class znZoomSelectMode : public znDrawViewMode {
 public:
  znZoomSelectMode(znModeHost* owner, bool scaleGeometry)
      : znDrawViewMode(owner), scale(scaleGeometry) {}

  // Press, drag and release: the rectangle of the two corners, then the mode ends.
  void OnMouse(wxMouseEvent& event) override;
  wxString GetPrompt() override;
  void DrawOverlay(tqDC* dc, znViewGeometry* geometry) override;
  int GetModeId() override { return kZoomSelectModeId; }
  const wxCursor* GetCursor() override;

  wxPoint first = wxPoint(0, 0);
  wxPoint second = wxPoint(0, 0);
  wxPoint pointer = wxPoint(0, 0);
  bool scale;
};
