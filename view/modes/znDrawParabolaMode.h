// The parabola tool: a parabola from its vertex and focus, given by two clicks or one drag, as one
// step that holds the parabola with its points, or nothing.
#pragma once

#include <memory>

#include "view/modes/znDrawPointMode.h"

class znDrawParabolaMode : public znDrawPointMode {
 public:
  explicit znDrawParabolaMode(znModeHost* owner);
  ~znDrawParabolaMode() override;

  bool TracksMouse() override { return true; }
  void OnUndo(wxCommandEvent& event) override;
  void OnMouse(wxMouseEvent& event) override;
  wxString GetPrompt() override;
  void DrawOverlay(tqDC* dc, znViewGeometry* geometry) override;
  int GetModeId() override { return kDrawParabolaModeId; }
  void Cancel() override;
  void OnEnd() override { Cancel(); }
  void OnLeftDown(wxMouseEvent& event) override;
  void OnLeftUp(wxMouseEvent& event) override;

  // The parabola from the first point to the pointer; false when the first point is kept or
  // nothing was made, and then the figure is as it was before.
  bool CreateParabola(wxMouseEvent& event);

  s_point firstPosition = s_point(0, 0);
  // From the first point to the rubber point.
  gobject_ptr previewConic;
  // Empty while nothing is pending.
  gobject_ptr firstPoint;
  std::shared_ptr<znItem> lastParabola;

 protected:
  // What the gesture makes of the pointer's point and the first one; a test refuses it.
  virtual std::shared_ptr<znItem> AddParabolaItem(const znItemHandle& second,
                                                  const znItemHandle& first);
};
