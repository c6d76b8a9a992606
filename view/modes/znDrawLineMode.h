// The segment tool: a segment between two placed points, drawn by two clicks or one drag, as
// one step that holds the segment with its points, or nothing.
#pragma once

#include <memory>
#include <vector>

#include "view/modes/znDrawPointMode.h"

class znDrawLineMode : public znDrawPointMode {
 public:
  // A press that moves this far (in pixels) before its release is a drag.
  static constexpr int kDragPixels = 6;

  explicit znDrawLineMode(znModeHost* owner);
  ~znDrawLineMode() override;

  bool TracksMouse() override { return !dragging; }
  void OnUndo(wxCommandEvent& event) override;
  void OnMouse(wxMouseEvent& event) override;
  wxString GetPrompt() override;
  void DrawOverlay(tqDC* dc, znViewGeometry* geometry) override;
  int GetModeId() override { return kDrawLineModeId; }
  void Cancel() override;
  void OnEnd() override { Cancel(); }
  void OnLeftDown(wxMouseEvent& event) override;
  void OnLeftUp(wxMouseEvent& event) override;

  // The item from the start point to the pointer; false when none was made, and then the
  // figure is as it was before.
  bool CreateSegment(wxMouseEvent& event);

  bool dragging = false;
  // Where the press that placed the start point was, before snapping.
  s_point startPosition = s_point(0, 0);
  gobject_ptr preview;
  // Empty while no segment is pending.
  gobject_ptr startPoint;
  std::shared_ptr<znItem> lastSegment;

 protected:
  // What the two clicks make; the vector tool makes vectors.
  virtual gobject_ptr MakePreview(gobject* start, gobject* end);
  virtual std::shared_ptr<znItem> AddStraightItem(const znItemHandle& start,
                                                  const znItemHandle& end);
  virtual wxString GetCommandName();
  // The start press: a preview from the rubber point to a fresh one that follows the pointer.
  void StartSegment(wxMouseEvent& event);
};
