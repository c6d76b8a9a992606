// The hidden-point lookup of the document: a walk of the point index in priority order.
#include "document/model/znDocItemSet.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentHiddenPointVisitor.h"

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
