// The area and perimeter measures of a circle, polygon, regular polygon or (area only) central
// conic, each reused when the shape already has one.
#include <wx/intl.h>

#include "document/edit/znSelectionTypeTests.h"
#include "document/items/znAreaMeasure.h"
#include "document/items/znCircle.h"
#include "document/items/znItemCast.h"
#include "document/items/znNgon.h"
#include "document/items/znPerimeterMeasure.h"
#include "document/items/znPolygon.h"
#include "document/model/znDocUndo.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "document/results/znResultSettings.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "document/znFindShapeMeasureVisitor.h"

namespace znDocAddShapeMeasureLocal {

// The step's name by the shape's kind, tested in the order the codes are listed.
wxString StepName(const znSelectionType& type, const std::shared_ptr<znItem>& item, bool area) {
  if (area) {
    if (type.Has(8)) return wxGetTranslation("Add Polygon Area Measure");
    if (type.Has(4)) return wxGetTranslation("Add Circle Area Measure");
    if (type.Has(34)) return wxGetTranslation("Add Ngon Area Measure");
    if (type.Has(5)) return wxGetTranslation("Add Conic Area Measure");
    return wxGetTranslation("Add Area Measure");
  }
  // The perimeter names go by the item's class rather than by the selection codes used for areas.
  // A shape that matches none of the three gets the general name.
  if (Is<znPolygon>(item)) return wxGetTranslation("Add Polygon Perimeter Measure");
  if (Is<znCircle>(item)) return wxGetTranslation("Add Circle Perimeter Measure");
  if (Is<znNgon>(item)) return wxGetTranslation("Add Ngon Perimeter Measure");
  return wxGetTranslation("Add Perimeter Measure");
}

// One body serves both measures; the measure class chosen by the caller decides the selection
// test, the search and the step's name.
template <class Measure>
std::shared_ptr<znItem> AddShapeMeasure(znDoc& document, const znItemHandle& shape, int mode,
                                        const znValuePtr* saved, const znResultSettings* settings,
                                        bool stale) {
  constexpr bool area = std::is_same_v<Measure, znAreaMeasure>;
  znSelectionType type;
  ClassifyItems(type, shape);
  // The two measures accept different selections: a central conic can have an area measure but no
  // perimeter measure.
  if (area ? !IsAreaSelection(type) : !IsPerimeterSelection(type)) return nullptr;
  const std::shared_ptr<znItem> item = shape.lock();
  if (!item || !document.itemSet) return nullptr;
  const gobject_ptr object = item->GetGeometry();
  if (!object) return nullptr;
  // The area flag goes into the search along with the shape, so that a perimeter request can be
  // told from an area request on the same shape.
  znFindShapeMeasureVisitor search(object, area);
  document.Accept(search, false);
  // An existing measure is returned as it stands: the mode, saved value, settings and stale flag
  // of this call are not applied to it.
  if (const std::shared_ptr<znItem> found = search.GetFound().lock()) {
    document.SetItemHidden(found, false);
    return found;
  }
  znDocUndo undo(&document, StepName(type, item, area));
  znDocResolveConstraints lock(&document);
  // Both pointers are optional. Null settings give default settings, and a null saved pointer
  // gives an empty value; otherwise the contents are copied into the arguments, so the constructor
  // does not see the caller's pointers.
  auto measure = std::make_shared<Measure>(settings ? *settings : znResultSettings(),
                                           document.resultManager, document.evaluateHandler, shape,
                                           mode, saved ? *saved : znValuePtr());
  // False does not clear the mark; it leaves whatever the constructor set.
  if (stale) measure->stale = true;
  document.AddItem(measure);
  // This and the dirty mark must come before the return, where the lock ends first and the undo
  // step after it.
  undo.discard = 0;
  // The solve that ends the step starts the new measure's evaluation.
  document.MarkResultsDirty();
  return measure;
}

}  // namespace znDocAddShapeMeasureLocal

// Either pointer may be null. The result is null when the selection does not suit an area or the
// shape has no geometry.
std::shared_ptr<znItem> znDoc::AddAreaMeasure(const znItemHandle& shape, int mode,
                                              const znValuePtr* saved,
                                              const znResultSettings* settings, bool stale) {
  return znDocAddShapeMeasureLocal::AddShapeMeasure<znAreaMeasure>(*this, shape, mode, saved,
                                                                   settings, stale);
}

// Takes the same arguments and follows the same path as the area add, but with the perimeter's
// selection test and names.
std::shared_ptr<znItem> znDoc::AddPerimeterMeasure(const znItemHandle& shape, int mode,
                                                   const znValuePtr* saved,
                                                   const znResultSettings* settings, bool stale) {
  return znDocAddShapeMeasureLocal::AddShapeMeasure<znPerimeterMeasure>(*this, shape, mode, saved,
                                                                        settings, stale);
}
