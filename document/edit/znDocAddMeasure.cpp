// The measure adds of the document's quantities: no relation and no add scope, but the same
// checks and equal-item search, one undo step and one solve.
#include "document/edit/znDocAddMeasure.h"

#include <wx/intl.h>

#include <initializer_list>
#include <vector>

#include "document/edit/znDocAddParts.h"
#include "document/edit/znEditAddContext.h"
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
#include "document/model/znFindSelectionTypeVisitor.h"

namespace {

using znDocAddMeasureStep::AddMeasure;

// The measure of a quantity on one object: the equal one shown, else a new one.
template <class Measure, class... Parents>
std::shared_ptr<znItem> OnOneObject(znEditAddContext& context, znEditQuantity quantity,
                                    bool (*test)(const znSelectionType&), const znItemHandle& item,
                                    const wxString& name, const znDocMeasureStart& start,
                                    const Parents&... parents) {
  // SelectedObjects both tests the selection and fills this list. The index 0 below is valid
  // because a failed call returns first.
  std::vector<gobject_ptr> objects;
  if (!znDocAddParts::SelectedObjects(context, test, {&item}, objects)) return nullptr;
  // The role limits the search to measures, so a constraint of the same quantity on this object is
  // not what is asked for.
  const znItemHandle equal =
      context.FindEquivalentQuantity(quantity, znQuantityRole::measure, objects[0]);
  if (auto found = znDocAddParts::ShowFound(context, equal)) return found;
  // The item comes first among the parents and any extra arguments follow it. AddMeasure hands
  // them to the constructor in that order, before the mode and the saved value.
  return AddMeasure<Measure>(context, name, start, item, parents...);
}

// OnOneObject takes its test as a plain function pointer with one argument, so this check is
// wrapped in a function of that shape.
bool IsCoefficient(const znSelectionType& type) {
  return HasAnyCode(type, {7});
}

}  // namespace

std::shared_ptr<znItem> znDocAddMeasure::AddDistance(const znItemHandle& a, const znItemHandle& b,
                                                     const znDocMeasureStart& start) {
  // Two handles go in, so both objects[0] and objects[1] are filled once the selection test has
  // passed.
  std::vector<gobject_ptr> objects;
  if (!znDocAddParts::SelectedObjects(context_, IsDistanceSelection, {&a, &b}, objects))
    return nullptr;
  const znItemHandle equal = context_.FindEquivalentQuantity(
      znEditQuantity::distance, znQuantityRole::measure, objects[0], objects[1]);
  // An equal measure ends the call here, so start is not applied to it: its mode, settings and
  // saved value serve new measures alone.
  if (auto found = znDocAddParts::ShowFound(context_, equal)) return found;
  return AddMeasure<znDistanceMeasure>(context_, wxGetTranslation("Add Distance Measure"), start, a,
                                       b);
}

std::shared_ptr<znItem> znDocAddMeasure::AddCoordinate(const znItemHandle& point,
                                                       const znDocMeasureStart& start) {
  // No extra arguments follow start, so the measure is built from the point alone.
  return OnOneObject<znCoordinateMeasure>(context_, znEditQuantity::coordinate, IsPointSelection,
                                          point, wxGetTranslation("Add Coordinate Measure"), start);
}

std::shared_ptr<znItem> znDocAddMeasure::AddAngle(const tqAngleQuadrant& quadrant,
                                                  const znItemHandle& a, const znItemHandle& b,
                                                  const znDocMeasureStart& start) {
  std::vector<gobject_ptr> objects;
  if (!znDocAddParts::SelectedObjects(context_, IsAngleSelection, {&a, &b}, objects))
    return nullptr;
  // An angle has its own search because the two lines do not settle which angle is meant; the
  // quadrant has to be compared too.
  const znItemHandle equal =
      context_.FindEquivalentAngle(znQuantityRole::measure, quadrant, objects[0], objects[1]);
  if (auto found = znDocAddParts::ShowFound(context_, equal)) return found;
  // The quadrant leads the parents here, in front of the two lines, and the order must match the
  // constructor of znAngleMeasure.
  return AddMeasure<znAngleMeasure>(context_, wxGetTranslation("Add Angle Measure"), start,
                                    quadrant, a, b);
}

std::shared_ptr<znItem> znDocAddMeasure::AddCircleRadius(const znItemHandle& circle,
                                                         const znDocMeasureStart& start) {
  // The selection test is specific to the radius, so an object that does not suit it is turned
  // away before the search.
  return OnOneObject<znCircleRadiusMeasure>(context_, znEditQuantity::circle_radius,
                                            IsCircleRadiusSelection, circle,
                                            wxGetTranslation("Add Circle Radius Measure"), start);
}

std::shared_ptr<znItem> znDocAddMeasure::AddDirection(const znItemHandle& line, int direction,
                                                      const znDocMeasureStart& start) {
  // Zero names the step as a slope, and any other value, 1 or -1 alike, names it as a direction.
  const wxString name = direction == 0 ? wxGetTranslation("Add Slope Measure")
                                       : wxGetTranslation("Add Direction Measure");
  // The direction travels as a trailing parent, so the constructor gets it after the line and
  // before the result mode.
  return OnOneObject<znDirectionMeasure>(context_, znEditQuantity::direction, IsDirectionSelection,
                                         line, name, start, std::int32_t(direction));
}

std::shared_ptr<znItem> znDocAddMeasure::AddArcDistance(const znItemHandle& arc,
                                                        const znDocMeasureStart& start) {
  // This add repeats the steps of OnOneObject by hand because it needs the typed arc, whose two
  // end points also become parents of the measure.
  znSelectionType type;
  ClassifyItems(type, arc);
  if (!IsArcDistanceSelection(type)) return nullptr;
  // The selection test works on the classification, so the item is still cast and checked before
  // its end points are read.
  const auto item = AsPtr<znArc>(arc.lock());
  if (!item || !context_.HasItemSet()) return nullptr;
  const gobject_ptr object = item->GetGeometry();
  if (!object) return nullptr;
  const znItemHandle equal = context_.FindEquivalentQuantity(znEditQuantity::arc_distance,
                                                             znQuantityRole::measure, object);
  if (auto found = znDocAddParts::ShowFound(context_, equal)) return found;
  // The parents are start point, end point and arc, in that order. They are read from the arc at
  // the time of the add.
  return AddMeasure<znArcDistanceMeasure>(context_, wxGetTranslation("Add Arc Distance Measure"),
                                          start, item->GetStartPoint(), item->GetEndPoint(), arc);
}

std::shared_ptr<znItem> znDocAddMeasure::AddCoefficient(const znItemHandle& vector,
                                                        const znDocMeasureStart& start) {
  // The same path as the other measures on one object, with the local test in place of a shared
  // one.
  return OnOneObject<znVectorCoefficientMeasure>(
      context_, znEditQuantity::coefficient, IsCoefficient, vector,
      wxGetTranslation("Add Coefficient Measure"), start);
}
