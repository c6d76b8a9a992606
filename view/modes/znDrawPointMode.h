// The point tool and the base of every drawing mode: a rubber point that follows the pointer
// and snaps to points, curves and crossings, and the placement of a point under the pointer.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <wx/gdicmn.h>

#include "document/items/znItem.h"
#include "geometry/numeric/s_line.h"
#include "view/modes/znDrawViewMode.h"
#include "view/modes/znModeId.h"

// Shift held: the event's pointer runs horizontally or vertically from the anchor, along the
// axis it is farther along.
void ConstrainToAxis(wxMouseEvent& event, const wxPoint& anchor);

class znDrawPointMode : public znDrawViewMode {
 public:
  // The pixels around the pointer that snapping and placement look at.
  static constexpr int kPickPixels = 10;

  explicit znDrawPointMode(znModeHost* owner);
  ~znDrawPointMode() override;

  bool TracksMouse() override { return true; }
  void OnMouse(wxMouseEvent& event) override;
  wxString GetPrompt() override;
  void DrawOverlay(tqDC* dc, znViewGeometry* geometry) override;
  int GetModeId() override { return kDrawPointModeId; }
  const wxCursor* GetCursor() override;
  void OnDeactivate() override;
  virtual void OnLeftDown(wxMouseEvent&) {}
  virtual void OnLeftUp(wxMouseEvent& event);

  // The point item at (or found under) the device point, as one "Add Point" step nested in
  // any open step; empty when nothing could be placed. `made` tells a new point from one that
  // was there.
  std::shared_ptr<znItem> PlacePoint(const wxPoint& device, bool* made = nullptr);
  // The same, adding a new point to the gesture's list of points it made.
  std::shared_ptr<znItem> PlacePoint(const wxPoint& device,
                                     std::vector<std::shared_ptr<znItem>>& made);
  // A gesture stores its item with its points, or nothing: the points it made go again.
  void RemovePlacedPoints(const std::vector<std::shared_ptr<znItem>>& made);
  using PointsToItem =
      std::function<std::shared_ptr<znItem>(const std::vector<std::shared_ptr<znItem>>&)>;
  // A point placed at each device position and the gesture's item made of them, as one step
  // named `name`: the item with its points, or nothing (also when one point would follow itself).
  std::shared_ptr<znItem> MakeFromPlacedPoints(const wxString& name,
                                               const std::vector<wxPoint>& positions,
                                               const PointsToItem& make);
  // An engine point drawn as a point item; flag bit 0 leaves out the incidence preview.
  void DrawPreviewPoint(tqDC* dc, const gobject_ptr& object, int flags);

  // Written by the snapping for a graph piece; the incidence preview reads it.
  s_line snapLine;
  // Follows the snapped pointer; never part of the document's engine.
  gobject_ptr rubberPoint;
  std::shared_ptr<znItem> placedPoint;
  int highlightMask = 127;
  bool highlightTargets = true;
};
