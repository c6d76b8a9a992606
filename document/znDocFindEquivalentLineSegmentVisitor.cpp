// The segment lookup.
#include "document/znDocFindEquivalentLineSegmentVisitor.h"

#include <algorithm>
#include <vector>

#include "document/items/znLine.h"
#include "document/znDoc.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gsegment.h"

znItemHandle znDoc::FindEquivalentLineSegment(const gobject_ptr& a, const gobject_ptr& b) {
  FindEquivalentLineSegmentVisitor visitor(this, a, b);
  if (!a || !b || !itemSet) return visitor.GetFound();
  // A segment's object is tied to each end by an incidence, so the items of the segments
  // ending at a are the only ones to ask, in priority order, instead of every item.
  std::vector<std::shared_ptr<znItem>> candidates;
  if (const sorted_by_ce_type_gob_list* edges = a->incident_edges())
    for (gob_cursor walk = edges->cursor(); gobject* o = gob_list::first_unlocked(walk);) {
      if (!o->is_edge()) continue;
      const gobject* segment = static_cast<const edge*>(o)->other_end(a.Get());
      if (!dynamic_cast<const gsegment*>(segment)) continue;
      const auto item = itemSet->FindByObject(segment).lock();
      if (item && !item->IsOrphaned() && itemSet->priorityMap.Contains(item.get()))
        candidates.push_back(item);
    }
  std::sort(candidates.begin(), candidates.end(), [this](const auto& x, const auto& y) {
    return itemSet->priorityMap.Precedes(x.get(), y.get());
  });
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  for (const auto& item : candidates) {
    item->Accept(visitor, item);
    if (!visitor.GetFound().expired()) break;
  }
  return visitor.GetFound();
}
