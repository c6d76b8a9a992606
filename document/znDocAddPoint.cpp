// The point adds of the document: a free point at a position (or the hidden point already
// there), and the item of a point the engine already holds.
#include <wx/intl.h>

#include "document/items/znPoint.h"
#include "document/model/znDocItemSet.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentHiddenPointVisitor.h"
#include "document/znDocResolveConstraints.h"

znItemHandle znDoc::FindHiddenPoint(const s_point& position, const ZQReal& tolerance) {
  // Nothing is strictly nearer than a tolerance that is not above 0.
  if (!itemSet || !(ZQReal(0) < tolerance)) return {};
  // What a walk of every item in priority order with the visitor finds: the last match.
  const znItemPriorityMap& order = itemSet->priorityMap;
  std::shared_ptr<znItem> last;
  for (const auto& [key, handle] : itemSet->points.Points()) {
    const auto item = handle.lock();
    if (!item || !order.Contains(item.get()) || item->IsOrphaned()) continue;
    FindEquivalentHiddenPointVisitor search(position, tolerance);
    item->Accept(search, handle);
    if (!search.GetFound().expired() && (!last || order.Precedes(last.get(), item.get())))
      last = item;
  }
  return last;
}

std::shared_ptr<znItem> znDoc::AddPoint(const s_point& position, int trace,
                                        const ZQReal& tolerance) {
  if (!itemSet) return nullptr;
  if (const std::shared_ptr<znItem> found = FindHiddenPoint(position, tolerance).lock()) {
    SetItemHidden(found, false);
    return found;
  }
  std::shared_ptr<znItem> result;
  znDocUndo undo(this, wxGetTranslation("Add Point"));
  znDocResolveConstraints lock(this);
  if (!GetEngine()) return nullptr;
  if (const gobject_ptr object =
          engine->add_point_xy(SymScalar(position.x), SymScalar(position.y), true)) {
    result = AddPointForObject(object, trace != 0);
    // A point the user placed is a step of its own.
    if (result) undo.discard = 0;
  }
  return result;
}

std::shared_ptr<znItem> znDoc::AddPointForObject(const gobject_ptr& object, bool trace) {
  if (!itemSet || !object) return nullptr;
  znDocUndo undo(this, wxGetTranslation("Add Point"));
  znDocResolveConstraints lock(this);
  auto point = std::make_shared<znPoint>(object);
  itemSet->Add(point);
  if (trace) UpdatePointTrace(point);
  // Name labels are not made here yet.
  Modify(true);
  undo.discard = 0;
  return point;
}
