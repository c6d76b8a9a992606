// The measure adds of the document: no relation and no add scope, but the same checks and
// equal-item search, one undo step and one solve.
#include <wx/intl.h>

#include "document/edit/znDocAddParts.h"
#include "document/edit/znSelectionTypeTests.h"
#include "document/items/znAngleMeasure.h"
#include "document/items/znArc.h"
#include "document/items/znArcDistanceMeasure.h"
#include "document/items/znCircleRadiusMeasure.h"
#include "document/items/znCoordinateMeasure.h"
#include "document/items/znDirectionMeasure.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znItemCast.h"
#include "document/items/znVectorCoefficientMeasure.h"
#include "document/model/znDocUndo.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "document/results/znResultSettings.h"
#include "document/znDoc.h"
#include "document/znDocAddMeasureStep.h"
#include "document/znDocFindEquivalentAngleVisitor.h"
#include "document/znDocFindEquivalentArcDistanceVisitor.h"
#include "document/znDocFindEquivalentCircleRadiusVisitor.h"
#include "document/znDocFindEquivalentCoordinateVisitor.h"
#include "document/znDocFindEquivalentDirectionVisitor.h"
#include "document/znDocFindEquivalentDistanceVisitor.h"
#include "document/znDocFindEquivalentVectorVisitor.h"
#include "document/znDocResolveConstraints.h"

namespace znDocAddMeasureLocal {

using znDocAddMeasureStep::AddMeasure;

}  // namespace znDocAddMeasureLocal

// Sets the order that the other adds here follow: classify the selection, lock the items, take
// their engine objects, look for an equal measure, and open a step through AddMeasure when none is
// found. The refusals come before that step, so a null return from them leaves nothing to undo.
// The saved and settings pointers may be null; AddMeasure then uses an empty value and default
// settings.
std::shared_ptr<znItem> znDoc::AddDistanceMeasure(const znItemHandle& a, const znItemHandle& b,
                                                  int mode, const znValuePtr* saved,
                                                  const znResultSettings* settings, bool stale) {
  using namespace znDocAddMeasureLocal;
  znSelectionType type;
  ClassifyItems(type, a, b);
  if (!IsDistanceSelection(type)) return nullptr;
  const std::shared_ptr<znItem> first = a.lock(), second = b.lock();
  // The handles are weak, so an item may be gone by now. The locked pointers keep both items alive
  // until the add returns.
  if (!first || !second || !itemSet) return nullptr;
  const gobject_ptr objectA = first->GetGeometry(), objectB = second->GetGeometry();
  if (!objectA || !objectB) return nullptr;
  // The search is given engine objects and not handles, which is why both objects have to exist
  // before the walk.
  FindEquivalentDistanceMeasureVisitor search(this, objectA, objectB);
  Accept(search, false);
  // An equal measure comes back with its own mode, result and settings: the arguments mode, saved,
  // settings and stale are not applied to it. A caller that depends on them has to allow for this.
  if (auto found = znDocAddParts::ShowFound(AddEditContext(), search.GetFound())) return found;
  // The parents come last in this call, but AddMeasure places them before mode and the saved value
  // when it calls the measure's constructor. A new measure class has to take its arguments in that
  // order.
  return AddMeasure<znDistanceMeasure>(*this, wxGetTranslation("Add Distance Measure"), mode, saved,
                                       settings, stale, a, b);
}

// Works on a single point, so one handle and one object are enough for the search and for the new
// measure.
std::shared_ptr<znItem> znDoc::AddCoordinateMeasure(const znItemHandle& point, int mode,
                                                    const znValuePtr* saved,
                                                    const znResultSettings* settings, bool stale) {
  using namespace znDocAddMeasureLocal;
  znSelectionType type;
  ClassifyItems(type, point);
  if (!IsPointSelection(type)) return nullptr;
  const std::shared_ptr<znItem> item = point.lock();
  if (!item || !itemSet) return nullptr;
  const gobject_ptr object = item->GetGeometry();
  if (!object) return nullptr;
  FindEquivalentCoordinateMeasureVisitor search(this, object);
  Accept(search, false);
  if (auto found = znDocAddParts::ShowFound(AddEditContext(), search.GetFound())) return found;
  return AddMeasure<znCoordinateMeasure>(*this, wxGetTranslation("Add Coordinate Measure"), mode,
                                         saved, settings, stale, point);
}

// Measures the angle that the quadrant picks out of those two lines make. The quadrant goes to the
// search as well as to the new measure, because the two lines alone do not say which angle is
// meant.
std::shared_ptr<znItem> znDoc::AddAngleMeasure(const tqAngleQuadrant& quadrant,
                                               const znItemHandle& a, const znItemHandle& b,
                                               int mode, const znValuePtr* saved,
                                               const znResultSettings* settings, bool stale) {
  using namespace znDocAddMeasureLocal;
  znSelectionType type;
  ClassifyItems(type, a, b);
  if (!IsAngleSelection(type)) return nullptr;
  const std::shared_ptr<znItem> first = a.lock(), second = b.lock();
  if (!first || !second || !itemSet) return nullptr;
  const gobject_ptr objectA = first->GetGeometry(), objectB = second->GetGeometry();
  if (!objectA || !objectB) return nullptr;
  FindEquivalentAngleMeasureVisitor search(this, quadrant, objectA, objectB);
  Accept(search, false);
  if (auto found = znDocAddParts::ShowFound(AddEditContext(), search.GetFound())) return found;
  // The parents pack is not limited to handles: the quadrant leads it, and AddMeasure passes the
  // pack to the constructor in the order given here.
  return AddMeasure<znAngleMeasure>(*this, wxGetTranslation("Add Angle Measure"), mode, saved,
                                    settings, stale, quadrant, a, b);
}

std::shared_ptr<znItem> znDoc::AddCircleRadiusMeasure(const znItemHandle& circle, int mode,
                                                      const znValuePtr* saved,
                                                      const znResultSettings* settings,
                                                      bool stale) {
  using namespace znDocAddMeasureLocal;
  znSelectionType type;
  ClassifyItems(type, circle);
  if (!IsCircleRadiusSelection(type)) return nullptr;
  const std::shared_ptr<znItem> item = circle.lock();
  if (!item || !itemSet) return nullptr;
  // An item can pass the selection test and still have no engine object; without one there is
  // nothing to search by.
  const gobject_ptr object = item->GetGeometry();
  if (!object) return nullptr;
  FindEquivalentCircleRadiusMeasureVisitor search(this, object);
  Accept(search, false);
  if (auto found = znDocAddParts::ShowFound(AddEditContext(), search.GetFound())) return found;
  return AddMeasure<znCircleRadiusMeasure>(*this, wxGetTranslation("Add Circle Radius Measure"),
                                           mode, saved, settings, stale, circle);
}

// Serves slope and direction alike: a direction of 0 asks for the slope, other values for the
// direction. It stands next to mode in the parameter list and both are int, so the compiler does
// not notice swapped arguments.
std::shared_ptr<znItem> znDoc::AddDirectionMeasure(const znItemHandle& line, int direction,
                                                   int mode, const znValuePtr* saved,
                                                   const znResultSettings* settings, bool stale) {
  using namespace znDocAddMeasureLocal;
  znSelectionType type;
  ClassifyItems(type, line);
  if (!IsDirectionSelection(type)) return nullptr;
  const std::shared_ptr<znItem> item = line.lock();
  if (!item || !itemSet) return nullptr;
  const gobject_ptr object = item->GetGeometry();
  if (!object) return nullptr;
  FindEquivalentDirectionMeasureVisitor search(this, object);
  Accept(search, false);
  if (auto found = znDocAddParts::ShowFound(AddEditContext(), search.GetFound())) return found;
  // The name labels the undo step and nothing more; what gets measured depends on the direction
  // passed to the constructor below.
  const wxString name = direction == 0 ? wxGetTranslation("Add Slope Measure")
                                       : wxGetTranslation("Add Direction Measure");
  // The parents pack deduces its types from the arguments, so the cast decides that the
  // constructor is given a std::int32_t.
  return AddMeasure<znDirectionMeasure>(*this, name, mode, saved, settings, stale, line,
                                        std::int32_t(direction));
}

// Measures between the ends of an arc. The caller hands over the arc alone, and its two end points
// are read from it.
std::shared_ptr<znItem> znDoc::AddArcDistanceMeasure(const znItemHandle& arc, int mode,
                                                     const znValuePtr* saved,
                                                     const znResultSettings* settings, bool stale) {
  using namespace znDocAddMeasureLocal;
  znSelectionType type;
  ClassifyItems(type, arc);
  if (!IsArcDistanceSelection(type)) return nullptr;
  // A plain item is not enough here, because the start and end points are read through znArc; an
  // item that fails the cast is refused with the test below.
  const auto item = AsPtr<znArc>(arc.lock());
  if (!item || !itemSet) return nullptr;
  const gobject_ptr object = item->GetGeometry();
  if (!object) return nullptr;
  FindEquivalentArcDistanceVisitor search(this, object);
  Accept(search, false);
  if (auto found = znDocAddParts::ShowFound(AddEditContext(), search.GetFound())) return found;
  // The new measure has three parents, in the order start point, end point, arc, while the search
  // for an equal one needs just the arc's object.
  return AddMeasure<znArcDistanceMeasure>(*this, wxGetTranslation("Add Arc Distance Measure"), mode,
                                          saved, settings, stale, item->GetStartPoint(),
                                          item->GetEndPoint(), arc);
}

std::shared_ptr<znItem> znDoc::AddCoefficientMeasure(const znItemHandle& vector, int mode,
                                                     const znValuePtr* saved,
                                                     const znResultSettings* settings, bool stale) {
  using namespace znDocAddMeasureLocal;
  znSelectionType type;
  ClassifyItems(type, vector);
  // The selection has to carry code 7, tested directly where the other adds call a named test.
  if (!HasAnyCode(type, {7})) return nullptr;
  const std::shared_ptr<znItem> item = vector.lock();
  if (!item || !itemSet) return nullptr;
  const gobject_ptr object = item->GetGeometry();
  if (!object) return nullptr;
  FindEquivalentVectorMeasureVisitor search(this, object);
  Accept(search, false);
  if (auto found = znDocAddParts::ShowFound(AddEditContext(), search.GetFound())) return found;
  // The vector is the one parent; its two components share a single measure, result and undo step.
  return AddMeasure<znVectorCoefficientMeasure>(*this, wxGetTranslation("Add Coefficient Measure"),
                                                mode, saved, settings, stale, vector);
}
