// The perimeter measure: the perimeter of a circle, a polygon or a regular polygon.
#include "document/items/znPerimeterMeasure.h"

#include <cmath>

#include <wx/intl.h>

#include "document/items/znCircle.h"
#include "document/items/znItemCast.h"
#include "document/items/znNgon.h"
#include "document/items/znPolygon.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "geometry/solver/gngon.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/symbolic/SymFigureEngine.h"

// Measures a perimeter in two ways: numerically from the parent shape's engine object, and exactly
// through the symbolic measurements. The numeric way needs the item's class and its object's class
// to agree, and whatever does not match falls through to 0.
wxString znPerimeterMeasure::GetTypeName() const {
  return wxGetTranslation("perimeter");
}

ZQReal znPerimeterMeasure::ComputeNumericValue(figure_engine*) {
  const auto shape = GetParent(0).lock();
  const gobject_ptr object = shape ? shape->GetGeometry() : gobject_ptr();
  if (!object) return ZQReal(0);
  if (Is<znPolygon>(shape))
    if (const auto* polygon = As<gcurvilinear_polygon>(object.Get()))
      return ZQReal(polygon->polygon_perimeter());
  if (Is<znCircle>(shape) && Is<gcircle>(object.Get()))
    return ZQReal(2 * M_PI * object->radius().value);
  if (Is<znNgon>(shape))
    if (const auto* ngon = As<gngon>(object.Get())) {
      const double n = ngon->corner_count;
      // Each side is a chord seen from the centre under 2 pi / n. For n = 6 and a circumradius of
      // 1 it is 2 * sin(pi / 6) = 1 long, so the result is 6. The test on n avoids a division by
      // zero.
      return n > 0 ? ZQReal(n * 2 * ngon->circumradius() * std::sin(M_PI / n)) : ZQReal(0);
    }
  return ZQReal(0);
}

SymScalar znPerimeterMeasure::ExactQuantity(SymFigureEngine& facade, gobject* object) const {
  return facade.Measurements().symbolic_perimeter(object);
}
