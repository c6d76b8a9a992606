// The point count.
#include "document/znDocGetEquivalentPointCountVisitor.h"

#include "document/items/znPoint.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gpoint.h"

void znDoc::GetEquivalentPointCountVisitor::VisitPoint(znPoint& item, const znItemHandle&) {
  const gpoint* given = As<gpoint>(point_.Get());
  s_vector at(0, 0);
  if (!given || !item.GetNumericPosition(at)) return;
  // The length is 0 when its square is not above 1e-12.
  s_vector difference = at;
  difference -= given->position();
  if (difference.length() == ZQReal(0)) ++count_;
}
