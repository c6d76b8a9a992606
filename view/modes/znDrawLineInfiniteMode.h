// The infinite-line tool: a line through two pointer positions, by two clicks or one drag,
// incident with the points it was drawn through. It places no points and snaps only to points.
#pragma once

#include <memory>

#include <wx/gdicmn.h>

#include "document/items/znItem.h"
#include "view/modes/znDrawViewMode.h"
#include "view/modes/znModeId.h"

class s_line;

class znDrawLineInfiniteMode : public znDrawViewMode {
 public:
  // Idle, pressed (a click or a drag?), dragging, clicked once (waiting for the second press).
  enum State : int { kIdle = 0, kPressed = 1, kDragging = 2, kClicked = 3 };
  static constexpr int kDragPixels = 6;
  static constexpr int kPickPixels = 10;

  explicit znDrawLineInfiniteMode(znModeHost* owner);
  ~znDrawLineInfiniteMode() override;

  bool TracksMouse() override { return state != kDragging; }
  void OnUndo(wxCommandEvent& event) override;
  void OnMouse(wxMouseEvent& event) override;
  wxString GetPrompt() override;
  void DrawOverlay(tqDC* dc, znViewGeometry* geometry) override;
  int GetModeId() override { return kDrawLineInfiniteModeId; }
  const wxCursor* GetCursor() override;
  void Cancel() override;
  void OnEnd() override { Cancel(); }

  // The line through the anchor and the point; where they coincide, the vertical line through
  // the anchor. False while idle.
  bool ComputeLine(const s_point& point, s_line& line) const;
  bool CreateLine(const s_point& point);

  std::shared_ptr<znItem> hoveredPoint;
  std::shared_ptr<znItem> firstPoint;
  std::shared_ptr<znItem> createdLine;
  s_point anchor = s_point(0, 0);
  gobject_ptr preview;
  int state = kIdle;
};
