// The area and perimeter measures of a circle, polygon, regular polygon or (area only) central
// conic, each reused when the shape already has one.
#include <wx/intl.h>

#include "document/znAreaMeasure.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "document/znDocUndo.h"
#include "document/znFindSelectionTypeVisitor.h"
#include "document/znFindShapeMeasureVisitor.h"
#include "document/znPerimeterMeasure.h"
#include "document/znSelectionTypeTests.h"

namespace znDocAddShapeMeasureLocal {

template <class Measure>
std::shared_ptr<znItem> AddShapeMeasure(znDoc& document, const znItemHandle& shape, int mode,
                                        const wxString& name) {
  constexpr bool area = std::is_same_v<Measure, znAreaMeasure>;
  znSelectionType type;
  ClassifyItems(type, shape);
  if (area ? !IsAreaSelection(type) : !IsPerimeterSelection(type)) return nullptr;
  const std::shared_ptr<znItem> item = shape.lock();
  if (!item || !document.itemSet) return nullptr;
  const gobject_ptr object = item->GetGeometry();
  if (!object) return nullptr;
  znFindShapeMeasureVisitor search(object, area);
  document.Accept(search, false);
  if (const std::shared_ptr<znItem> found = search.GetFound().lock()) {
    document.SetItemHidden(found, false);
    return found;
  }
  znDocUndo undo(&document, name);
  znDocResolveConstraints lock(&document);
  auto measure = std::make_shared<Measure>(znResultSettings(), document.resultManager,
                                           document.evaluateHandler, shape, mode);
  document.AddItem(measure);
  undo.discard = 0;
  // The solve that ends the step starts the new measure's evaluation.
  document.MarkResultsDirty();
  return measure;
}

}  // namespace znDocAddShapeMeasureLocal

std::shared_ptr<znItem> znDoc::AddAreaMeasure(const znItemHandle& shape, int mode) {
  return znDocAddShapeMeasureLocal::AddShapeMeasure<znAreaMeasure>(
      *this, shape, mode, wxGetTranslation("Add Area Measure"));
}

std::shared_ptr<znItem> znDoc::AddPerimeterMeasure(const znItemHandle& shape, int mode) {
  return znDocAddShapeMeasureLocal::AddShapeMeasure<znPerimeterMeasure>(
      *this, shape, mode, wxGetTranslation("Add Perimeter Measure"));
}
