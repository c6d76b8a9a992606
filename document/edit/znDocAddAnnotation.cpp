// The annotation adds: marks that show a quantity without fixing it, each after the search for
// an equal item and inside the add scope; the arc distance's inside its own step only.
#include "document/edit/znDocAddAnnotation.h"

#include <wx/intl.h>

#include <vector>

#include "document/edit/znDocAddParts.h"
#include "document/edit/znDocAddScope.h"
#include "document/edit/znEditAddContext.h"
#include "document/edit/znSelectionTypeTests.h"
#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAngleAnnotation.h"
#include "document/items/znArc.h"
#include "document/items/znArcDistanceAnnotation.h"
#include "document/items/znCircleRadiusAnnotation.h"
#include "document/items/znCongruenceAnnotation.h"
#include "document/items/znCoordinateAnnotation.h"
#include "document/items/znDirectionAnnotation.h"
#include "document/items/znDistanceAnnotation.h"
#include "document/items/znItemCast.h"
#include "document/items/znParallelAnnotation.h"
#include "document/items/znVectorCoefficientAnnotation.h"
#include "document/model/znDocUndo.h"
#include "document/model/znFindSelectionTypeVisitor.h"

namespace {

// The engine objects of the items when the selection they make passes the test and the document
// has its item set; nothing is searched or added otherwise.
template <class Test, class... Items>
bool SelectionObjects(znEditAddContext& context, Test fits, std::vector<gobject_ptr>& objects,
                      const Items&... items) {
  // The tests run from left to right and stop at the first failure, so the objects are gathered
  // after the selection fits and the item set is there. They come in the order of the arguments,
  // which callers rely on when they read objects[0] and objects[1].
  znSelectionType type;
  ClassifyItems(type, items...);
  return fits(type) && context.HasItemSet() && znDocAddParts::Objects({&items...}, objects);
}

// The equal item shown when hidden, or else the annotation the maker builds, added inside its
// own add scope.
template <class Make>
std::shared_ptr<znItem> Annotate(znEditAddContext& context, const znItemHandle& equal,
                                 const wxString& name, Make make) {
  // The caller has finished the search by the time this function starts, and a found item returns
  // before the scope opens. Asking twice for the same mark therefore opens no second add step.
  if (auto found = znDocAddParts::ShowFound(context, equal)) return found;
  znDocAddScope scope(&context, name);
  // The makers here all use make_shared, which throws rather than returning null, so the
  // annotation goes to Place and Added without a test. They capture by reference, which holds
  // because make runs before this call returns.
  const std::shared_ptr<znItem> annotation = make();
  znDocAddParts::Place(context, annotation, {});
  scope.Added(annotation);
  return annotation;
}

// An annotation of a quantity on one item.
template <class Annotation, class Test, class... Extra>
std::shared_ptr<znItem> OnOneItem(znEditAddContext& context, znEditQuantity quantity, Test fits,
                                  const znItemHandle& item, const wxString& name,
                                  const MUIObjectPtr& formula, const Extra&... extra) {
  // The class, the quantity and the selection test are chosen separately by the caller and must
  // belong together, since nothing here compares them. Reading objects[0] is valid once
  // SelectionObjects has succeeded for the one item.
  std::vector<gobject_ptr> objects;
  if (!SelectionObjects(context, fits, objects, item)) return nullptr;
  // The extra arguments go between the item and the formula in the annotation's constructor. For a
  // direction that makes item, mode, formula; with no extras it is item, formula.
  return Annotate(context,
                  context.FindEquivalentQuantity(quantity, znQuantityRole::annotation, objects[0]),
                  name, [&] { return std::make_shared<Annotation>(item, extra..., formula); });
}

}  // namespace

// A distance needs two objects for its search, so this add calls Annotate itself instead of going
// through OnOneItem. The formula is used for a new annotation; an equal one already there is
// returned without receiving it.
std::shared_ptr<znItem> znDocAddAnnotation::AddDistance(const znItemHandle& a,
                                                        const znItemHandle& b,
                                                        const MUIObjectPtr& formula) {
  std::vector<gobject_ptr> objects;
  if (!SelectionObjects(context_, IsDistanceSelection, objects, a, b)) return nullptr;
  return Annotate(context_,
                  context_.FindEquivalentQuantity(
                      znEditQuantity::distance, znQuantityRole::annotation, objects[0], objects[1]),
                  wxGetTranslation("Add Distance Annotation"),
                  [&] { return std::make_shared<znDistanceAnnotation>(a, b, formula); });
}

std::shared_ptr<znItem> znDocAddAnnotation::AddCircleRadius(const znItemHandle& circle,
                                                            const MUIObjectPtr& formula) {
  return OnOneItem<znCircleRadiusAnnotation>(
      context_, znEditQuantity::circle_radius, IsCircleRadiusSelection, circle,
      wxGetTranslation("Add Circle Radius Annotation"), formula);
}

std::shared_ptr<znItem> znDocAddAnnotation::AddCoordinate(const znItemHandle& point,
                                                          const MUIObjectPtr& formula) {
  return OnOneItem<znCoordinateAnnotation>(context_, znEditQuantity::coordinate, IsPointSelection,
                                           point, wxGetTranslation("Add Coordinate Annotation"),
                                           formula);
}

std::shared_ptr<znItem> znDocAddAnnotation::AddDirection(const znItemHandle& line, int mode,
                                                         const MUIObjectPtr& formula) {
  // Mode 0 names the step for a slope, and every other value, such as 1, for a direction. Both
  // share the selection test, the annotation class and the quantity searched for; the mode is not
  // given to the search but goes to the new annotation.
  const wxString name = mode == 0 ? wxGetTranslation("Add Slope Annotation")
                                  : wxGetTranslation("Add Direction Annotation");
  return OnOneItem<znDirectionAnnotation>(context_, znEditQuantity::direction, IsDirectionSelection,
                                          line, name, formula, std::int32_t(mode));
}

// The quadrant is part of the search as well as of the new item, so the search can tell one sector
// of the two lines from another. The role limits the request to annotations, unlike the congruence
// add below.
std::shared_ptr<znItem> znDocAddAnnotation::AddAngle(const tqAngleQuadrant& quadrant,
                                                     const znItemHandle& a, const znItemHandle& b,
                                                     const MUIObjectPtr& formula) {
  std::vector<gobject_ptr> objects;
  if (!SelectionObjects(context_, IsAngleSelection, objects, a, b)) return nullptr;
  return Annotate(
      context_,
      context_.FindEquivalentAngle(znQuantityRole::annotation, quadrant, objects[0], objects[1]),
      wxGetTranslation("Add Angle Annotation"),
      [&] { return std::make_shared<znAngleAnnotation>(quadrant, a, b, formula); });
}

// The new item is the same class that AddAngle makes; the difference lies in the search. As a
// measure or a constraint may be what is found, callers must not assume that the result is a
// znAngleAnnotation.
std::shared_ptr<znItem> znDocAddAnnotation::AddAngleCongruence(const tqAngleQuadrant& quadrant,
                                                               const znItemHandle& a,
                                                               const znItemHandle& b,
                                                               const MUIObjectPtr& formula) {
  std::vector<gobject_ptr> objects;
  if (!SelectionObjects(context_, IsAngleSelection, objects, a, b)) return nullptr;
  // Every role: an angle measure or constraint already marks the angle.
  return Annotate(context_, context_.FindAngleMark(quadrant, objects[0], objects[1]),
                  wxGetTranslation("Add Angle Congruence Annotation"),
                  [&] { return std::make_shared<znAngleAnnotation>(quadrant, a, b, formula); });
}

// The checks of SelectionObjects are written out here because the arc item itself is needed, not
// just its engine object: it supplies the two end points. The locked pointer keeps the arc alive
// until the function returns.
std::shared_ptr<znItem> znDocAddAnnotation::AddArcDistance(const znItemHandle& arc,
                                                           const MUIObjectPtr& formula) {
  znSelectionType type;
  ClassifyItems(type, arc);
  if (!IsArcDistanceSelection(type) || !context_.HasItemSet()) return nullptr;
  const auto item = AsPtr<znArc>(arc.lock());
  if (!item) return nullptr;
  const gobject_ptr object = item->GetGeometry();
  if (!object) return nullptr;
  // The search comes before the step is opened, so an arc that already has its annotation returns
  // without a new step.
  const znItemHandle equal = context_.FindEquivalentQuantity(znEditQuantity::arc_distance,
                                                             znQuantityRole::annotation, object);
  if (auto found = znDocAddParts::ShowFound(context_, equal)) return found;
  // A step of its own that neither solves nor reports; its name is the measure's.
  znDocUndo undo(context_.StepDocument(), wxGetTranslation("Add Arc Distance Measure"));
  // The annotation takes the arc's start point, its end point and the arc, in that order, then the
  // formula.
  const auto annotation = std::make_shared<znArcDistanceAnnotation>(
      item->GetStartPoint(), item->GetEndPoint(), arc, formula);
  znDocAddParts::Place(context_, annotation, {});
  // Set after the annotation has been placed, this marks the step to be stored, as the bisector
  // line's add does.
  undo.discard = 0;
  return annotation;
}

std::shared_ptr<znItem> znDocAddAnnotation::AddCoefficient(const znItemHandle& vector,
                                                           const MUIObjectPtr& formula) {
  return OnOneItem<znVectorCoefficientAnnotation>(
      context_, znEditQuantity::coefficient, IsCoefficientSelection, vector,
      wxGetTranslation("Add Coefficient Annotation"), formula);
}

// The search asks for a group holding this segment rather than for a quantity, so the item
// returned may be one made by another add. There is no formula, since the mark is built from the
// segment alone.
std::shared_ptr<znItem> znDocAddAnnotation::AddCongruence(const znItemHandle& segment) {
  std::vector<gobject_ptr> objects;
  if (!SelectionObjects(context_, IsCongruenceAnnotationSelection, objects, segment))
    return nullptr;
  return Annotate(context_, context_.FindEquivalentGroup(znEditGroup::congruence, objects[0]),
                  wxGetTranslation("Add Congruence Annotation"),
                  [&] { return std::make_shared<znCongruenceAnnotation>(segment); });
}

// One line is enough to start a parallel mark: no partner is asked for, and the search looks for a
// parallel group with this line's object. Otherwise the path is that of the congruence mark, with
// its own selection test.
std::shared_ptr<znItem> znDocAddAnnotation::AddParallel(const znItemHandle& line) {
  std::vector<gobject_ptr> objects;
  if (!SelectionObjects(context_, IsParallelAnnotationSelection, objects, line)) return nullptr;
  return Annotate(context_, context_.FindEquivalentGroup(znEditGroup::parallel, objects[0]),
                  wxGetTranslation("Add Parallel Annotation"),
                  [&] { return std::make_shared<znParallelAnnotation>(line); });
}
