// The lines and circles a point lies on through an incidence constraint.
#include "document/znDocFindLinesOrCirclesIncidentVisitor.h"

#include "document/items/znIncidence.h"
#include "geometry/solver/gobject_cast.h"

void znDoc::FindLinesOrCirclesIncidentVisitor::VisitIncidence(znIncidence& item,
                                                              const znItemHandle&) {
  if (!point_ || item.GetPoint() != point_) return;
  const gobject_ptr curve = item.GetCurve();
  if (!curve) return;
  if (InFamily(*curve, graph_family::straight) || Is<gcircle>(*curve)) found.push_back(curve);
}
