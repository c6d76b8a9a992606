// The rotation tool: the items selected when it started are rotated about a centre, an existing
// point clicked or a point placed at the click; the angle is typed at once.
#pragma once

#include <memory>

#include "view/modes/znModeId.h"
#include "view/modes/znTransformMode.h"

class znDrawPointMode;

class znRotationMode : public znTransformMode {
 public:
  explicit znRotationMode(znModeHost* owner);

  void OnMouse(wxMouseEvent& event) override;
  wxString GetPrompt() override;
  void DrawOverlay(tqDC* dc, znViewGeometry* geometry) override;
  int GetModeId() override { return kRotationModeId; }
  const wxCursor* GetCursor() override { return wxCROSS_CURSOR; }

  bool AcceptsDefiningItem(const znItemHandle& item) override;
  // The tool leaves the stack before its generator runs, so the value editor opens over the
  // select mode.
  void UseDefiningItem(const znItemHandle& centre) override;
  // Points and rotations are highlighted under the pointer.
  virtual int GetSnapMask() { return 130; }
  virtual void RunTransformGenerator(const znItemHandle& centre);

  // The centre's rubber point and placement; never on the view's stack.
  std::shared_ptr<znDrawPointMode> pointMode;

 protected:
  znRotationMode(znModeHost* owner, const wxString& stepName);
};
