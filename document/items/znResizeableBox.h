// The base of the items placed as a rectangle on the page (pictures, plot and table boxes,
// texts): moved or resized by an edge, an aspect held while Shift is down, and either pinned to
// the page or following a model-space anchor as the view pans and zooms.
#pragma once

#include <cstdint>
#include <functional>

#include <wx/gdicmn.h>

#include "document/items/znExpressionAnnotation.h"
#include "document/items/znItem.h"
#include "document/items/znSelectionMark.h"
#include "toolkit/wxRealRect.h"

class znResizeableBox : public znItem {
 public:
  // Which edges a drag moves.
  enum : std::int32_t { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8, kWhole = 15 };
  // Which side leads when the aspect holds.
  enum : std::int32_t { kWidthLeads = 1, kHeightLeads = 2, kDraggedEdgeLeads = 3 };

  znResizeableBox(const wxRealRect& rectangle, const gobject_ptr& object);

  // Selecting sets every edge flag; the graph object's flag is left alone.
  void SetSelected(bool selected) override;
  bool IsSelected() const override { return edgeFlags != 0; }
  // The page offset: a resize by the flagged edges when the box alone is dragged by a single
  // handle, else a move.
  void DragBy(const s_vector& offset, int movedCount, int reserved) override;
  gobject_ptr GetGeometry() const override { return object_; }
  // Another box whose rectangle falls in the same cells of the 0.0001 grid.
  bool IsEquivalentTo(const znItemHandle& other) const override;
  znItemClass GetItemClass() const override { return znItemClass::closed_shape; }

  void SetAspect(std::int32_t mode, double ratio) {
    aspectMode = mode;
    aspectRatio = ratio;
  }
  // A pinned box, or one whose anchor went stale, anchors where it stands; any other is placed
  // where its anchor maps to.
  wxRealRect GetPageRect(const znPageModelMap& map);
  wxRect GetDeviceRect(const znPageModelMap& map,
                       const std::function<wxPoint(const s_point& page)>& pageToDevice);
  const wxRealRect& GetRect() const { return rectangle; }
  void SetRect(const wxRealRect& r) {
    rectangle = r;
    anchorValid = false;
  }

  // Whether Shift is down now; tests answer it themselves.
  static std::function<bool()>& ShiftDown();

  wxRealRect rectangle;
  znSelectionMark<std::int32_t, 0> edgeFlags;
  std::int32_t aspectMode = kDraggedEdgeLeads;
  double aspectRatio = 0;
  s_point anchor = s_point(0, 0);
  bool anchorValid = false;
  // Cleared while the selection is rendered for the clipboard: no frame, handles or pin then.
  bool selectionFrame = true;

 protected:
  // The aspect rule on a rectangle being resized by the flagged edges.
  void ApplyAspect(wxRealRect& r) const;

 private:
  gobject_ptr object_;
};
