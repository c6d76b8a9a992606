// The generator table: one row per selection-driven command, with the document's adds its rows
// call. Adding a generator is a row here and a class name in znItemGenerators.h.
#include <cstring>
#include <list>
#include <string>

#include <wx/xrc/xmlres.h>

#include "document/items/znItemCast.h"
#include "document/items/znPoint.h"
#include "document/model/znSelectionType.h"
#include "document/results/znValueObject.h"
#include "document/znAngleMode.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentAngleVisitor.h"
#include "engine/nodes/SymScalar.h"
#include "engine/simplify/SymExpression.h"
#include "render/renderers/znCurveDialogs.h"
#include "view/generators/znAngleOrientation.h"
#include "view/generators/znGeneratorRow.h"
#include "view/generators/znGeneratorValues.h"
#include "view/generators/znItemGenerators.h"

namespace znGeneratorTableLocal {

using Gen = znDrawView::ItemGenerator;
using Items = std::vector<znItemHandle>;
using Item = std::shared_ptr<znItem>;
using A = znGeneratorAccessor;
using P = znGeneratorPlacement;
using R = znImmediateResult;

// Name kinds of the engine's generators.
constexpr int kDistanceNames = 0;
// This kind and the ones below reach the engine unchanged through next_name and name_array, so the
// numbers follow the engine's numbering. Changing one here would draw names of a different kind.
constexpr int kAngleNames = 1;
constexpr int kRadiusNames = 2;
constexpr int kSlopeNames = 3;
// Coordinates and coefficients come as two names at once, so kinds 4 and 5 go to
// NewNamedPairValue. The other kinds in this list name one value and go to NewNamedValue.
constexpr int kCoordinateNames = 4;
constexpr int kCoefficientNames = 5;
constexpr int kProportionNames = 9;

// The row's generator class, armed with the row's options and run by the view.
template <class G>
void RunRow(znDrawView& view, const znGeneratorRow& row) {
  // The generator lives on the stack for one run, so whatever is written into it during the run,
  // such as the orientation, does not carry over to the next command.
  G generator(row);
  view.RunGenerator(generator);
}

// The free quadrant of the role nearest the last press; the start record when all are taken.
template <class Search>
tqAngleQuadrant Orientation(znDoc& document, Gen& generator, const Items& items) {
  // This start record is also the answer when an item has expired or has no geometry, because the
  // search below is then skipped.
  tqAngleQuadrant quadrant(true, true, false);
  // Both items are indexed without a size check, so a row whose add calls this must deliver at
  // least two items. The locked pointers keep the items alive while the visitor works on their
  // geometry.
  const Item a = items[0].lock(), b = items[1].lock();
  if (a && b && a->GetGeometry() && b->GetGeometry()) {
    Search search(&document, a->GetGeometry(), b->GetGeometry());
    // The visitor has to walk the document before its mask is read, and before the caller adds the
    // new item, which would otherwise be among the items visited.
    document.Accept(search, false);
    ChooseAngleOrientation(items[0], items[1], quadrant, document.mousePosition,
                           search.GetOrientationMask(), false);
  }
  // The choice goes out twice: the add takes the returned copy, and the generator keeps its own
  // for the rest of the run.
  generator.orientation = quadrant;
  return quadrant;
}

// Form 0 measures a slope and takes a slope name; a nonzero form measures an angle and takes an
// angle name. CurrentDirection splits on the same test, so the name and the start value agree.
int DirectionNameKind(const Gen& generator) {
  return generator.directionForm ? kAngleNames : kSlopeNames;
}

// The measurements.
Item DistanceMeasure(znDoc& d, Gen& g, const Items& i) {
  // The numeric option is 0 for the symbolic command and 1 for the real one, as AddMeasurePair
  // sets it. The other measurement adds pass it on in the same way.
  return d.AddDistanceMeasure(i[0], i[1], g.numeric, nullptr, nullptr, false);
}
// This add serves the alternate form of the distance command, where one arc item takes the place
// of a pair, so it reads i[0] alone.
Item ArcDistanceMeasure(znDoc& d, Gen& g, const Items& i) {
  return d.AddArcDistanceMeasure(i[0], g.numeric, nullptr, nullptr, false);
}
Item AngleMeasure(znDoc& d, Gen& g, const Items& i) {
  // The visitor type decides which existing items count as taken. A measure looks at angle
  // measures, an annotation at annotations and a constraint at constraints, so an angle already
  // annotated does not block a measure of it.
  const tqAngleQuadrant q = Orientation<znDoc::FindEquivalentAngleMeasureVisitor>(d, g, i);
  return d.AddAngleMeasure(q, i[0], i[1], g.numeric, nullptr, nullptr, false);
}
Item CircleRadiusMeasure(znDoc& d, Gen& g, const Items& i) {
  return d.AddCircleRadiusMeasure(i[0], g.numeric, nullptr, nullptr, false);
}
Item CoordinateMeasure(znDoc& d, Gen& g, const Items& i) {
  return d.AddCoordinateMeasure(i[0], g.numeric, nullptr, nullptr, false);
}
// Direction and slope share this add. The slope rows set directionForm to 0, and the document
// receives that form together with the numeric option.
Item DirectionMeasure(znDoc& d, Gen& g, const Items& i) {
  return d.AddDirectionMeasure(i[0], g.directionForm, g.numeric, nullptr, nullptr, false);
}

Item AreaMeasure(znDoc& d, Gen& g, const Items& i) {
  return d.AddAreaMeasure(i[0], g.numeric);
}
Item PerimeterMeasure(znDoc& d, Gen& g, const Items& i) {
  return d.AddPerimeterMeasure(i[0], g.numeric);
}
Item EquationMeasure(znDoc& d, Gen& g, const Items& i) {
  // The implicit option comes from the row and tells the two equation commands apart; apart from
  // it, their command names and their numeric values, their rows are the same.
  const Item made = d.AddEquationMeasure(i[0], g.implicit, g.numeric, nullptr, nullptr, 0, false);
  // A real equation is computed by the solve, so it is there before the driver goes on.
  if (made && g.numeric == 1) {
    // The order matters: the solve has to run before the real equations are updated from it. A
    // null result skips both calls, and so does the symbolic form.
    d.Resolve();
    d.UpdateRealEquations();
  }
  return made;
}
Item CoefficientMeasure(znDoc& d, Gen& g, const Items& i) {
  return d.AddCoefficientMeasure(i[0], g.numeric, nullptr, nullptr, false);
}

// The annotations: a fresh name laid out as the shown value.
Item DistanceAnnotation(znDoc& d, Gen&, const Items& i) {
  // The chain is name, value, layout. If the document has no engine, NewNamedValue gives null and
  // AnnotationLayout turns that into an empty layout pointer, which is what the add then receives.
  return d.AddDistanceAnnotation(i[0], i[1], AnnotationLayout(NewNamedValue(d, kDistanceNames)));
}
Item ArcDistanceAnnotation(znDoc& d, Gen&, const Items& i) {
  return d.AddArcDistanceAnnotation(i[0], AnnotationLayout(NewNamedValue(d, kDistanceNames)));
}
Item AngleAnnotation(znDoc& d, Gen& g, const Items& i) {
  const tqAngleQuadrant q = Orientation<znDoc::FindEquivalentAngleAnnotationVisitor>(d, g, i);
  return d.AddAngleAnnotation(q, i[0], i[1], AnnotationLayout(NewNamedValue(d, kAngleNames)));
}
Item AngleCongruenceAnnotation(znDoc& d, Gen& g, const Items& i) {
  const tqAngleQuadrant q = Orientation<znDoc::FindEquivalentAngleAnnotationVisitor>(d, g, i);
  // The mark carries no name of its own, so the variable is called by a single space and no name
  // is asked of the engine. The expression is still not empty, so AnnotationLayout has something
  // to lay out.
  const SymScalar blank(L" ", ZQReal(0), false);
  return d.AddAngleCongruenceAnnotation(q, i[0], i[1],
                                        AnnotationLayout(MakeValueObject(SymExpression(blank))));
}
Item CircleRadiusAnnotation(znDoc& d, Gen&, const Items& i) {
  return d.AddCircleRadiusAnnotation(i[0], AnnotationLayout(NewNamedValue(d, kRadiusNames)));
}
Item CoordinateAnnotation(znDoc& d, Gen&, const Items& i) {
  // A point has two coordinates, so the value is a pair of names and the layout shows both.
  return d.AddCoordinateAnnotation(i[0], AnnotationLayout(NewNamedPairValue(d, kCoordinateNames)));
}
Item CoefficientAnnotation(znDoc& d, Gen&, const Items& i) {
  return d.AddCoefficientAnnotation(i[0],
                                    AnnotationLayout(NewNamedPairValue(d, kCoefficientNames)));
}
// Only i[0] is read here and in ParallelAnnotation, and both rows use the eachItem accessor.
// Moving either row to a pair accessor would leave the second item unmarked.
Item CongruenceAnnotation(znDoc& d, Gen&, const Items& i) {
  return d.AddCongruenceAnnotation(i[0]);
}
Item ParallelAnnotation(znDoc& d, Gen&, const Items& i) {
  return d.AddParallelAnnotation(i[0]);
}
Item DirectionAnnotation(znDoc& d, Gen& g, const Items& i) {
  return d.AddDirectionAnnotation(i[0], g.directionForm,
                                  AnnotationLayout(NewNamedValue(d, DirectionNameKind(g))));
}

// The constraints: a fresh name as the value the user types over at once.
Item DistanceConstraint(znDoc& d, Gen&, const Items& i) {
  // The start value is the distance in the present drawing, so the constraint begins at what is
  // already there. For example, points at (0, 0) and (3, 4) start the new name at 5.
  return d.AddDistanceConstraint(i[0], i[1],
                                 NewNamedValue(d, kDistanceNames, CurrentDistance(i[0], i[1])));
}
Item AngleConstraint(znDoc& d, Gen& g, const Items& i) {
  // The quadrant is settled first because it is used twice: CurrentAngle measures in it and the
  // constraint is stored with it. Two separate choices could give a start value that belongs to
  // another angle.
  const tqAngleQuadrant q = Orientation<znDoc::FindEquivalentAngleConstraintVisitor>(d, g, i);
  // This add takes the value ahead of the two items and the quadrant last, unlike the angle
  // measure and annotation, which take the quadrant first.
  return d.AddAngleConstraint(NewNamedValue(d, kAngleNames, CurrentAngle(i[0], i[1], q)), i[0],
                              i[1], q);
}
Item CircleRadiusConstraint(znDoc& d, Gen&, const Items& i) {
  return d.AddCircleRadiusConstraint(i[0], NewNamedValue(d, kRadiusNames, CurrentRadius(i[0])));
}
Item CoordinateConstraint(znDoc& d, Gen&, const Items& i) {
  // The position starts at the origin, so an item that has expired gives the pair (0, 0) as start
  // values instead of unset numbers.
  s_vector at(0, 0);
  const Item point = i[0].lock();
  if (point) point->GetNumericPosition(at);
  return d.AddCoordinateConstraint(i[0],
                                   NewNamedPairValue(d, kCoordinateNames, at.x.value, at.y.value));
}
Item DirectionConstraint(znDoc& d, Gen& g, const Items& i) {
  // The form is used three times, for the document, the kind of name and the start value, and must
  // be the same in all three. Mixing them would give a slope an angle name or a start value in
  // degrees.
  return d.AddDirectionConstraint(
      i[0], g.directionForm,
      NewNamedValue(d, DirectionNameKind(g), CurrentDirection(i[0], g.directionForm)));
}
Item CoefficientConstraint(znDoc& d, Gen&, const Items& i) {
  // No start values are passed here, so the pair takes the defaults of NewNamedPairValue and not
  // numbers read from the drawing, as CoordinateConstraint does.
  return d.AddCoefficientConstraint(i[0], NewNamedPairValue(d, kCoefficientNames));
}
Item PointProportional(znDoc& d, Gen&, const Items& i) {
  // The document takes the path first, the point second.
  return d.AddPointProportionality(i[1], i[0],
                                   NewNamedValue(d, kProportionNames, CurrentRatio(i[1], i[0])));
}
Item EquationConstraint(znDoc& d, Gen& g, const Items& i) {
  // The implicit form starts from the document's template for this item's kind of geometry, so the
  // user edits an equation of the right shape. The other form starts from a plain 0.
  const SymScalar equation =
      g.implicit ? d.GetEquationTemplate(static_cast<int>(znItem::GetGeometryKind(i[0])), i[0])
                 : SymScalar(0);
  return d.AddEquationConstraint(i[0], g.implicit,
                                 MakeValueObject(SymExpression(equation), GetAngleMode()));
}
Item TangentAtNewPoint(znDoc& d, Gen&, const Items& i) {
  // With one curve selected there is no point to hand over, so the document receives an empty
  // pointer. TangentAtPoint is the form for two selected items.
  std::shared_ptr<znItem> point;
  return d.AddTangentToCurve(i[0], point);
}
// The point of the pair is the tangent's point, whichever was selected first.
Item TangentAtPoint(znDoc& d, Gen&, const Items& i) {
  const std::shared_ptr<znItem> first = i[0].lock();
  const bool firstIsPoint = Is<znPoint>(first);
  std::shared_ptr<znItem> point = firstIsPoint ? first : i[1].lock();
  return d.AddTangentToCurve(firstIsPoint ? i[1] : i[0], point);
}
Item Polygon(znDoc& d, Gen&, const Items& i) {
  // The list goes to the document whole and in its own order. The row uses the selection accessor,
  // so the number of items is not fixed at two or three.
  return d.AddPolygon(i);
}
Item Incidence(znDoc& d, Gen&, const Items& i) {
  return d.AddIncidence(i[0], i[1]);
}
Item PerpendicularConstraint(znDoc& d, Gen&, const Items& i) {
  return d.AddPerpendicularConstraint(i[0], i[1]);
}
Item PerpendicularAnnotation(znDoc& d, Gen&, const Items& i) {
  return d.AddPerpendicularAnnotation(i[0], i[1]);
}
Item TangencyConstraint(znDoc& d, Gen&, const Items& i) {
  // The third argument is an empty handle, since the selection supplies just the two items that
  // are to touch.
  return d.AddTangency(i[0], i[1], znItemHandle());
}
Item CongruencePair(znDoc& d, Gen&, const Items& i) {
  return d.AddCongruenceConstraint(i[0], i[1], true);
}
Item CongruenceTriple(znDoc& d, Gen&, const Items& i) {
  // Three items need their own document call. The pair and triple adds sit in one row as form and
  // alternate, with the same selection codes, so the accessor is what separates them.
  return d.AddCongruenceConstraintEx(i[0], i[1], i[2], true);
}
Item ParallelPair(znDoc& d, Gen&, const Items& i) {
  return d.AddParallelConstraint(i[0], i[1], true);
}
Item ParallelTriple(znDoc& d, Gen&, const Items& i) {
  return d.AddParallelConstraintEx(i[0], i[1], i[2], true);
}
// The constructions: the document's adds, given the selection in its order; a line and a point
// may come either way round.
Item Midpoint(znDoc& d, Gen&, const Items& i) {
  return d.AddMidpoint(i[0], i[1]);
}
Item PerpendicularBisector(znDoc& d, Gen&, const Items& i) {
  return d.AddPerpendicularBisector(i[0], i[1]);
}
bool IsPointItem(const znItemHandle& item) {
  // The lock keeps the item alive just for the type test; the callers go on to use the handle
  // itself.
  return Is<znPoint>(item.lock());
}
Item ParallelLine(znDoc& d, Gen&, const Items& i) {
  // The document wants the line first and the point second. A selection of point then line is
  // swapped, and line then point passes through as it is.
  return IsPointItem(i[0]) ? d.AddParallelLine(i[1], i[0]) : d.AddParallelLine(i[0], i[1]);
}
Item PerpendicularLine(znDoc& d, Gen&, const Items& i) {
  return IsPointItem(i[0]) ? d.AddPerpendicularLine(i[1], i[0])
                           : d.AddPerpendicularLine(i[0], i[1]);
}
Item Intersection(znDoc& d, Gen&, const Items& i) {
  return d.AddIntersection(i[0], i[1]);
}

// The curves whose parameter and range their dialog asks for; nothing when it is cancelled.
Item Locus(znDoc& d, Gen&, const Items& i) {
  znCurveDialogs* dialogs = znCurveDialogs::Get();
  SymScalar parameter;
  ZQReal start(0), end(0);
  // Null stands for no curve, both when no dialog object is set and when the user cancels. The
  // pointer is tested first, so AskLocus is not called through null.
  if (!dialogs || !dialogs->AskLocus(&d, i[0], parameter, start, end)) return nullptr;
  const Item made = d.AddLocus(i[0], parameter, start, end, true);
  // The curve exists before the driver goes on.
  if (made) {
    // The solve comes first because the parametric form is updated from its state. Nothing needs
    // updating when the add made no curve.
    d.Resolve();
    d.UpdateLocusParametric();
  }
  return made;
}
// The item list is left unnamed because AddTraceOfSelection works from the document's own
// selection. A caller that passes other items does not change what is traced.
Item Trace(znDoc& d, Gen&, const Items&) {
  znCurveDialogs* dialogs = znCurveDialogs::Get();
  SymScalar parameter;
  ZQReal start(0), end(0), steps(0);
  // Beside the parameter and range that Locus asks for, this dialog fills in a step count. As
  // there, a missing dialog or a cancel ends the command with no item.
  if (!dialogs || !dialogs->AskTrace(&d, parameter, start, end, steps)) return nullptr;
  return d.AddTraceOfSelection(parameter, start, end, steps, true);
}

// The mechanics measures.
Item PinReaction(znDoc& d, Gen& g, const Items& i) {
  // The pin is the point, whichever was selected first; two points or none make nothing.
  const bool first = IsPointItem(i[0]), second = IsPointItem(i[1]);
  // The flags are equal for two points and for no point, so one comparison covers both cases. Past
  // it exactly one item is the pin.
  if (first == second) return nullptr;
  // The pin goes to the document first in both branches: a point and a line keep their order, a
  // line and a point are swapped.
  return first ? d.AddPinReactionMeasure(i[0], i[1], g.numeric, nullptr, nullptr, false)
               : d.AddPinReactionMeasure(i[1], i[0], g.numeric, nullptr, nullptr, false);
}
Item ReactionForce(znDoc& d, Gen& g, const Items& i) {
  return d.AddReactionForceMeasure(i[0], g.numeric, nullptr, nullptr, false);
}
Item ResultantAcceleration(znDoc& d, Gen& g, const Items& i) {
  return d.AddResultantAcceleration(i[0], g.numeric, nullptr, nullptr, false, true);
}
Item VelocityAccelerationMeasure(znDoc& d, Gen& g, const Items& i) {
  // The symbolic form brings the document's resultant accelerations up to date before the measure
  // is added, so the new item does not start from old ones. The real form goes without this step.
  if (g.numeric == 0) d.RecomputeResultantAccelerations();
  return d.AddVelocityAccelerationMeasure(i[0], g.numeric, nullptr, nullptr, false);
}
// One matching code is enough, and an empty list matches nothing. The rules below build on it and
// add codes that must be absent.
bool HasAnyCode(const znSelectionType& t, std::initializer_list<int> codes) {
  for (int code : codes)
    if (t.Has(code)) return true;
  return false;
}
bool PinReactionFits(const znSelectionType& t) {
  // These are the codes of the row's form as well. The same holds for the three rules below, so a
  // code added to a mechanics row has to be added to its rule too.
  return HasAnyCode(t, {19, 23});
}
bool ResultantAccelerationFits(const znSelectionType& t) {
  // Code 47 rules the command out whatever else is present. A selection with 42 and 47 fails here
  // but still passes ReactionForceFits, which has no such exclusion.
  return HasAnyCode(t, {42, 43, 44}) && !t.Has(47);
}
bool ReactionForceFits(const znSelectionType& t) {
  return HasAnyCode(t, {42, 43, 44, 45});
}
bool VelocityAccelerationMeasureFits(const znSelectionType& t) {
  // Two codes exclude here, 46 and 47, and either is enough. A selection with 2 passes, one with 2
  // and 46 does not.
  return HasAnyCode(t, {37, 2, 3, 7}) && !t.Has(47) && !t.Has(46);
}

Item AngleBisector(znDoc& d, Gen& g, const Items& i) {
  // The bisector makes no angle value, but it still needs to know which angle to halve. It uses
  // the search of the angle constraints, so the quadrant is chosen as for a new constraint.
  const tqAngleQuadrant q = Orientation<znDoc::FindEquivalentAngleConstraintVisitor>(d, g, i);
  return d.AddAngleBisector(i[0], i[1], q);
}

// Turns a braced list of selection codes into the fixed array a form holds, together with the
// accessor that picks the items and the add that consumes them. The two must fit: an add that
// reads i[1] needs an accessor that yields two items.
znGeneratorForm Form(std::initializer_list<int> codes, A accessor, znGeneratorAdd add,
                     bool arc = false) {
  znGeneratorForm form;
  // The bound k + 1 keeps at least one slot at the end at its initial value. Codes that do not fit
  // are dropped without notice, so the six codes of the tangent row need an array of seven or
  // more.
  std::size_t k = 0;
  for (int code : codes)
    if (k + 1 < form.codes.size()) form.codes[k++] = code;
  form.accessor = accessor;
  form.add = add;
  form.arc = arc;
  return form;
}

// The two forms of a measurement command share everything but the numeric option.
void AddMeasurePair(std::vector<znGeneratorRow>& table, const char* stem, znGeneratorRow row) {
  // The command names live as long as the table.
  static std::list<std::string> names;
  // The rows keep bare pointers into these strings. A list does not move its elements as it grows,
  // so the pointers stay valid; a vector would move short strings that are stored inside the
  // string object.
  names.push_back(std::string(stem) + "_SYMBOLIC");
  // The row is a copy taken by value, so it can be changed and pushed twice. The stem CALC_AREA
  // becomes CALC_AREA_SYMBOLIC with numeric 0, then CALC_AREA_REAL with numeric 1.
  row.command = names.back().c_str();
  row.numeric = 0;
  table.push_back(row);
  names.push_back(std::string(stem) + "_REAL");
  row.command = names.back().c_str();
  row.numeric = 1;
  table.push_back(row);
}

// Rows are built in three ways: pushed directly, sent through AddMeasurePair for the symbolic and
// real commands, or kept in a local that is changed between pushes for close variants. Pushing
// copies the row, so a later change to the local does not reach rows already in the table.
std::vector<znGeneratorRow> BuildTable() {
  std::vector<znGeneratorRow> t;
  // Passed as the alternate of rows that have one form; it has no codes, accessor or add of its
  // own set here.
  const znGeneratorForm none;
  const auto row = [&](const char* command, const char* name, znGeneratorForm form,
                       znGeneratorForm alternate, P placement, bool edit, R immediate, int bit,
                       bool graphExcluded, void (*run)(znDrawView&, const znGeneratorRow&)) {
    // The braces fill the first four members by position, so the order of members in
    // znGeneratorRow matters here. Options that are not parameters, such as numeric, implicit,
    // directionForm and selectionRule, keep their defaults until a caller sets them.
    znGeneratorRow r{command, name, form, alternate};
    r.placement = placement;
    // The rows below pass true where the add makes a fresh value for the user to type over, and
    // false for measures, constructions and marks without a value, such as parallel or
    // perpendicular.
    r.valueEdit = edit;
    r.immediate = immediate;
    // Both commands of a measurement pair share one number. The mechanics rows pass -1 and carry a
    // selection rule instead.
    r.capability = bit;
    r.graphExcluded = graphExcluded;
    r.run = run;
    return r;
  };
  using V = znDrawView;

  // Measurements.
  AddMeasurePair(t, "CALC_ANGLE",
                 row(nullptr, "Add Angle Measure", Form({12}, A::pair, AngleMeasure), none,
                     P::angle, false, R::always, 4, true, RunRow<V::AngleMeasureGenerator>));
  AddMeasurePair(t, "CALC_AREA",
                 row(nullptr, "Add Area Measure", Form({8, 4, 34, 5}, A::single, AreaMeasure), none,
                     P::stock, false, R::always, 5, false, RunRow<V::AreaMeasureGenerator>));
  AddMeasurePair(
      t, "CALC_CIRCLE_RADIUS",
      row(nullptr, "Add Circle Radius Measure", Form({4}, A::single, CircleRadiusMeasure), none,
          P::stock, false, R::whenSymbolic, 9, true, RunRow<V::CircleRadiusMeasureGenerator>));
  AddMeasurePair(t, "CALC_COORDINATE",
                 row(nullptr, "Add Coordinate Measure", Form({2}, A::single, CoordinateMeasure),
                     none, P::aroundPoint, false, R::whenSymbolic, 14, false,
                     RunRow<V::CoordinateMeasureGenerator>));
  // The row is kept in a local because direction and slope differ only in command, name and
  // directionForm. It yields four table rows: two for direction, then two for slope.
  znGeneratorRow direction =
      row(nullptr, "Add Direction Measure", Form({3}, A::single, DirectionMeasure), none,
          P::direction, false, R::whenSymbolic, 18, true, RunRow<V::DirectionMeasureGenerator>);
  AddMeasurePair(t, "CALC_DIRECTION", direction);
  direction.name = "Add Slope Measure";
  // This must come after the direction pair is pushed and before the slope pair, since each push
  // copies the row as it stands.
  direction.directionForm = 0;
  AddMeasurePair(t, "CALC_SLOPE", direction);
  AddMeasurePair(t, "CALC_DISTANCE",
                 row(nullptr, "Add Distance Measure", Form({12, 19, 11}, A::pair, DistanceMeasure),
                     Form({10}, A::single, ArcDistanceMeasure, true), P::distanceSide, false,
                     R::whenSymbolicOrArc, 21, true, RunRow<V::DistanceMeasureGenerator>));
  // The implicit option is set explicitly before each of the two pairs, and both keep the same
  // name, so only the command tells the user's choice apart.
  znGeneratorRow equation =
      row(nullptr, "Add Equation Measure", Form({5, 9, 3, 4, 6}, A::single, EquationMeasure), none,
          P::stock, false, R::always, 24, false, RunRow<V::EquationMeasureGenerator>);
  equation.implicit = 1;
  AddMeasurePair(t, "CALC_EQUATION_IMPLICIT", equation);
  equation.implicit = 0;
  AddMeasurePair(t, "CALC_EQUATION_PARAMETRIC", equation);
  AddMeasurePair(
      t, "CALC_PERIMETER",
      row(nullptr, "Add Perimeter Measure", Form({8, 4, 34}, A::single, PerimeterMeasure), none,
          P::stock, false, R::always, 46, false, RunRow<V::PerimeterMeasureGenerator>));
  AddMeasurePair(t, "CALC_VECTOR_COEFFICIENT_MEASUREMENT",
                 row(nullptr, "Add Coefficient Measure",
                     Form({11, 3}, A::single, CoefficientMeasure), none, P::aroundPoint, false,
                     R::whenSymbolic, 66, false, RunRow<V::VectorCoefficientMeasureGenerator>));

  // Mechanics measures: a graph document offers the reactions and accelerations alone.
  const auto mechanics = [&](znGeneratorRow r, bool (*rule)(const znSelectionType&)) {
    // The rule is attached to a copy of the row and returned, so it is in place before
    // AddMeasurePair makes the symbolic and real rows, and both carry it.
    r.selectionRule = rule;
    return r;
  };
  AddMeasurePair(t, "MECHANICS_PIN_REACTION",
                 mechanics(row(nullptr, "Add Pin Reaction Measure",
                               Form({19, 23}, A::pair, PinReaction), none, P::aroundPoint, false,
                               R::always, -1, false, RunRow<V::PinReactionMeasureGenerator>),
                           PinReactionFits));
  AddMeasurePair(
      t, "MECHANICS_REACTION_FORCE",
      mechanics(row(nullptr, "Add Reaction Force Measure",
                    Form({42, 43, 45, 44}, A::single, ReactionForce), none, P::stock, false,
                    R::always, -1, false, RunRow<V::ReactionForceMeasureGenerator>),
                ReactionForceFits));
  AddMeasurePair(
      t, "MECHANICS_RESULTANT_ACCELERATION",
      mechanics(row(nullptr, "Add Resultant Acceleration",
                    Form({42, 43, 44}, A::single, ResultantAcceleration), none, P::stock, false,
                    R::always, -1, false, RunRow<V::ResultantAccelerationGenerator>),
                ResultantAccelerationFits));
  AddMeasurePair(t, "MECHANICS_VELOCITY_ACCELERATION",
                 mechanics(row(nullptr, "Add Velocity Acceleration Measure",
                               Form({37, 2, 3, 7}, A::single, VelocityAccelerationMeasure), none,
                               P::aroundPoint, false, R::always, -1, true,
                               RunRow<V::VelocityAccelerationMeasureGenerator>),
                           VelocityAccelerationMeasureFits));

  // Annotations.
  t.push_back(row("CREATE_ANGLE_ANNOTATION", "Add Angle Annotation",
                  Form({12}, A::pair, AngleAnnotation), none, P::angle, true, R::never, 0, true,
                  RunRow<V::AngleAnnotationGenerator>));
  t.push_back(row("CREATE_ANGLE_CONGRUENCE_ANNOTATION", "Add Angle Congruence Annotation",
                  Form({12}, A::pair, AngleCongruenceAnnotation), none, P::stock, false, R::never,
                  0, true, RunRow<V::AngleCongruenceAnnotationGenerator>));
  t.push_back(row("CREATE_CIRCLE_RADIUS_ANNOTATION", "Add Circle Radius Annotation",
                  Form({4}, A::single, CircleRadiusAnnotation), none, P::stock, true, R::never, 7,
                  true, RunRow<V::CircleRadiusAnnotationGenerator>));
  t.push_back(row("CREATE_CONGRUENCE_ANNOTATION", "Add Congruence Annotation",
                  Form({3, 11, 13, 18}, A::eachItem, CongruenceAnnotation), none, P::stock, false,
                  R::never, 10, true, RunRow<V::CongruenceAnnotationGenerator>));
  t.push_back(row("CREATE_COORDINATE_ANNOTATION", "Add Coordinate Annotation",
                  Form({2}, A::single, CoordinateAnnotation), none, P::aroundPoint, true, R::never,
                  12, true, RunRow<V::CoordinateAnnotationGenerator>));
  znGeneratorRow directionAnnotation =
      row("CREATE_DIRECTION_ANNOTATION", "Add Direction Annotation",
          Form({3}, A::single, DirectionAnnotation), none, P::direction, true, R::never, 16, true,
          RunRow<V::DirectionAnnotationGenerator>);
  t.push_back(directionAnnotation);
  directionAnnotation.command = "CREATE_SLOPE_ANNOTATION";
  directionAnnotation.name = "Add Slope Annotation";
  // From here the row makes slope annotations: DirectionAnnotation sees form 0, takes a slope name
  // and passes the form on to the document.
  directionAnnotation.directionForm = 0;
  t.push_back(directionAnnotation);
  t.push_back(row("CREATE_DISTANCE_ANNOTATION", "Add Distance Annotation",
                  Form({12, 19, 11}, A::pair, DistanceAnnotation),
                  Form({10}, A::single, ArcDistanceAnnotation), P::distanceSide, true, R::never, 19,
                  true, RunRow<V::DistanceAnnotationGenerator>));
  t.push_back(row("CREATE_PARALLEL_ANNOTATION", "Add Parallel Annotation",
                  Form({3, 12, 17}, A::eachItem, ParallelAnnotation), none, P::stock, false,
                  R::never, 44, true, RunRow<V::ParallelAnnotationGenerator>));
  t.push_back(row("CREATE_PERPENDICULAR_ANNOTATION", "Add Perpendicular Annotation",
                  Form({12}, A::pair, PerpendicularAnnotation), none, P::stock, false, R::never, 0,
                  true, RunRow<V::PerpendicularAnnotationGenerator>));
  t.push_back(row("CREATE_VECTOR_COEFFICIENT_ANNOTATION", "Add Coefficient Annotation",
                  Form({11, 3}, A::single, CoefficientAnnotation), none, P::stock, true, R::never,
                  64, true, RunRow<V::VectorCoefficientAnnotationGenerator>));

  // Constraints.
  t.push_back(row("CONSTRAIN_ANGLE", "Add Angle Constraint", Form({12}, A::pair, AngleConstraint),
                  none, P::angle, true, R::never, 3, true, RunRow<V::AngleConstraintGenerator>));
  t.push_back(row("CONSTRAIN_CIRCLE_RADIUS", "Add Circle Radius Constraint",
                  Form({4}, A::single, CircleRadiusConstraint), none, P::stock, true, R::never, 8,
                  true, RunRow<V::CircleRadiusConstraintGenerator>));
  // The alternate differs from the main form in accessor and add alone. Two items go to
  // CongruencePair, three to CongruenceTriple; the parallel constraint below is built the same
  // way.
  t.push_back(row("CONSTRAIN_CONGRUENCE", "Add Congruence Constraint",
                  Form({13, 18}, A::pair, CongruencePair),
                  Form({13, 18}, A::triple, CongruenceTriple), P::stock, false, R::never, 11, true,
                  RunRow<V::CongruenceConstraintGenerator>));
  t.push_back(row("CONSTRAIN_COORDINATE", "Add Coordinate Constraint",
                  Form({2}, A::single, CoordinateConstraint), none, P::aroundPoint, true, R::never,
                  13, true, RunRow<V::CoordinateConstraintGenerator>));
  znGeneratorRow directionConstraint = row(
      "CONSTRAIN_DIRECTION", "Add Direction Constraint", Form({3}, A::single, DirectionConstraint),
      none, P::direction, true, R::never, 17, true, RunRow<V::DirectionConstraintGenerator>);
  t.push_back(directionConstraint);
  directionConstraint.command = "CONSTRAIN_SLOPE";
  directionConstraint.name = "Add Slope Constraint";
  directionConstraint.directionForm = 0;
  t.push_back(directionConstraint);
  t.push_back(row("CONSTRAIN_DISTANCE", "Add Distance Constraint",
                  Form({12, 19, 11}, A::pair, DistanceConstraint), none, P::distanceSide, true,
                  R::never, 20, true, RunRow<V::DistanceConstraintGenerator>));
  znGeneratorRow equationConstraint =
      row("CONSTRAIN_EQUATION_IMPLICIT", "Add Equation Constraint",
          Form({5, 3, 4}, A::single, EquationConstraint), none, P::stock, true, R::never, 23, true,
          RunRow<V::EquationConstraintGenerator>);
  // Must be set before the push, since EquationConstraint reads it to start from the equation
  // template and not from 0.
  equationConstraint.implicit = 1;
  t.push_back(equationConstraint);
  t.push_back(row("CONSTRAIN_INCIDENCE", "Add Incidence", Form({19, 20}, A::pair, Incidence), none,
                  P::stock, false, R::never, 27, true, RunRow<V::IncidenceConstraintGenerator>));
  t.push_back(row("CONSTRAIN_PARALLEL", "Add Parallel Constraint",
                  Form({12, 17}, A::pair, ParallelPair), Form({12, 17}, A::triple, ParallelTriple),
                  P::stock, false, R::never, 45, true, RunRow<V::ParallelConstraintGenerator>));
  t.push_back(row("CONSTRAIN_PERPENDICULAR", "Add Perpendicular Constraint",
                  Form({12}, A::pair, PerpendicularConstraint), none, P::stock, false, R::never, 47,
                  true, RunRow<V::PerpendicularConstraintGenerator>));
  t.push_back(row("CONSTRAIN_POINT_PROPORTIONAL", "Add Point Proportionality",
                  Form({20, 19}, A::pointAndOther, PointProportional), none, P::proportional, true,
                  R::never, 53, true, RunRow<V::PointProportionalGenerator>));
  t.push_back(row("CONSTRAIN_TANGENCY", "Add Tangency",
                  Form({28, 27, 14}, A::pair, TangencyConstraint), none, P::stock, false, R::never,
                  59, true, RunRow<V::TangencyConstraintGenerator>));
  t.push_back(row("CONSTRAIN_VECTOR_COEFFICIENT", "Add Coefficient Constraint",
                  Form({11, 3}, A::single, CoefficientConstraint), none, P::stock, true, R::never,
                  65, true, RunRow<V::VectorCoefficientConstraintGenerator>));

  // Constructions.
  t.push_back(row("CONSTRUCT_ANGLE_BISECTOR", "Add Angle Bisector",
                  Form({12}, A::pair, AngleBisector), none, P::stock, false, R::never, 1, true,
                  RunRow<V::AngleBisectorGenerator>));
  t.push_back(row("CONSTRUCT_INTERSECTION", "Add Intersection",
                  Form({28, 27, 14, 13, 12}, A::pair, Intersection), none, P::stock, false,
                  R::never, 28, true, RunRow<V::IntersectionGenerator>));
  t.push_back(row("CONSTRUCT_MIDPOINT", "Add Midpoint", Form({11}, A::pair, Midpoint), none,
                  P::stock, false, R::never, 41, true, RunRow<V::MidpointGenerator>));
  t.push_back(row("CONSTRUCT_PARALLEL", "Add Parallel Line", Form({19}, A::pair, ParallelLine),
                  none, P::stock, false, R::never, 43, true, RunRow<V::ParallelGenerator>));
  t.push_back(row("CONSTRUCT_PERPENDICULAR", "Add Perpendicular Line",
                  Form({19}, A::pair, PerpendicularLine), none, P::stock, false, R::never, 50, true,
                  RunRow<V::PerpendicularGenerator>));
  t.push_back(row("CONSTRUCT_PERP_BISECTOR", "Add Perpendicular Bisector",
                  Form({11}, A::pair, PerpendicularBisector), none, P::stock, false, R::never, 48,
                  true, RunRow<V::PerpendicularBisectorGenerator>));
  t.push_back(row("CONSTRUCT_POLYGON", "Add Polygon", Form({25, 26, 30}, A::selection, Polygon),
                  none, P::stock, false, R::never, 54, true, RunRow<V::PolygonGenerator>));
  // One selected curve takes the first form, and a curve with a point takes the alternate. The
  // code lists of the two forms are equal and have to be changed together.
  t.push_back(row("CONSTRUCT_TANGENT_TO_CURVE", "Add Tangent to Curve",
                  Form({6, 5, 4, 21, 9, 20}, A::single, TangentAtNewPoint),
                  Form({6, 5, 4, 21, 9, 20}, A::pair, TangentAtPoint), P::stock, false, R::never,
                  60, true, RunRow<V::TangencyGenerator>));
  t.push_back(row("DRAW_LOCUS", "Add Locus", Form({2, 3, 4}, A::single, Locus), none, P::stock,
                  false, R::never, 32, true, RunRow<V::LocusGenerator>));
  // The generator takes any selection of figure objects (its own test), traced as a whole.
  t.push_back(row("DRAW_ENVELOPE", "Add Trace", Form({2}, A::selection, Trace), none, P::stock,
                  false, R::never, 22, true, RunRow<V::EnvelopeGenerator>));
  return t;
}

}  // namespace znGeneratorTableLocal

// The table is built on the first call and shared from then on. It is const and does not grow, so
// a row pointer from FindGeneratorRow stays valid until the program ends.
const std::vector<znGeneratorRow>& GeneratorTable() {
  // The list of command names in AddMeasurePair is constructed while this table is being built, so
  // it is finished first and destroyed last. The rows' name pointers therefore hold for the
  // table's whole life.
  static const std::vector<znGeneratorRow> table = znGeneratorTableLocal::BuildTable();
  return table;
}

// Turns a menu or toolbar id back into its row by comparing it with the resource id of each
// command name. Null means that the id belongs to no generator command.
const znGeneratorRow* FindGeneratorRow(int id) {
  for (const znGeneratorRow& row : GeneratorTable())
    if (wxXmlResource::GetXRCID(row.command) == id) return &row;
  return nullptr;
}

// The match is exact, and measurements are listed by their full command names: CALC_AREA_REAL
// finds a row, CALC_AREA gives null. Rows start with a null command only until AddMeasurePair
// names them, so strcmp does not meet a null here.
const znGeneratorRow* FindGeneratorRow(const char* command) {
  for (const znGeneratorRow& row : GeneratorTable())
    if (std::strcmp(row.command, command) == 0) return &row;
  return nullptr;
}
