// The area measure: the area of a circle, a polygon, a regular polygon or a central conic.
#include "document/items/znAreaMeasure.h"

#include <wx/intl.h>

#include "document/items/znCircle.h"
#include "document/items/znConic.h"
#include "document/items/znItemCast.h"
#include "document/items/znNgon.h"
#include "document/items/znPolygon.h"
#include "geometry/numeric/s_ellipse.h"
#include "geometry/solver/gcentral_conic.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "geometry/solver/gngon.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/symbolic/SymFigureEngine.h"

// Computes the area of the measured shape in two ways: numerically from its geometry, and exactly
// through the engine for the shared base to use.
wxString znAreaMeasure::GetTypeName() const {
  return wxGetTranslation("area");
}

// The engine argument is unused, so a call with null works, as the base's GetValue makes it. Item
// class and geometry class must both fit; a mismatch falls through the remaining tests to 0.
ZQReal znAreaMeasure::ComputeNumericValue(figure_engine*) {
  const auto shape = GetParent(0).lock();
  const gobject_ptr object = shape ? shape->GetGeometry() : gobject_ptr();
  if (!object) return ZQReal(0);
  if (Is<znPolygon>(shape))
    if (const auto* polygon = As<gcurvilinear_polygon>(object.Get()))
      return ZQReal(std::abs(polygon->polygon_area()));
  // The radius is read through the general object, after the check that it is a circle; a radius
  // of 2 gives about 12.566.
  if (Is<znCircle>(shape) && Is<gcircle>(object.Get())) {
    const double r = object->radius().value;
    return ZQReal(M_PI * r * r);
  }
  if (Is<znNgon>(shape))
    if (const auto* ngon = As<gngon>(object.Get())) return ZQReal(ngon->area());
  if (Is<znConic>(shape))
    if (const auto* conic = dynamic_cast<const gcentral_conic*>(object.Get()))
      return conic->ellipse.area();
  return ZQReal(0);
}

SymScalar znAreaMeasure::ExactQuantity(SymFigureEngine& facade, gobject* object) const {
  return facade.Measurements().symbolic_area(object);
}
