// The area and perimeter measures of a circle, polygon, regular polygon or (area only) central
// conic, each reused when the shape already has one.
#include "document/edit/znDocAddShapeMeasure.h"

#include <wx/intl.h>

#include <type_traits>

#include "document/edit/znDocAddParts.h"
#include "document/edit/znEditAddContext.h"
#include "document/edit/znFindShapeMeasureVisitor.h"
#include "document/edit/znSelectionTypeTests.h"
#include "document/items/znAreaMeasure.h"
#include "document/items/znCircle.h"
#include "document/items/znItemCast.h"
#include "document/items/znNgon.h"
#include "document/items/znPerimeterMeasure.h"
#include "document/items/znPolygon.h"
#include "document/model/znFindSelectionTypeVisitor.h"

namespace {

// The step's name by the shape's kind, tested in the order the codes are listed.
wxString StepName(const znSelectionType& type, const std::shared_ptr<znItem>& item, bool area) {
  // The first match wins, so a type holding both 8 and 5 gets the polygon name. The area names go
  // by the selection codes, the perimeter names by the class of the item.
  if (area) {
    if (type.Has(8)) return wxGetTranslation("Add Polygon Area Measure");
    if (type.Has(4)) return wxGetTranslation("Add Circle Area Measure");
    if (type.Has(34)) return wxGetTranslation("Add Ngon Area Measure");
    if (type.Has(5)) return wxGetTranslation("Add Conic Area Measure");
    return wxGetTranslation("Add Area Measure");
  }
  if (Is<znPolygon>(item)) return wxGetTranslation("Add Polygon Perimeter Measure");
  if (Is<znCircle>(item)) return wxGetTranslation("Add Circle Perimeter Measure");
  if (Is<znNgon>(item)) return wxGetTranslation("Add Ngon Perimeter Measure");
  return wxGetTranslation("Add Perimeter Measure");
}

}  // namespace

// The measure type picks everything that differs between the two adds: the selection test, the
// kind of measure searched for and the step's name. Null comes back for an unsuitable shape, an
// expired handle, a missing item set or a shape without geometry, all before anything is added.
template <class Measure>
std::shared_ptr<znItem> znDocAddShapeMeasure::Add(const znItemHandle& shape,
                                                  const znDocMeasureStart& start) {
  constexpr bool area = std::is_same_v<Measure, znAreaMeasure>;
  znSelectionType type;
  ClassifyItems(type, shape);
  if (area ? !IsAreaSelection(type) : !IsPerimeterSelection(type)) return nullptr;
  const std::shared_ptr<znItem> item = shape.lock();
  if (!item || !context_.HasItemSet()) return nullptr;
  const gobject_ptr object = item->GetGeometry();
  if (!object) return nullptr;
  // The search goes by the geometry object, not the item, so it needs the object read above.
  znFindShapeMeasureVisitor search(object, area);
  context_.VisitItems(search);
  // When a measure is found, the add ends here: no step name is built and the start is not used.
  if (auto found = znDocAddParts::ShowFound(context_, search.GetFound())) return found;
  return znDocAddMeasureStep::AddMeasure<Measure>(context_, StepName(type, item, area), start,
                                                  shape);
}

// This call and the one in AddPerimeter instantiate the template. Its body is visible only in this
// source file, so both must stay here.
std::shared_ptr<znItem> znDocAddShapeMeasure::AddArea(const znItemHandle& shape,
                                                      const znDocMeasureStart& start) {
  return Add<znAreaMeasure>(shape, start);
}

std::shared_ptr<znItem> znDocAddShapeMeasure::AddPerimeter(const znItemHandle& shape,
                                                           const znDocMeasureStart& start) {
  return Add<znPerimeterMeasure>(shape, start);
}
