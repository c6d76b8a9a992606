// The select mode's handle on a singly selected function.
#include "view/modes/znSelectFunctionHelper.h"

#include <cmath>

#include <wx/event.h>
#include <wx/intl.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znFunction.h"
#include "document/items/znItemCast.h"
#include "document/items/znLocus.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "render/geometry/znViewGeometry.h"
#include "view/modes/znModeHost.h"

// A left press near the graph arms the helper, drag motions only record the pointer, and an idle
// step moves the document's selection by the distance covered since the last one. The undo step
// opens with the first drag motion and closes with the next event that is not a drag. The item is
// held weakly and locked anew where it is needed, so it may vanish in between.
znSelectFunctionHelper::znSelectFunctionHelper(znModeHost* view, const znItemHandle& item,
                                               const wxPoint& click)
    : item_(item) {
  if (znViewGeometry* geometry = view ? view->GetGeometry() : nullptr)
    point = ProjectOntoGraph(geometry->DeviceToModel(click));
}

znSelectFunctionHelper::~znSelectFunctionHelper() = default;

bool znSelectFunctionHelper::IsCandidate(const znItem& item) {
  return Is<znFunction>(&item) && !Is<znLocus>(&item);
}

s_point znSelectFunctionHelper::ProjectOntoGraph(const s_point& p) const {
  const std::shared_ptr<znItem> item = item_.lock();
  // The cast gives null for a missing item as well as for another type, so GetGeometry is called
  // on a living function only.
  const gobject_ptr curve =
      AsPtr<const znFunction>(item.get()) ? item->GetGeometry() : gobject_ptr();
  if (!curve) return p;
  int flag = 0;
  return curve->nearest_point(p, flag);
}

bool znSelectFunctionHelper::NearGraph(znModeHost* view, const wxPoint& at) const {
  znViewGeometry* geometry = view ? view->GetGeometry() : nullptr;
  const std::shared_ptr<znItem> item = item_.lock();
  if (!geometry || !item) return false;
  // The reach is counted in pixels and then converted to model units: a line width of 3 gives 3 +
  // 6 = 9 pixels.
  const int width = item->GetDisplayProperties()->GetLineWidth(7);
  const s_point p = geometry->DeviceToModel(at);
  const s_vector d = p - ProjectOntoGraph(p);
  return std::hypot(d.x.value, d.y.value) <= geometry->PixelsToModel(width + kGraphReach).value;
}

bool znSelectFunctionHelper::OnMouse(znModeHost* view, wxMouseEvent& event) {
  znDoc* document = view ? view->GetDoc() : nullptr;
  const std::shared_ptr<znItem> item = item_.lock();
  if (!document || !view->GetGeometry() || !Is<znFunction>(item)) return false;
  const wxPoint at = event.GetPosition();
  if (event.Dragging() && event.LeftIsDown() && !event.LeftDClick() && armed) {
    if (!undo) undo = std::make_shared<znDocUndo>(document, wxGetTranslation("Drag Selection"));
    item->SetSelected(true);
    pointer = at;
    // A new drag starts where it was grabbed, not where the last one ended.
    if (firstDrag) {
      // Otherwise the first idle step would also move the selection by the gap between the old
      // processed position and this grab.
      firstDrag = false;
      processed = at;
      processedValid = true;
    }
    return true;
  }
  firstDrag = true;
  bool consumed = false;
  if (event.LeftIsDown()) {
    // Decided at the press; the drag goes on even if the pointer later leaves the graph.
    armed = NearGraph(view, at);
  } else if (armed && event.LeftUp() && !NearGraph(view, at)) {
    // The caller stops at a consumed event, so the mouse capture has to be released here.
    consumed = true;
    view->ReleaseMouse(false);
  }
  undo.reset();
  return consumed;
}

void znSelectFunctionHelper::OnIdle(znModeHost* view) {
  znDoc* document = view ? view->GetDoc() : nullptr;
  znViewGeometry* geometry = view ? view->GetGeometry() : nullptr;
  // Motions between two idle steps merge into one move: grabbed at (100, 50) and now at (104, 50),
  // the selection moves by 4 pixels and the next step starts from (104, 50).
  if (processedValid && pointer != processed && document && geometry) {
    const s_point to = geometry->DeviceToModel(pointer);
    document->DragSelection(geometry->DeviceToModel(processed), to,
                            geometry->DeviceToPage(processed), geometry->DeviceToPage(pointer),
                            view->ControlDown() ? 1 : 0);
    point = ProjectOntoGraph(to);
    if (undo) undo->discard = 0;
  }
  processed = pointer;
  processedValid = true;
}

void znSelectFunctionHelper::DrawOverlay(znModeHost*, tqDC*, znViewGeometry*) {}
