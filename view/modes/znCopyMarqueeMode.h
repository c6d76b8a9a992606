// The mode in which the user marks a rectangle of the canvas, by a drag or by two clicks, and
// the figure inside it is copied; the export modes build on it.
#pragma once

#include <wx/gdicmn.h>

#include "view/modes/znDrawViewMode.h"
#include "view/modes/znModeId.h"

class znCopyMarqueeMode : public znDrawViewMode {
 public:
  explicit znCopyMarqueeMode(znModeHost* owner) : znDrawViewMode(owner) {}

  void OnMouse(wxMouseEvent& event) override;
  wxString GetPrompt() override;
  void DrawOverlay(tqDC* dc, znViewGeometry* geometry) override;
  int GetModeId() override { return kRegionModeId; }
  const wxCursor* GetCursor() override;

  // The second corner at the pointer: the region, when not empty, is handled, then the mode
  // leaves the stack.
  void Finish();
  // Puts the figure inside the region on the clipboard.
  virtual void OnRegion(const wxRect& region);

  // The rectangle the two corners span, both included.
  static wxRect Spanned(const wxPoint& a, const wxPoint& b);

  // Off while the region is handled, so that the marquee is not part of the picture.
  bool showOverlay = true;
  bool dragging = false;
  bool started = false;
  wxPoint first = wxPoint(0, 0);
  wxPoint second = wxPoint(0, 0);
  wxPoint pointer = wxPoint(0, 0);
};
