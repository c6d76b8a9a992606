// The selection capabilities: for the current selection, which measure, constrain, annotate and
// construct families can act, each bit set only when the selection has the family's shape and,
// for most, no equal item exists yet and the engine would take the relation.
#include <functional>
#include <initializer_list>

#include "document/edit/znFindShapeMeasureVisitor.h"
#include "document/edit/znSelectionTypeTests.h"
#include "document/items/znItemCast.h"
#include "document/items/znItemVisitorFanOut.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentAngleVisitor.h"
#include "document/znDocFindEquivalentArcDistanceVisitor.h"
#include "document/znDocFindEquivalentCircleRadiusVisitor.h"
#include "document/znDocFindEquivalentCoordinateVisitor.h"
#include "document/znDocFindEquivalentDirectionVisitor.h"
#include "document/znDocFindEquivalentDistanceVisitor.h"
#include "document/znDocFindEquivalentIncidenceVisitor.h"
#include "document/znDocFindEquivalentMechanicsInputVisitor.h"
#include "document/znDocFindEquivalentRelationVisitor.h"
#include "document/znDocFindEquivalentVectorVisitor.h"
#include "document/znDocFindLinesOrCirclesIncidentVisitor.h"
#include "document/znDocGetAnnotationParentsVisitor.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gline.h"

namespace znDocSelectionCapabilitiesLocal {

// Null for an expired handle, so callers test the object and need not test the item.
gobject_ptr ObjectOf(const znItemHandle& handle) {
  const std::shared_ptr<znItem> item = handle.lock();
  return item ? item->GetGeometry() : gobject_ptr();
}

bool IsStraight(const znItemHandle& handle) {
  return Is<znLine>(handle.lock());
}

// Whether a search of the kind over every item finds nothing.
template <class Visitor, class... Keys>
bool NoneEqual(znDoc& document, Keys&&... keys) {
  // The visitor gets the document and the keys to compare with. The answer is true when its found
  // handle is empty or its item is gone.
  Visitor search(&document, std::forward<Keys>(keys)...);
  document.Accept(search, false);
  return !search.GetFound().lock();
}

bool IsLineOrCircle(const gobject* object) {
  return dynamic_cast<const gline*>(object) || dynamic_cast<const gcircle*>(object);
}

// None of the single item, the pair or the triple carries an annotation of the kind yet.
bool NoneAnnotated(znDoc& document, znDoc::GetAnnotationParentsVisitor::Kind kind) {
  // One walk gathers the parents that already carry annotations of each kind; the selected items
  // are then looked up in the set for this kind.
  znDoc::GetAnnotationParentsVisitor parents;
  document.Accept(parents, false);
  const auto& annotated = parents.Parents(kind);
  znItemHandle x, y, z;
  if (document.GetSingleSelected(x)) return !annotated.count(x);
  if (document.GetSelectedPair(x, y)) return !annotated.count(x) && !annotated.count(y);
  if (document.GetSelectedTriple(x, y, z))
    return !annotated.count(x) && !annotated.count(y) && !annotated.count(z);
  // A selection that is neither single, pair nor triple is not checked, so with four items
  // selected the answer is true.
  return true;
}

// The transform commands take a selection of shapes without arcs and n-gons.
bool IsTransformable(const znSelectionType& type) {
  // All tests must hold: the leading code is a shape code, codes 34 and 10 are absent, and both
  // counts are zero. One arc among ten points is enough to refuse.
  return type.StartsWithShapeCode() && !type.Has(34) && !type.Has(10) && type.arcCount == 0 &&
         type.regularPolygonCount == 0;
}

}  // namespace znDocSelectionCapabilitiesLocal

// The bits are cached, because computing them walks the document and questions the engine many
// times. They are computed again when the stale flag is set or when the item count or solve count
// differs from the one noted; adding an item, say from 7 to 8, is enough. Callers get a copy with
// its stale flag off.
znSelectionCapabilities znDoc::GetSelectionCapabilities() {
  const std::size_t count = itemSet ? itemSet->Size() : 0;
  // An add or a solve changes what already exists as well as a selection change does.
  if (capabilitiesStale || count != capabilityItemCount || solveCount != capabilitySolveCount)
    ComputeSelectionCapabilities();
  znSelectionCapabilities copy = capabilities;
  copy.stale = false;
  return copy;
}

void znDoc::ComputeSelectionCapabilities() {
  using namespace znDocSelectionCapabilitiesLocal;
  capabilities.Clear();
  // The flag and both counts are noted before the early return below, so an empty selection also
  // counts as computed and is not worked out again on each call.
  capabilitiesStale = false;
  capabilityItemCount = itemSet ? itemSet->Size() : 0;
  capabilitySolveCount = solveCount;
  figure_engine* engineOf = GetEngine();
  const znSelectionType type = GetSelectionType();
  if (!engineOf || type.codes.empty()) return;
  znSelectionCapabilities& bits = capabilities;

  znItemHandle single;
  const bool hasSingle = GetSingleSelected(single);
  // Stays null unless a single item is selected, so every test on object below also demands a
  // single selection.
  const gobject_ptr object = hasSingle ? ObjectOf(single) : gobject_ptr();
  znItemHandle first, second;
  const bool hasPair = GetSelectedPair(first, second);
  const gobject_ptr a = hasPair ? ObjectOf(first) : gobject_ptr();
  const gobject_ptr b = hasPair ? ObjectOf(second) : gobject_ptr();
  // Guards every use of a and b that reaches the engine or a search; without it, null pointers
  // would be passed on.
  const bool pairObjects = a && b;
  // The engine walks all its objects for each question: the pair's angle is asked once.
  int pairAngleFree = -1;
  const auto canAddPairAngle = [&] {
    if (pairAngleFree < 0) pairAngleFree = engineOf->can_add_angle(a.Get(), b.Get()) ? 1 : 0;
    return pairAngleFree == 1;
  };
  // The pair's angle, distance and perpendicular searches share one walk over the items.
  FindEquivalentAngleMeasureVisitor angleMeasures(this, a, b);
  FindEquivalentAngleAnnotationVisitor angleAnnotations(this, a, b);
  FindEquivalentAngleConstraintVisitor angleConstraints(this, a, b);
  FindEquivalentDistanceConstraintVisitor distanceConstraints(this, a, b);
  FindEquivalentDistanceMeasureVisitor distanceMeasures(this, a, b);
  FindEquivalentDistanceAnnotationVisitor distanceAnnotations(this, a, b);
  FindEquivalentPerpendicularVisitor perpendiculars(this, a, b);
  FindEquivalentSpringDamperActuatorVisitor springs(this, a, b);
  if (pairObjects) {
    // A search joins the walk only when the selection type can use its result. The conditions here
    // must cover those under which the results are read below: a search left out finds nothing and
    // would read as no equal item.
    znItemVisitorFanOut searches;
    if (type.Has(11) || type.Has(12)) searches.Add(springs);
    if (type.Has(12))
      for (znItemVisitor* v : std::initializer_list<znItemVisitor*>{
               &angleMeasures, &angleAnnotations, &angleConstraints, &perpendiculars})
        searches.Add(*v);
    if (IsDistanceSelection(type))
      for (znItemVisitor* v : std::initializer_list<znItemVisitor*>{
               &distanceConstraints, &distanceMeasures, &distanceAnnotations})
        searches.Add(*v);
    if (!searches.Empty()) Accept(searches, false);
  }
  // The mask has four bits, and 15 (1+2+4+8) means all are taken. A mask of 7 still leaves one
  // free, so a further angle on the same pair is offered.
  const auto quadrantFree = [](const auto& search) { return search.GetOrientationMask() != 15; };
  const auto noneFound = [](const auto& search) { return !search.GetFound().lock(); };

  // Angles.
  if (type.Has(12)) {
    // Set on the type alone, even when the selection is not a pair with geometry; the other angle
    // bits need the pair.
    bits.Set(1);
    if (pairObjects) {
      if (quadrantFree(angleMeasures)) bits.Set(4);
      if (quadrantFree(angleAnnotations)) bits.Set(0);
      if (quadrantFree(angleConstraints) && canAddPairAngle()) bits.Set(3);
    }
  }
  // Arc distances.
  if (type.Has(10) && object && NoneEqual<FindEquivalentArcDistanceVisitor>(*this, object)) {
    // Bits 19 and 21 are shared with the pair distances further down, so either branch can turn
    // them on.
    bits.Set(19);
    bits.Set(21);
  }
  // Areas and perimeters.
  if (IsAreaSelection(type) && object) {
    // The same visitor serves both families: true searches for the area here, false for the
    // perimeter below.
    znFindShapeMeasureVisitor search(object, true);
    Accept(search, false);
    if (!search.GetFound().lock()) bits.Set(5);
  }
  if (IsPerimeterSelection(type) && object) {
    znFindShapeMeasureVisitor search(object, false);
    Accept(search, false);
    if (!search.GetFound().lock()) bits.Set(46);
  }
  // Circle radii.
  if (type.Has(4) && object) {
    if (NoneEqual<FindEquivalentCircleRadiusAnnotationVisitor>(*this, object)) bits.Set(7);
    if (NoneEqual<FindEquivalentCircleRadiusMeasureVisitor>(*this, object)) bits.Set(9);
    // The constraint needs two answers: no equal item in the document and the engine's consent.
    // The engine is asked second, so an existing constraint spares that question.
    if (NoneEqual<FindEquivalentCircleRadiusConstraintVisitor>(*this, object) &&
        engineOf->can_add_radius(object.Get()))
      bits.Set(8);
  }
  if (IsCongruenceAnnotationSelection(type) &&
      NoneAnnotated(*this, GetAnnotationParentsVisitor::congruence))
    bits.Set(10);
  // Depends on the shape of the selection alone; no search for an equal item is made.
  if (IsCongruenceConstraintSelection(type)) bits.Set(11);
  // Coordinates.
  if (type.Has(2) && object) {
    if (NoneEqual<FindEquivalentCoordinateAnnotationVisitor>(*this, object)) bits.Set(12);
    if (NoneEqual<FindEquivalentCoordinateMeasureVisitor>(*this, object)) bits.Set(14);
    if (NoneEqual<FindEquivalentCoordinateConstraintVisitor>(*this, object) &&
        engineOf->can_add_coordinates(object.Get()))
      bits.Set(13);
  }
  const bool transformable = IsTransformable(type);
  // The four bits go together: all on for a transformable selection, all off otherwise.
  for (int bit : {15, 57, 58, 62})
    if (transformable) bits.Set(bit);
  // Directions.
  if (type.Has(3) && object) {
    if (NoneEqual<FindEquivalentDirectionMeasureVisitor>(*this, object)) bits.Set(18);
    if (NoneEqual<FindEquivalentDirectionAnnotationVisitor>(*this, object)) bits.Set(16);
    if (NoneEqual<FindEquivalentDirectionConstraintVisitor>(*this, object) &&
        engineOf->can_add_direction(object.Get()))
      bits.Set(17);
  }
  // Distances.
  if (IsDistanceSelection(type) && pairObjects) {
    // For two lines the engine must also accept an angle between them. For a point and a line the
    // flag is false and the angle is not asked.
    const bool lines = IsStraight(first) && IsStraight(second);
    if (noneFound(distanceConstraints) && engine->can_add_distance(a.Get(), b.Get()) &&
        (!lines || canAddPairAngle()))
      bits.Set(20);
    if (noneFound(distanceMeasures) && SelectionHasCode19Or11(type)) bits.Set(21);
    if (noneFound(distanceAnnotations)) bits.Set(19);
  }
  if (IsEnvelopeSelection(type)) bits.Set(22);
  // Equations.
  if (IsEquationMeasureSelection(type) && object) {
    // The measure bit needs no search and no engine answer; the constraint bit needs the second
    // selection test and the engine as well.
    bits.Set(24);
    if (IsEquationConstraintSelection(type) && engineOf->can_add_line_equation(object.Get()))
      bits.Set(23);
  }
  // Incidence: a point and another object, not yet joined.
  if (IsIncidenceSelection(type) && pairObjects) {
    // The pair can be selected in either order, so the point is sorted out here. If the first item
    // is no znPoint, the second is taken as the point.
    const bool firstIsPoint = Is<znPoint>(first.lock());
    const gobject_ptr point = firstIsPoint ? a : b;
    const gobject_ptr other = firstIsPoint ? b : a;
    // The three tests run in order and stop at the first refusal, so the engine is asked last.
    if (!WouldDuplicateIntersection(point, other) &&
        NoneEqual<FindEquivalentIncidenceVisitor>(*this, point, other) &&
        engineOf->can_add_incidence(point.Get(), other.Get()))
      bits.Set(27);
  }
  if (IsIntersectionSelection(type) && pairObjects && CanAddIntersection(a, b)) bits.Set(28);
  if (IsLocusSelection(type)) bits.Set(32);
  if (type.Has(11)) {
    bits.Set(41);
    bits.Set(48);
  }
  if (type.Has(19)) {
    bits.Set(43);
    bits.Set(50);
  }
  // Parallels.
  if (IsParallelConstraintSelection(type)) {
    znItemHandle x, y, z;
    if (hasPair && pairObjects) {
      if (canAddPairAngle()) bits.Set(45);
    } else if (GetSelectedTriple(x, y, z)) {
      const gobject_ptr p = ObjectOf(x), q = ObjectOf(y), r = ObjectOf(z);
      if (p && q && r && engineOf->can_add_angle(p.Get(), q.Get()) &&
          engineOf->can_add_angle(q.Get(), r.Get()) && engineOf->can_add_angle(p.Get(), r.Get()))
        bits.Set(45);
    }
  }
  if (IsParallelAnnotationSelection(type) &&
      NoneAnnotated(*this, GetAnnotationParentsVisitor::parallel))
    bits.Set(44);
  // Perpendicular constraint.
  if (type.Has(12) && pairObjects && noneFound(perpendiculars) && canAddPairAngle()) bits.Set(47);
  // Point proportional: the point first.
  if (IsPointProportionalSelection(type) && pairObjects) {
    const bool firstIsPoint = Is<znPoint>(first.lock());
    const gobject_ptr point = firstIsPoint ? a : b;
    const gobject_ptr path = firstIsPoint ? b : a;
    // The engine would take a trial animation of the point along the path.
    if (NoneEqual<FindEquivalentPointProportionalVisitor>(*this, point, path) &&
        engine->can_add_animation(point.Get(), path.Get()))
      bits.Set(53);
  }
  // Asked whatever the type is, though the early return has already ruled out a selection without
  // codes.
  if (engine->can_build_polygon()) bits.Set(54);
  // Tangency.
  if (IsTangencyConstraintSelection(type) && pairObjects &&
      NoneEqual<FindEquivalentTangencyVisitor>(*this, a, b) &&
      engineOf->can_add_incidence(a.Get(), b.Get()))
    bits.Set(59);
  if (IsTangencySelection(type)) bits.Set(60);
  // Mechanics inputs: one of each kind per object, pair or relation.
  if (type.Has(3) && object) {
    if (NoneEqual<FindEquivalentAppliedTorqueVisitor>(*this, object)) bits.Set(35);
    if (NoneEqual<FindEquivalentMomentVisitor>(*this, object)) bits.Set(37);
  }
  if (type.Has(2) && object && NoneEqual<FindEquivalentMassVisitor>(*this, object)) bits.Set(36);
  // Repeats the condition under which the spring search joined the shared walk; change the two
  // together.
  if ((type.Has(11) || type.Has(12)) && pairObjects && noneFound(springs)) bits.Set(38);
  // Any of the three codes will do, but code 48 in the selection rules the bit out.
  if ((type.Has(42) || type.Has(43) || type.Has(44)) && !type.Has(48) && object &&
      NoneEqual<FindEquivalentVelocityAccelerationVisitor>(*this, object))
    bits.Set(39);
  // Vector coefficients.
  if (type.Has(7) && object) {
    if (NoneEqual<FindEquivalentVectorAnnotationVisitor>(*this, object)) bits.Set(64);
    if (NoneEqual<FindEquivalentVectorMeasureVisitor>(*this, object)) bits.Set(66);
    auto* vector = AsPtr<znLine>(single.lock().get());
    gobject* tail = vector ? vector->GetFirstPointObject() : nullptr;
    gobject* head = vector ? vector->GetSecondPointObject() : nullptr;
    // Both ends are null when the item is not a znLine. They are tested before the engine call so
    // that no null end is passed.
    if (NoneEqual<FindEquivalentVectorConstraintVisitor>(*this, object) && tail && head &&
        engineOf->can_add_vector_coefficient(tail, head))
      bits.Set(65);
  }
}

// Tells whether putting the point on the curve would repeat an intersection. For a point already
// on line L and a curve C, the answer is true when CanAddIntersection refuses C with L; the
// incidence bit then stays off.
bool znDoc::WouldDuplicateIntersection(const gobject_ptr& point, const gobject_ptr& curve) {
  using namespace znDocSelectionCapabilitiesLocal;
  // Only lines and circles are considered; for another curve the answer is false and no walk is
  // made.
  if (!point || !curve || !IsLineOrCircle(curve.Get())) return false;
  FindLinesOrCirclesIncidentVisitor incident(point);
  Accept(incident, false);
  // The curve itself is skipped, as are objects on the point that are neither line nor circle; one
  // refused intersection settles the answer.
  for (const gobject_ptr& on : incident.found)
    if (on && on.Get() != curve.Get() && IsLineOrCircle(on.Get()) && !CanAddIntersection(curve, on))
      return true;
  return false;
}
