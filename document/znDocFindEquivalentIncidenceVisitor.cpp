// The incidence lookup.
#include "document/znDocFindEquivalentIncidenceVisitor.h"

#include <vector>

#include "document/items/znCircle.h"
#include "document/items/znIncidence.h"
#include "document/model/znDocItemSet.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"

// The visits test a single item, either an incidence or a circle with its own incidence edge,
// while Find runs them over just the items tied to the two objects. Find then settles by priority
// which match comes first.
void znDoc::FindEquivalentIncidenceVisitor::VisitIncidence(znIncidence& item,
                                                           const znItemHandle& self) {
  if (found_.lock() || !a_ || !b_) return;
  if (item.Joins(a_.Get(), b_.Get())) found_ = self;
}

void znDoc::FindEquivalentIncidenceVisitor::VisitCircle(znCircle& item, const znItemHandle& self) {
  if (found_.lock() || !a_ || !b_) return;
  const gobject_ptr object = item.GetGeometry();
  if (!object || !Is<gcircle>(object)) return;
  const auto* circle = dynamic_cast<const gcircle*>(object.Get());
  if (!circle || !circle->incidence_edge) return;
  // The circle's edge is wrapped in a temporary incidence so that the same Joins test serves both
  // visits.
  if (znIncidence(gobject_ptr(circle->incidence_edge.Get())).Joins(a_.Get(), b_.Get()))
    found_ = self;
}

znItemHandle znDoc::FindEquivalentIncidenceVisitor::Find(znDoc& document, const gobject_ptr& a,
                                                         const gobject_ptr& b) {
  if (!document.itemSet || !a || !b) return {};
  const znDocItemSet& items = *document.itemSet;
  // A joining incidence is a relation on both objects; a circle answers through its own object.
  std::vector<const gobject*> objects{a.Get(), b.Get()};
  // Relations of both ends are gathered, so one joining the two objects can be listed twice; that
  // costs a repeated test but does not change the answer.
  for (const gobject* end : {a.Get(), b.Get()})
    if (const gob_list* edges = end->incident_edges())
      for (gob_cursor walk = edges->cursor(); void* edge = walk.Next();)
        objects.push_back(static_cast<const gobject*>(edge));
  std::shared_ptr<znItem> first;
  for (const gobject* object : objects) {
    const znItemHandle handle = items.FindByObject(object);
    const std::shared_ptr<znItem> item = handle.lock();
    // Objects without a live item, items outside the priority map and orphaned items are left out.
    if (!item || item == first || !items.priorityMap.Contains(item.get()) || item->IsOrphaned())
      continue;
    // A fresh visitor per candidate is needed, as one that already held a find would ignore the
    // rest.
    FindEquivalentIncidenceVisitor search(&document, a, b);
    item->Accept(search, handle);
    // Candidates arrive in relation order, not item order: if the third in the priority map is met
    // before the first, the first still replaces it.
    if (!search.GetFound().expired() &&
        (!first || items.priorityMap.Precedes(item.get(), first.get())))
      first = item;
  }
  // With no match the pointer is null and the returned handle is empty.
  return first;
}
