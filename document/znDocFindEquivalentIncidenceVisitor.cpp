// The incidence lookup.
#include "document/znDocFindEquivalentIncidenceVisitor.h"

#include "document/items/znCircle.h"
#include "document/items/znIncidence.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"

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
  if (znIncidence(gobject_ptr(circle->incidence_edge.Get())).Joins(a_.Get(), b_.Get()))
    found_ = self;
}
