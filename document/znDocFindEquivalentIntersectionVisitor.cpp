// The intersection lookup: the point objects already on both of two curves, through incidence
// items or as ends of a segment or vector, in item-set order.
#include "document/znDocFindEquivalentIntersectionVisitor.h"

#include <algorithm>

#include "document/items/znIncidence.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gsegment.h"

namespace znDocFindEquivalentIntersectionVisitorLocal {

// The points an object carries on itself: a segment's or vector's ends, a circle's own point.
void AddEnds(const gobject_ptr& object, std::vector<gobject_ptr>& on) {
  if (const auto* segment = dynamic_cast<const gsegment*>(object.Get())) {
    if (segment->end1) on.push_back(segment->end1);
    if (segment->end2) on.push_back(segment->end2);
  }
  if (const auto* circle = dynamic_cast<const gcircle*>(object.Get());
      circle && Is<gcircle>(object) && circle->incidence_edge)
    if (const gobject_ptr point = znIncidence(gobject_ptr(circle->incidence_edge.Get())).GetPoint())
      on.push_back(point);
}

bool Holds(const std::vector<gobject_ptr>& list, const gobject* object) {
  return std::any_of(list.begin(), list.end(),
                     [&](const gobject_ptr& held) { return held.Get() == object; });
}

}  // namespace znDocFindEquivalentIntersectionVisitorLocal

znDoc::FindEquivalentIntersectionVisitor::FindEquivalentIntersectionVisitor(gobject_ptr a,
                                                                            gobject_ptr b)
    : a_(std::move(a)), b_(std::move(b)) {
  using namespace znDocFindEquivalentIntersectionVisitorLocal;
  AddEnds(a_, onA_);
  AddEnds(b_, onB_);
}

void znDoc::FindEquivalentIntersectionVisitor::VisitIncidence(znIncidence& item,
                                                              const znItemHandle&) {
  const gobject_ptr point = item.GetPoint(), curve = item.GetCurve();
  if (!point || !curve) return;
  if (curve.Get() == a_.Get()) onA_.push_back(point);
  if (curve.Get() == b_.Get()) onB_.push_back(point);
}

std::vector<gobject_ptr> znDoc::FindEquivalentIntersectionVisitor::GetIntersections() const {
  using namespace znDocFindEquivalentIntersectionVisitorLocal;
  std::vector<gobject_ptr> both;
  for (const gobject_ptr& point : onA_)
    if (Holds(onB_, point.Get()) && !Holds(both, point.Get())) both.push_back(point);
  return both;
}
