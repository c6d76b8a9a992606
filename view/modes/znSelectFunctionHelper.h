// The select mode's handle on a singly selected function: dragging near its graph drags the
// selection along.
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

class znSelectFunctionHelper {
 public:
  // Added to the line width for the graph's reach.
  static constexpr int kGraphReach = 6;

  znSelectFunctionHelper(znModeHost* view, const znItemHandle& item, const wxPoint& click);
  ~znSelectFunctionHelper();

  // A function that is not a locus.
  static bool IsCandidate(const znItem& item);
  bool BelongsTo(const znItem& item) const { return item_.lock().get() == &item; }

  bool OnMouse(znModeHost* view, wxMouseEvent& event);
  void OnIdle(znModeHost* view);
  void DrawOverlay(znModeHost* view, tqDC* dc, znViewGeometry* geometry);
  bool Dragging() const { return armed; }

  // The graph's point nearest to p; p itself once the item is gone.
  s_point ProjectOntoGraph(const s_point& p) const;
  bool NearGraph(znModeHost* view, const wxPoint& at) const;

  wxPoint pointer = wxPoint(0, 0);
  wxPoint processed = wxPoint(0, 0);
  bool processedValid = false;
  s_point point = s_point(0, 0);
  bool firstDrag = false;
  bool armed = false;
  std::shared_ptr<znDocUndo> undo;

 private:
  znItemHandle item_;
};
