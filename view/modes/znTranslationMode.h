// The translation tool: the items selected when it started are moved along a vector, an
// existing vector clicked or a new vector drawn on the spot.
#pragma once

#include <memory>

#include "view/modes/znModeId.h"
#include "view/modes/znTransformMode.h"

class znDrawVectorMode;

class znTranslationMode : public znTransformMode {
 public:
  explicit znTranslationMode(znModeHost* owner);

  void OnMouse(wxMouseEvent& event) override;
  wxString GetPrompt() override;
  void DrawOverlay(tqDC* dc, znViewGeometry* geometry) override;
  int GetModeId() override { return kTranslationModeId; }
  const wxCursor* GetCursor() override;

  bool AcceptsDefiningItem(const znItemHandle& item) override;
  void UseDefiningItem(const znItemHandle& vector) override;

  // Vectors and translations are highlighted under the pointer.
  static constexpr int kSnapMask = 320;
  // Draws the new vector; never on the view's stack.
  std::shared_ptr<znDrawVectorMode> vectorMode;
  bool drawingVector = false;
};
