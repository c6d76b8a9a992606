// The reflection tool: the items selected when it started are mirrored in a line, an existing
// line, segment, vector or axis clicked, or a new line drawn on the spot.
#pragma once

#include <memory>

#include "view/modes/znModeId.h"
#include "view/modes/znTransformMode.h"

class znDrawLineInfiniteMode;

class znReflectionMode : public znTransformMode {
 public:
  explicit znReflectionMode(znModeHost* owner);

  void OnMouse(wxMouseEvent& event) override;
  wxString GetPrompt() override;
  void DrawOverlay(tqDC* dc, znViewGeometry* geometry) override;
  int GetModeId() override { return kReflectionModeId; }
  const wxCursor* GetCursor() override;

  bool AcceptsDefiningItem(const znItemHandle& item) override;
  void UseDefiningItem(const znItemHandle& mirror) override;

  // Lines, segments, vectors and reflections are highlighted under the pointer.
  static constexpr int kSnapMask = 1100;
  // Draws the new axis; never on the view's stack.
  std::shared_ptr<znDrawLineInfiniteMode> lineMode;
  bool drawingAxis = false;
};
