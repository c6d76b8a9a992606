// The circle tool: a circle from a centre and a point on it, given by two clicks or one drag, as
// one step that holds the circle with its points, or nothing.
#pragma once

#include <memory>

#include "view/modes/znDrawPointMode.h"

class znDrawCircleMode : public znDrawPointMode {
 public:
  // A press that moves this far (in pixels) from the centre before its release is a drag.
  static constexpr int kDragPixels = 6;

  explicit znDrawCircleMode(znModeHost* owner);
  ~znDrawCircleMode() override;

  bool TracksMouse() override { return !dragging; }
  void OnUndo(wxCommandEvent& event) override;
  void OnMouse(wxMouseEvent& event) override;
  wxString GetPrompt() override;
  void DrawOverlay(tqDC* dc, znViewGeometry* geometry) override;
  int GetModeId() override { return kDrawCircleModeId; }
  void Cancel() override;
  void OnEnd() override { Cancel(); }
  void OnLeftDown(wxMouseEvent& event) override;
  void OnLeftUp(wxMouseEvent& event) override;

  // The item about the centre through the pointer; false when the pending centre is kept or
  // nothing was made, and then the figure is as it was before.
  virtual bool CreateItem(wxMouseEvent& event);

  bool dragging = false;
  // Where the press that placed the centre was, before snapping.
  s_point startPosition = s_point(0, 0);
  // A free circle about the centre through the rubber point.
  gobject_ptr preview;
  // Empty while no circle is pending.
  gobject_ptr centre;
  std::shared_ptr<znItem> lastCircle;

 protected:
  // What the gesture makes of its two points; a test refuses it.
  virtual std::shared_ptr<znItem> AddRoundItem(const znItemHandle& middle, const znItemHandle& on);
  void RefreshPreview();
  // Whether the pointer is far enough from the centre to finish there.
  bool BeyondCentre(const wxMouseEvent& event) const;
};
