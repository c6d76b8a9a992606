// The lines and circles a point lies on through an incidence constraint.
#include "document/znDocFindLinesOrCirclesIncidentVisitor.h"

#include "document/znIncidence.h"
#include "geometry/solver/gobject_kind.h"

void znDoc::FindLinesOrCirclesIncidentVisitor::VisitIncidence(znIncidence& item,
                                                              const znItemHandle&) {
  if (!point_ || item.GetPoint() != point_) return;
  const gobject_ptr curve = item.GetCurve();
  if (!curve) return;
  switch (curve->kind()) {
    case gk_line:
    case gk_segment:
    case gk_vector:
    case gk_circle: found.push_back(curve); break;
    default: break;
  }
}
