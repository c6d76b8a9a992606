// The select mode's handle on a singly selected infinite line or line axis: dragging the
// handle moves the line (or rescales the view along the axis), dragging the line turns it.
#pragma once

#include <memory>

#include <wx/gdicmn.h>

#include "document/items/znItemVisitor.h"
#include "geometry/numeric/s_vector.h"

class tqDC;
class wxMouseEvent;
class znDocUndo;
class znModeHost;
class znItem;
class znViewGeometry;

class znSelectLineHelper {
 public:
  enum State : int { kNoAnchor = 0, kIdle = 1, kMoving = 2, kTurning = 3 };
  // How near (pixels) the line counts for turning it.
  static constexpr int kNearLinePixels = 20;
  // Added to the line width for the handle's reach.
  static constexpr int kHandleReach = 6;

  znSelectLineHelper(znModeHost* view, const znItemHandle& item, const wxPoint& click);
  // An open step is stored.
  ~znSelectLineHelper();

  // An infinite line, or a line axis of a graph document.
  static bool IsCandidate(const znItem& item, int documentType);
  bool BelongsTo(const znItem& item) const { return item_.lock().get() == &item; }

  bool OnMouse(znModeHost* view, wxMouseEvent& event);
  void OnIdle(znModeHost* view);
  void DrawOverlay(znModeHost* view, tqDC* dc, znViewGeometry* geometry);
  // The grabbed line counts as a running drag.
  bool Dragging() const { return nearLine; }

  s_point ProjectOntoLine(const s_point& p) const;
  bool NearAnchor(znModeHost* view, const wxPoint& at) const;
  bool NearLine(znModeHost* view, const wxPoint& at) const;

  int state = kNoAnchor;
  int isLine = 1;
  s_point anchor = s_point(0, 0);
  s_point dragPoint = s_point(0, 0);
  wxPoint pointer = wxPoint(0, 0);
  wxPoint processed = wxPoint(0, 0);
  bool processedValid = false;
  bool hoverLine = false;
  bool nearLine = false;
  std::shared_ptr<znDocUndo> undo;

 private:
  znItemHandle item_;
};
