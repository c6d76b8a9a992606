// The document's add entry points whose operations live in the edit layer: each forwards to its
// operation, given the document's add context.
#include "document/edit/znDocAddAngle.h"
#include "document/edit/znDocAddAnnotation.h"
#include "document/edit/znDocAddArc.h"
#include "document/edit/znDocAddBox.h"
#include "document/edit/znDocAddConstraint.h"
#include "document/edit/znDocAddConstruction.h"
#include "document/edit/znDocAddCurveApproximation.h"
#include "document/edit/znDocAddEquation.h"
#include "document/edit/znDocAddFormula.h"
#include "document/edit/znDocAddFunctionEquation.h"
#include "document/edit/znDocAddIntersection.h"
#include "document/edit/znDocAddLocus.h"
#include "document/edit/znDocAddMeasure.h"
#include "document/edit/znDocAddMechanics.h"
#include "document/edit/znDocAddPerpendicularAnnotation.h"
#include "document/edit/znDocAddPoint.h"
#include "document/edit/znDocAddPointOnObjects.h"
#include "document/edit/znDocAddPolygon.h"
#include "document/edit/znDocAddRelation.h"
#include "document/edit/znDocAddShape.h"
#include "document/edit/znDocAddShapeMeasure.h"
#include "document/edit/znDocAddTangentToCurve.h"
#include "document/edit/znDocAddTransform.h"
#include "document/edit/znDocAddValuedConstraint.h"
#include "document/znDoc.h"

// Turns the document's add requests into calls on short-lived operation objects. All but
// MakeTempIncidence build a fresh operation from AddEditContext(), call one method on it and hand
// back its result unchanged; the temporary is destroyed at the end of that statement, so nothing
// stored in it reaches the next call. No argument is tested, defaulted or caught here, so null
// pointers, empty lists and exceptions pass straight through to or from the operation. What these
// functions do fix is which operation class serves a request and the order in which arguments
// reach it, which for several differs from their own parameter order.
std::shared_ptr<znItem> znDoc::AddPerpendicularAnnotation(const znItemHandle& a,
                                                          const znItemHandle& b) {
  return znDocAddPerpendicularAnnotation(AddEditContext()).Add(a, b);
}

// Takes the general form of a transform: the items, one defining handle, a value and an integer
// kind. AddRotation, AddDilation, AddTranslation and AddReflection do not come through here; they
// go to znDocAddConstruction, so a change to znDocAddTransform alone is not a change to the calls
// those four make.
std::shared_ptr<znItem> znDoc::AddTransform(const std::vector<znItemHandle>& items,
                                            const znItemHandle& definition, const znValuePtr& value,
                                            int kind) {
  return znDocAddTransform(AddEditContext()).Add(items, definition, value, kind);
}

// Distance and coordinate constraints share znDocAddConstraint, while circle radius and direction
// constraints go to znDocAddValuedConstraint and coefficient constraints to znDocAddRelation. Look
// up the class here before changing how a given constraint is built.
std::shared_ptr<znItem> znDoc::AddDistanceConstraint(const znItemHandle& a, const znItemHandle& b,
                                                     const znValuePtr& value) {
  return znDocAddConstraint(AddEditContext()).AddDistance(a, b, value);
}

std::shared_ptr<znItem> znDoc::AddCoordinateConstraint(const znItemHandle& point,
                                                       const znValuePtr& value) {
  return znDocAddConstraint(AddEditContext()).AddCoordinate(point, value);
}

std::shared_ptr<znItem> znDoc::AddCircleRadiusConstraint(const znItemHandle& circle,
                                                         const znValuePtr& value) {
  return znDocAddValuedConstraint(AddEditContext()).AddCircleRadius(circle, value);
}

// The integer mode goes ahead of the value, as it does for the direction annotation, where the
// formula takes the value's place.
std::shared_ptr<znItem> znDoc::AddDirectionConstraint(const znItemHandle& line, int mode,
                                                      const znValuePtr& value) {
  return znDocAddValuedConstraint(AddEditContext()).AddDirection(line, mode, value);
}

// The braces pack the trailing options into one argument by position: mode, saved, settings,
// stale. The other measures that use this bundle keep the same order, so reordering its members
// means revisiting each of those calls. The bundle is a temporary that ends with the statement,
// and saved and settings are raw pointers into the caller's storage, so what they point to has to
// stay alive for the whole call.
std::shared_ptr<znItem> znDoc::AddDistanceMeasure(const znItemHandle& a, const znItemHandle& b,
                                                  int mode, const znValuePtr* saved,
                                                  const znResultSettings* settings, bool stale) {
  return znDocAddMeasure(AddEditContext()).AddDistance(a, b, {mode, saved, settings, stale});
}

std::shared_ptr<znItem> znDoc::AddCoordinateMeasure(const znItemHandle& point, int mode,
                                                    const znValuePtr* saved,
                                                    const znResultSettings* settings, bool stale) {
  return znDocAddMeasure(AddEditContext()).AddCoordinate(point, {mode, saved, settings, stale});
}

// The quadrant travels first, ahead of the two handles, and a and b keep the caller's order.
// AddAngleConstraint and the bisector calls put the quadrant last instead, so argument lists can't
// be copied between the two groups.
std::shared_ptr<znItem> znDoc::AddAngleMeasure(const tqAngleQuadrant& quadrant,
                                               const znItemHandle& a, const znItemHandle& b,
                                               int mode, const znValuePtr* saved,
                                               const znResultSettings* settings, bool stale) {
  return znDocAddMeasure(AddEditContext()).AddAngle(quadrant, a, b, {mode, saved, settings, stale});
}

std::shared_ptr<znItem> znDoc::AddCircleRadiusMeasure(const znItemHandle& circle, int mode,
                                                      const znValuePtr* saved,
                                                      const znResultSettings* settings,
                                                      bool stale) {
  return znDocAddMeasure(AddEditContext()).AddCircleRadius(circle, {mode, saved, settings, stale});
}

// Two integers arrive side by side but part ways: direction stays a separate argument and mode
// goes into the options. A call with direction 1 and mode 2 becomes AddDirection(line, 1, {2,
// saved, settings, stale}). The compiler can't tell the two apart if a caller swaps them.
std::shared_ptr<znItem> znDoc::AddDirectionMeasure(const znItemHandle& line, int direction,
                                                   int mode, const znValuePtr* saved,
                                                   const znResultSettings* settings, bool stale) {
  return znDocAddMeasure(AddEditContext())
      .AddDirection(line, direction, {mode, saved, settings, stale});
}

std::shared_ptr<znItem> znDoc::AddArcDistanceMeasure(const znItemHandle& arc, int mode,
                                                     const znValuePtr* saved,
                                                     const znResultSettings* settings, bool stale) {
  return znDocAddMeasure(AddEditContext()).AddArcDistance(arc, {mode, saved, settings, stale});
}

std::shared_ptr<znItem> znDoc::AddCoefficientMeasure(const znItemHandle& vector, int mode,
                                                     const znValuePtr* saved,
                                                     const znResultSettings* settings, bool stale) {
  return znDocAddMeasure(AddEditContext()).AddCoefficient(vector, {mode, saved, settings, stale});
}

// Area and perimeter are served by znDocAddShapeMeasure rather than znDocAddMeasure, though the
// options are packed in the same order as for the other measures.
std::shared_ptr<znItem> znDoc::AddAreaMeasure(const znItemHandle& shape, int mode,
                                              const znValuePtr* saved,
                                              const znResultSettings* settings, bool stale) {
  return znDocAddShapeMeasure(AddEditContext()).AddArea(shape, {mode, saved, settings, stale});
}

std::shared_ptr<znItem> znDoc::AddPerimeterMeasure(const znItemHandle& shape, int mode,
                                                   const znValuePtr* saved,
                                                   const znResultSettings* settings, bool stale) {
  return znDocAddShapeMeasure(AddEditContext()).AddPerimeter(shape, {mode, saved, settings, stale});
}

// Annotations take a formula object where the matching constraint takes a znValuePtr and the
// matching measure takes the options bundle. That makes the three families distinct to the
// compiler even when they start with the same handles.
std::shared_ptr<znItem> znDoc::AddDistanceAnnotation(const znItemHandle& a, const znItemHandle& b,
                                                     const MUIObjectPtr& formula) {
  return znDocAddAnnotation(AddEditContext()).AddDistance(a, b, formula);
}

std::shared_ptr<znItem> znDoc::AddCircleRadiusAnnotation(const znItemHandle& circle,
                                                         const MUIObjectPtr& formula) {
  return znDocAddAnnotation(AddEditContext()).AddCircleRadius(circle, formula);
}

std::shared_ptr<znItem> znDoc::AddCoordinateAnnotation(const znItemHandle& point,
                                                       const MUIObjectPtr& formula) {
  return znDocAddAnnotation(AddEditContext()).AddCoordinate(point, formula);
}

std::shared_ptr<znItem> znDoc::AddDirectionAnnotation(const znItemHandle& line, int mode,
                                                      const MUIObjectPtr& formula) {
  return znDocAddAnnotation(AddEditContext()).AddDirection(line, mode, formula);
}

std::shared_ptr<znItem> znDoc::AddAngleAnnotation(const tqAngleQuadrant& quadrant,
                                                  const znItemHandle& a, const znItemHandle& b,
                                                  const MUIObjectPtr& formula) {
  return znDocAddAnnotation(AddEditContext()).AddAngle(quadrant, a, b, formula);
}

// Has the same parameter list as AddAngleAnnotation, so the method name alone decides which of the
// two annotations is made; the compiler would accept either call in place of the other.
std::shared_ptr<znItem> znDoc::AddAngleCongruenceAnnotation(const tqAngleQuadrant& quadrant,
                                                            const znItemHandle& a,
                                                            const znItemHandle& b,
                                                            const MUIObjectPtr& formula) {
  return znDocAddAnnotation(AddEditContext()).AddAngleCongruence(quadrant, a, b, formula);
}

std::shared_ptr<znItem> znDoc::AddArcDistanceAnnotation(const znItemHandle& arc,
                                                        const MUIObjectPtr& formula) {
  return znDocAddAnnotation(AddEditContext()).AddArcDistance(arc, formula);
}

std::shared_ptr<znItem> znDoc::AddCoefficientAnnotation(const znItemHandle& vector,
                                                        const MUIObjectPtr& formula) {
  return znDocAddAnnotation(AddEditContext()).AddCoefficient(vector, formula);
}

// Congruence and parallel annotations take one item and no formula. Unlike the constraints of the
// same kind, they are not given a second item to relate it to.
std::shared_ptr<znItem> znDoc::AddCongruenceAnnotation(const znItemHandle& segment) {
  return znDocAddAnnotation(AddEditContext()).AddCongruence(segment);
}

std::shared_ptr<znItem> znDoc::AddParallelAnnotation(const znItemHandle& line) {
  return znDocAddAnnotation(AddEditContext()).AddParallel(line);
}

// The argument order changes on the way through. Style comes after settings in this signature but
// goes to the operation directly after form, while mode moves into the options. With form 1, mode
// 2 and style 3, the operation is called as AddMeasure(curve, 1, 3, {2, saved, settings, stale}).
// All three are plain integers, so a mix-up compiles without complaint.
std::shared_ptr<znItem> znDoc::AddEquationMeasure(const znItemHandle& curve, int form, int mode,
                                                  const znValuePtr* saved,
                                                  const znResultSettings* settings, int style,
                                                  bool stale) {
  return znDocAddEquation(AddEditContext())
      .AddMeasure(curve, form, style, {mode, saved, settings, stale});
}

// Here form precedes the value, whereas AddFunctionEquationConstraint takes the value first and
// form last.
std::shared_ptr<znItem> znDoc::AddEquationConstraint(const znItemHandle& curve, int form,
                                                     const znValuePtr& value) {
  return znDocAddEquation(AddEditContext()).AddConstraint(curve, form, value);
}

// The value is a non-const reference, unlike in the other constraint calls, so the operation is
// able to replace the caller's pointer. The caller therefore has to pass a named variable, since a
// temporary will not bind, and should read that variable again after the call rather than rely on
// an earlier copy.
std::shared_ptr<znItem> znDoc::AddFunctionEquationConstraint(const znItemHandle& function,
                                                             znValuePtr& value, int form) {
  return znDocAddFunctionEquation(AddEditContext()).Add(function, value, form);
}

// Mode, saved and settings are passed one by one here, not as the measures' bundle, and there is
// no stale flag. The parsed expression is a raw pointer with no null test at this level; it
// remains the caller's object and has to outlive the call.
std::shared_ptr<znItem> znDoc::AddExpression(const s_point& position, const MUIObjectPtr& formula,
                                             int mode, const znValuePtr* saved,
                                             const znResultSettings* settings,
                                             const SymExpression* parsed) {
  return znDocAddFormula(AddEditContext())
      .AddExpression(position, formula, mode, saved, settings, parsed);
}

// Uses the same operation class as AddExpression but gives it just a position and a formula, with
// no mode, saved value or result settings.
std::shared_ptr<znItem> znDoc::AddAnnotationExpression(const s_point& position,
                                                       const MUIObjectPtr& formula) {
  return znDocAddFormula(AddEditContext()).AddAnnotationExpression(position, formula);
}

// The request object carries the whole description of the function, so a new option can be added
// to znFunctionRequest without changing this signature.
std::shared_ptr<znItem> znDoc::AddFunction(const znFunctionRequest& request) {
  return znDocAddFormula(AddEditContext()).AddFunction(request);
}

// Trace is an integer here but a bool in AddPointForObject. A value such as 2 reaches this
// operation intact, while passing 2 to the other function turns it into true.
std::shared_ptr<znItem> znDoc::AddPoint(const s_point& position, int trace,
                                        const ZQReal& tolerance) {
  return znDocAddPoint(AddEditContext()).Add(position, trace, tolerance);
}

// Starts from an existing geometric object instead of a position, so there is no tolerance to
// supply.
std::shared_ptr<znItem> znDoc::AddPointForObject(const gobject_ptr& object, bool trace) {
  return znDocAddPoint(AddEditContext()).AddForObject(object, trace);
}

std::shared_ptr<znItem> znDoc::AddIncidence(const znItemHandle& a, const znItemHandle& b) {
  return znDocAddRelation(AddEditContext()).AddIncidence(a, b);
}

// Relates three items that already exist, with the midpoint passed in last. AddMidpoint is the
// construction counterpart: it is given the two items alone and goes to znDocAddConstruction.
std::shared_ptr<znItem> znDoc::AddMidpointConstraint(const znItemHandle& a, const znItemHandle& b,
                                                     const znItemHandle& midpoint) {
  return znDocAddRelation(AddEditContext()).AddMidpointConstraint(a, b, midpoint);
}

// The line is an input here, following the two items it relates to. AddPerpendicularBisector takes
// just those two items, so choosing between them depends on whether the caller already has the
// line.
std::shared_ptr<znItem> znDoc::AddPerpendicularBisectorConstraint(const znItemHandle& a,
                                                                  const znItemHandle& b,
                                                                  const znItemHandle& line) {
  return znDocAddRelation(AddEditContext()).AddPerpendicularBisectorConstraint(a, b, line);
}

std::shared_ptr<znItem> znDoc::AddPerpendicularConstraint(const znItemHandle& a,
                                                          const znItemHandle& b) {
  return znDocAddRelation(AddEditContext()).AddPerpendicularConstraint(a, b);
}

// The tangency point is the third handle, after the two items in contact. Since the three share
// one type, their order is the sole thing that tells them apart.
std::shared_ptr<znItem> znDoc::AddTangency(const znItemHandle& a, const znItemHandle& b,
                                           const znItemHandle& tangencyPoint) {
  return znDocAddRelation(AddEditContext()).AddTangency(a, b, tangencyPoint);
}

std::shared_ptr<znItem> znDoc::AddCoefficientConstraint(const znItemHandle& vector,
                                                        const znValuePtr& value) {
  return znDocAddRelation(AddEditContext()).AddCoefficientConstraint(vector, value);
}

// The path comes before the point; both are handles, so reversing them still compiles.
std::shared_ptr<znItem> znDoc::AddPointProportionality(const znItemHandle& path,
                                                       const znItemHandle& point,
                                                       const znValuePtr& value) {
  return znDocAddRelation(AddEditContext()).AddPointProportionality(path, point, value);
}

// The two-item form of the congruence constraint. The empty braces fill the operation's third slot
// with a default-initialised argument, which keeps renumber in fourth place.
// AddCongruenceConstraintEx reaches the same operation method with a real third handle, so a
// change to that method affects both entry points.
std::shared_ptr<znItem> znDoc::AddCongruenceConstraint(const znItemHandle& a, const znItemHandle& b,
                                                       bool renumber) {
  return znDocAddRelation(AddEditContext()).AddCongruenceConstraint(a, b, {}, renumber);
}

std::shared_ptr<znItem> znDoc::AddCongruenceConstraintEx(const znItemHandle& a,
                                                         const znItemHandle& b,
                                                         const znItemHandle& c, bool renumber) {
  return znDocAddRelation(AddEditContext()).AddCongruenceConstraint(a, b, c, renumber);
}

// Follows the congruence pair: empty braces take the place of the third item here, and
// AddParallelConstraintEx supplies it. Both end in the same AddParallelConstraint method.
std::shared_ptr<znItem> znDoc::AddParallelConstraint(const znItemHandle& a, const znItemHandle& b,
                                                     bool renumber) {
  return znDocAddRelation(AddEditContext()).AddParallelConstraint(a, b, {}, renumber);
}

std::shared_ptr<znItem> znDoc::AddParallelConstraintEx(const znItemHandle& a, const znItemHandle& b,
                                                       const znItemHandle& c, bool renumber) {
  return znDocAddRelation(AddEditContext()).AddParallelConstraint(a, b, c, renumber);
}

// The end points are taken by value, so this function holds its own references to them during the
// call. If the operation reassigns them, the caller's pointers stay as they were; compare
// AddTangentToCurve, where the point is a reference to the caller's variable.
std::shared_ptr<znItem> znDoc::AddArc(const znItemHandle& circle, const ZQReal& start,
                                      const ZQReal& end, std::shared_ptr<znItem> startPoint,
                                      std::shared_ptr<znItem> endPoint, bool wholeTurn) {
  return znDocAddArc(AddEditContext()).Add(circle, start, end, startPoint, endPoint, wholeTurn);
}

// Builds an approximation from a range and a count, with the end points again held by value. Start
// and end share one type and keep their order, so swapping them goes unnoticed by the compiler.
std::shared_ptr<znItem> znDoc::AddCurveApproximation(const znItemHandle& curve, const ZQReal& start,
                                                     const ZQReal& end, const SymScalar& count,
                                                     std::shared_ptr<znItem> startPoint,
                                                     std::shared_ptr<znItem> endPoint) {
  return znDocAddCurveApproximation(AddEditContext())
      .Add(curve, start, end, count, startPoint, endPoint);
}

// The loading route is handed the list of points and a closed flag instead of a start and end
// value, and goes to Load rather than Add. Highest and allocated are neighbouring integers of the
// same type, so a loader has to pass them in exactly this order.
std::shared_ptr<znItem> znDoc::LoadCurveApproximation(const znItemHandle& curve,
                                                      const SymScalar& count,
                                                      const std::vector<znItemHandle>& points,
                                                      bool closed, std::int32_t highest,
                                                      std::int32_t allocated) {
  return znDocAddCurveApproximation(AddEditContext())
      .Load(curve, count, points, closed, highest, allocated);
}

// The neighbours are forwarded with the object as a list of shared pointers. The list is a const
// reference, so the operation can't add to or reorder the caller's list through it.
std::shared_ptr<znItem> znDoc::AddLineSegmentForObject(
    const gobject_ptr& object, const std::vector<std::shared_ptr<znItem>>& neighbours) {
  return znDocAddShape(AddEditContext()).AddLineSegmentForObject(object, neighbours);
}

// Takes line geometry directly, whereas AddLineSegment and AddVector are given handles to items
// that already exist.
std::shared_ptr<znItem> znDoc::AddLineInfinite(
    const s_line& start, const std::vector<std::shared_ptr<znItem>>& neighbours) {
  return znDocAddShape(AddEditContext()).AddLineInfinite(start, neighbours);
}

std::shared_ptr<znItem> znDoc::AddLineSegment(const znItemHandle& a, const znItemHandle& b) {
  return znDocAddShape(AddEditContext()).AddLineSegment(a, b);
}

// Tail comes first and head second. The order gives the vector its sense, so AddVector(p, q) and
// AddVector(q, p) are different requests.
std::shared_ptr<znItem> znDoc::AddVector(const znItemHandle& tail, const znItemHandle& head) {
  return znDocAddShape(AddEditContext()).AddVector(tail, head);
}

// The centre is the first handle and the point the second. AddNGon and its radius point follow the
// same centre-first order.
std::shared_ptr<znItem> znDoc::AddCircle(const znItemHandle& centre, const znItemHandle& point) {
  return znDocAddShape(AddEditContext()).AddCircle(centre, point);
}

// One entry point covers more than one kind of conic, chosen by the integer kind that is passed on
// unchecked. AddParabola has its own method and takes two handles and no kind.
std::shared_ptr<znItem> znDoc::AddCentralConic(const znItemHandle& a, const znItemHandle& b,
                                               const znItemHandle& c, int kind) {
  return znDocAddShape(AddEditContext()).AddCentralConic(a, b, c, kind);
}

std::shared_ptr<znItem> znDoc::AddParabola(const znItemHandle& a, const znItemHandle& b) {
  return znDocAddShape(AddEditContext()).AddParabola(a, b);
}

std::shared_ptr<znItem> znDoc::AddMidpoint(const znItemHandle& a, const znItemHandle& b) {
  return znDocAddConstruction(AddEditContext()).AddMidpoint(a, b);
}

// The reference line comes first and the point second, as in AddParallelLine. Both arguments are
// handles, so the order is not enforced by type.
std::shared_ptr<znItem> znDoc::AddPerpendicularLine(const znItemHandle& line,
                                                    const znItemHandle& point) {
  return znDocAddConstruction(AddEditContext()).AddPerpendicularLine(line, point);
}

std::shared_ptr<znItem> znDoc::AddPerpendicularBisector(const znItemHandle& a,
                                                        const znItemHandle& b) {
  return znDocAddConstruction(AddEditContext()).AddPerpendicularBisector(a, b);
}

std::shared_ptr<znItem> znDoc::AddParallelLine(const znItemHandle& line,
                                               const znItemHandle& point) {
  return znDocAddConstruction(AddEditContext()).AddParallelLine(line, point);
}

// Rotation and dilation have identical parameter types: items, a centre and a value. Nothing but
// the function name says whether the value is an angle or a factor, so passing one to the wrong
// function still compiles.
std::shared_ptr<znItem> znDoc::AddRotation(const std::vector<znItemHandle>& items,
                                           const znItemHandle& centre, const znValuePtr& angle) {
  return znDocAddConstruction(AddEditContext()).AddRotation(items, centre, angle);
}

std::shared_ptr<znItem> znDoc::AddDilation(const std::vector<znItemHandle>& items,
                                           const znItemHandle& centre, const znValuePtr& factor) {
  return znDocAddConstruction(AddEditContext()).AddDilation(items, centre, factor);
}

// Translation and reflection take no value; the single handle after the items defines the whole
// transform.
std::shared_ptr<znItem> znDoc::AddTranslation(const std::vector<znItemHandle>& items,
                                              const znItemHandle& vector) {
  return znDocAddConstruction(AddEditContext()).AddTranslation(items, vector);
}

std::shared_ptr<znItem> znDoc::AddReflection(const std::vector<znItemHandle>& items,
                                             const znItemHandle& mirror) {
  return znDocAddConstruction(AddEditContext()).AddReflection(items, mirror);
}

// The point is a non-const reference to the caller's shared pointer, so the operation may set or
// replace it in addition to returning an item. Callers need a named variable for it and should
// treat its content as possibly changed afterwards.
std::shared_ptr<znItem> znDoc::AddTangentToCurve(const znItemHandle& curve,
                                                 std::shared_ptr<znItem>& point) {
  return znDocAddTangentToCurve(AddEditContext()).Add(curve, point);
}

// The general form takes two handles. The typed variants below also take the concrete shapes, so a
// caller that has already worked out what the two items are can go directly to the matching
// method.
std::shared_ptr<znItem> znDoc::AddIntersection(const znItemHandle& a, const znItemHandle& b) {
  return znDocAddIntersection(AddEditContext()).Add(a, b);
}

std::shared_ptr<znItem> znDoc::AddCircleCircleIntersection(const std::shared_ptr<znCircle>& c1,
                                                           const std::shared_ptr<znCircle>& c2,
                                                           const znItemHandle& a,
                                                           const znItemHandle& b) {
  return znDocAddIntersection(AddEditContext()).AddCircleCircle(c1, c2, a, b);
}

// The circle goes before the line in the shape arguments. Those two have different types, so
// swapping them is a compile error unless the types convert, but the handles a and b that follow
// share one type and depend on order alone.
std::shared_ptr<znItem> znDoc::AddCircleLineIntersection(const std::shared_ptr<znCircle>& circle,
                                                         const std::shared_ptr<znLine>& line,
                                                         const znItemHandle& a,
                                                         const znItemHandle& b) {
  return znDocAddIntersection(AddEditContext()).AddCircleLine(circle, line, a, b);
}

std::shared_ptr<znItem> znDoc::AddConicLineIntersection(const std::shared_ptr<znConic>& conic,
                                                        const std::shared_ptr<znLine>& line,
                                                        const znItemHandle& a,
                                                        const znItemHandle& b) {
  return znDocAddIntersection(AddEditContext()).AddConicLine(conic, line, a, b);
}

std::shared_ptr<znItem> znDoc::AddLineLineIntersection(const std::shared_ptr<znLine>& l1,
                                                       const std::shared_ptr<znLine>& l2,
                                                       const znItemHandle& a,
                                                       const znItemHandle& b) {
  return znDocAddIntersection(AddEditContext()).AddLineLine(l1, l2, a, b);
}

// Receives two points already worked out, along with the two handles, rather than shapes to
// intersect.
std::shared_ptr<znItem> znDoc::AddTwoIntersections(const s_point& p1, const s_point& p2,
                                                   const znItemHandle& a, const znItemHandle& b) {
  return znDocAddIntersection(AddEditContext()).AddTwo(p1, p2, a, b);
}

// Answers with a bool instead of an item, and works on geometric object pointers rather than
// handles. It goes through the same operation class as the intersection adds, so the test and the
// adds can be kept in step in one place.
bool znDoc::CanAddIntersection(const gobject_ptr& a, const gobject_ptr& b) {
  return znDocAddIntersection(AddEditContext()).CanAdd(a, b);
}

// The value leads and the quadrant ends the list, unlike the other constraints here, where the
// value follows the items.
std::shared_ptr<znItem> znDoc::AddAngleConstraint(const znValuePtr& value, const znItemHandle& a,
                                                  const znItemHandle& b,
                                                  const tqAngleQuadrant& quadrant) {
  return znDocAddAngle(AddEditContext()).AddConstraint(value, a, b, quadrant);
}

// Takes the bisector as an existing third item, between the two sides and the quadrant.
// AddAngleBisector is the form without it, for callers that have no bisector to pass.
std::shared_ptr<znItem> znDoc::AddAngleBisectorConstraint(const znItemHandle& a,
                                                          const znItemHandle& b,
                                                          const znItemHandle& bisector,
                                                          const tqAngleQuadrant& quadrant) {
  return znDocAddAngle(AddEditContext()).AddBisectorConstraint(a, b, bisector, quadrant);
}

std::shared_ptr<znItem> znDoc::AddAngleBisector(const znItemHandle& a, const znItemHandle& b,
                                                const tqAngleQuadrant& quadrant) {
  return znDocAddAngle(AddEditContext()).AddBisector(a, b, quadrant);
}

// Start and end bound the variable, and the final flag tells the operation whether it may adjust
// that range. AddLocusCurve also ends in a bool, but that one is update, so the two flags are not
// interchangeable.
std::shared_ptr<znItem> znDoc::AddLocus(const znItemHandle& traced, const SymScalar& variable,
                                        const ZQReal& start, const ZQReal& end, bool adjustRange) {
  return znDocAddLocus(AddEditContext()).Add(traced, variable, start, end, adjustRange);
}

// The integer branch sits between the variable and the range, a position AddLocus does not have.
std::shared_ptr<znItem> znDoc::AddLocusCurve(const znItemHandle& traced, const SymScalar& variable,
                                             std::int32_t branch, const ZQReal& start,
                                             const ZQReal& end, bool update) {
  return znDocAddLocus(AddEditContext()).AddCurve(traced, variable, branch, start, end, update);
}

// Skipped is a raw pointer for a count, passed on as it is. This function neither clears it nor
// tests it for null, so a caller that reads it afterwards should set it to a known value
// beforehand.
std::shared_ptr<znItem> znDoc::LoadPolygon(const std::vector<gobject_ptr>& vertices,
                                           const std::vector<std::shared_ptr<znItem>>& neighbours,
                                           int* skipped) {
  return znDocAddPolygon(AddEditContext()).Load(vertices, neighbours, skipped);
}

// Loads from side records instead of bare vertices; the neighbours and the skipped pointer are
// handled just as in LoadPolygon.
std::shared_ptr<znItem> znDoc::LoadPolygonWithSegments(
    const std::vector<znPolygonSideRecord>& sides,
    const std::vector<std::shared_ptr<znItem>>& neighbours, int* skipped) {
  return znDocAddPolygon(AddEditContext()).LoadWithSegments(sides, neighbours, skipped);
}

// Goes to AddFromFlagged, separate from the two load routes, and has no way to report skipped
// entries.
std::shared_ptr<znItem> znDoc::AddPolygon(const std::vector<znItemHandle>& items) {
  return znDocAddPolygon(AddEditContext()).AddFromFlagged(items);
}

// The vertices are supplied as a list next to the symbolic count, and the two are not compared
// here, so a mismatch between them reaches the operation.
std::shared_ptr<znItem> znDoc::AddNGon(const znItemHandle& centre, const znItemHandle& radiusPoint,
                                       const SymScalar& count,
                                       const std::vector<znItemHandle>& vertices,
                                       std::int32_t maxIndex, std::int32_t /*maxVertex*/,
                                       bool lastSegment) {
  return znDocAddPolygon(AddEditContext())
      .AddNGon(centre, radiusPoint, count, vertices, maxIndex, lastSegment);
}

std::shared_ptr<znItem> znDoc::AddMass(const znItemHandle& point, const znValuePtr& value) {
  return znDocAddMechanics(AddEditContext()).AddMass(point, value);
}

std::shared_ptr<znItem> znDoc::AddMoment(const znItemHandle& line, const znValuePtr& value) {
  return znDocAddMechanics(AddEditContext()).AddMoment(line, value);
}

// Attaches to a constraint and carries two values of the same type, velocity first and
// acceleration second; swapping them would not be caught by the compiler.
std::shared_ptr<znItem> znDoc::AddVelocityAcceleration(const znItemHandle& constraint,
                                                       const znValuePtr& velocity,
                                                       const znValuePtr& acceleration) {
  return znDocAddMechanics(AddEditContext())
      .AddVelocityAcceleration(constraint, velocity, acceleration);
}

std::shared_ptr<znItem> znDoc::AddAppliedForce(const znItemHandle& item, const znValuePtr& value) {
  return znDocAddMechanics(AddEditContext()).AddAppliedForce(item, value);
}

std::shared_ptr<znItem> znDoc::AddFrictionForce(const znItemHandle& point,
                                                const znValuePtr& value) {
  return znDocAddMechanics(AddEditContext()).AddFrictionForce(point, value);
}

std::shared_ptr<znItem> znDoc::AddAppliedTorque(const znItemHandle& line, const znValuePtr& value) {
  return znDocAddMechanics(AddEditContext()).AddAppliedTorque(line, value);
}

// The settings of the element travel in one parameter object, which leaves the two attachment
// handles as the sole positional arguments that could be confused.
std::shared_ptr<znItem> znDoc::AddSpringDamperActuator(const znItemHandle& a, const znItemHandle& b,
                                                       const znSpringDamperActuatorParams& params) {
  return znDocAddMechanics(AddEditContext()).AddSpringDamperActuator(a, b, params);
}

// Placed by plain coordinates rather than a handle. It has an order but no mode, so saved,
// settings and stale are passed separately instead of in the measures' bundle.
std::shared_ptr<znItem> znDoc::AddDifferentialEquation(double x, double y, std::int32_t order,
                                                       const znValuePtr* saved,
                                                       const znResultSettings* settings,
                                                       bool stale) {
  return znDocAddMechanics(AddEditContext())
      .AddDifferentialEquation(x, y, order, saved, settings, stale);
}

// Pin first, body second, then the usual options bundle. AddReactionForceMeasure needs a single
// constraint handle and packs its options the same way.
std::shared_ptr<znItem> znDoc::AddPinReactionMeasure(const znItemHandle& pin,
                                                     const znItemHandle& body, int mode,
                                                     const znValuePtr* saved,
                                                     const znResultSettings* settings, bool stale) {
  return znDocAddMechanics(AddEditContext())
      .AddPinReactionMeasure(pin, body, {mode, saved, settings, stale});
}

std::shared_ptr<znItem> znDoc::AddReactionForceMeasure(const znItemHandle& constraint, int mode,
                                                       const znValuePtr* saved,
                                                       const znResultSettings* settings,
                                                       bool stale) {
  return znDocAddMechanics(AddEditContext())
      .AddReactionForceMeasure(constraint, {mode, saved, settings, stale});
}

// Carries two saved values. The first goes into the options bundle like that of the other
// measures, while savedSecond comes after stale in the signature and stays outside the bundle as
// its own argument. Code that restores a stored measure has to supply both in that order.
std::shared_ptr<znItem> znDoc::AddVelocityAccelerationMeasure(const znItemHandle& item, int mode,
                                                              const znValuePtr* saved,
                                                              const znResultSettings* settings,
                                                              bool stale,
                                                              const znValuePtr* savedSecond) {
  return znDocAddMechanics(AddEditContext())
      .AddVelocityAccelerationMeasure(item, {mode, saved, settings, stale}, savedSecond);
}

// Besides the returned item, the operation gets a raw bool pointer through which it can report
// back. The pointer is forwarded untested, so its initial value is the caller's responsibility.
std::shared_ptr<znItem> znDoc::AddPointOnObjects(const s_point& position, const gobject_ptr& first,
                                                 const gobject_ptr& second, const ZQReal& tolerance,
                                                 bool* made) {
  return znDocAddPointOnObjects(AddEditContext()).Add(position, first, second, tolerance, made);
}

// Works on an item that already exists and returns nothing, so the caller gets no sign here of
// whether a label was added.
void znDoc::AddPointLabel(const std::shared_ptr<znItem>& point) {
  znDocAddPointOnObjects(AddEditContext()).AddLabel(point);
}

// Calls a static method, so no operation object is built and AddEditContext() is not called. Keep
// it that way unless the temporary incidence really needs the document's context, since adding one
// would change what this call touches.
std::shared_ptr<znItem> znDoc::MakeTempIncidence(const znItemHandle& a, const znItemHandle& b,
                                                 const s_line& line) {
  return znDocAddPointOnObjects::MakeTempIncidence(a, b, line);
}

// A lookup rather than an add, kept with the point operation. It returns a handle by value, and
// callers should check what they got before using it, as nothing is verified here.
znItemHandle znDoc::FindPointInRegion(const s_region& region) {
  return znDocAddPointOnObjects(AddEditContext()).FindPointInRegion(region);
}

// The reason string is a non-const pointer the operation can write to. The pasted and from-file
// variants have no such parameter, so a caller of those has just the returned item to go by.
std::shared_ptr<znItem> znDoc::AddPicture(const znPictureSettings& settings, wxString* reason) {
  return znDocAddBox(AddEditContext()).AddPicture(settings, reason);
}

std::shared_ptr<znItem> znDoc::AddPastedPicture(const znPictureSettings& settings,
                                                const wxImage& image) {
  return znDocAddBox(AddEditContext()).AddPastedPicture(settings, image);
}

std::shared_ptr<znItem> znDoc::AddPictureFromFile(const znPictureSettings& settings,
                                                  const wxString& file) {
  return znDocAddBox(AddEditContext()).AddPictureFromFile(settings, file);
}

// Kind and options are both 32-bit integers, set apart by the data pointer between them. The data
// is shared, so the caller's own reference stays valid whatever the operation does with its
// argument. AddTableBox takes the same settings, kind and data but no options.
std::shared_ptr<znItem> znDoc::AddPlotBox(const znBoxSettings& settings, std::int32_t kind,
                                          const std::shared_ptr<znPlotData>& data,
                                          std::int32_t options) {
  return znDocAddBox(AddEditContext()).AddPlotBox(settings, kind, data, options);
}

std::shared_ptr<znItem> znDoc::AddTableBox(const znBoxSettings& settings, std::int32_t kind,
                                           const std::shared_ptr<znPlotData>& data) {
  return znDocAddBox(AddEditContext()).AddTableBox(settings, kind, data);
}

// Converted is a raw pointer through which the operation can report a second result next to the
// item. As with the other such pointers, it is neither initialised nor tested on the way through.
std::shared_ptr<znItem> znDoc::AddText(const znTextSettings& settings, bool* converted) {
  return znDocAddBox(AddEditContext()).AddText(settings, converted);
}
