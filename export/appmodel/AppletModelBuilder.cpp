// The model builder's operations: exact values read from the figure's symbolic parts, copied
// into new app objects with their visibility conditions, and added in dependency order.
#include "export/appmodel/AppletModelBuilder.h"

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "export/appmodel/AppletGeometryArc.h"
#include "export/appmodel/AppletGeometryCircle.h"
#include "export/appmodel/AppletGeometryConic.h"
#include "export/appmodel/AppletGeometryCurve.h"
#include "export/appmodel/AppletGeometryLines.h"
#include "export/appmodel/AppletGeometryPicture.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/AppletGeometryPolygon.h"
#include "export/appmodel/AppletGeometryTrace.h"
#include "export/appmodel/AppletMathExpression.h"
#include "export/appmodel/AppletMechanicsObjects.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "geometry/numeric/s_region.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symbolic/ControlledVisibilityVertex.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymGAbstractParametricCurve.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "geometry/symbolic/SymGCurveApproximation.h"
#include "geometry/symbolic/SymGFunction.h"
#include "geometry/symbolic/SymGNgon.h"
#include "geometry/symbolic/SymGPolygonSegment.h"
#include "geometry/symbolic/SymVector.h"

namespace {

// The object draws only where the holder's condition is above 0; without a condition it keeps
// its clear flag and draws unconditionally.
template <class Object>
void CopyCondition(Object& object, gobject* holder) {
  // The cast gives null for a null holder as well as for one that carries no condition part, so
  // callers may pass a null holder to get an object drawn unconditionally.
  const auto* part = dynamic_cast<const ControlledVisibilityVertex*>(holder);
  if (!part || !part->HasCondition()) return;
  object.visibilityCondition = part->ConditionOrOne();
  object.hasVisibilityCondition = true;
}

// The symbolic record of the object when its value is of the kind.
SymBasicGeomObj* RecordOfKind(gobject* object, std::uint32_t kind) {
  // The kind is checked before a caller reads the value as a point, line or circle, so that a
  // record of another kind is refused with null.
  SymBasicGeomObj* record = SymBasicGeomObj::ForObject(object);
  return record && record->ValueKind() == kind ? record : nullptr;
}

template <class Object>
Object* AddTo(GeometryAppletModel& model, std::unique_ptr<Object> object, gobject* key) {
  // The key ties the app object to its figure object, and later lookups by figure object go by it.
  // Objects with no counterpart in the figure, or that need not be found again, are added with a
  // null key.
  object->key = gobject_ptr(key);
  // The list takes ownership and the caller gets a plain pointer to the object just added. The
  // downcast holds because that object was created as an Object.
  return static_cast<Object*>(model.objects.Add(std::move(object)));
}

// Whether AddPoint answers an object for it.
bool IsReadablePoint(const GeometryAppletModel& model, gobject* point) {
  // An object already in the model decides the answer by its type alone, exactly as in AddPoint;
  // the symbolic record is consulted only when there is none.
  if (AppletGeometryObject* found = model.objects.FindByGraphObject(point))
    return dynamic_cast<AppletGeometryPoint*>(found) != nullptr;
  return RecordOfKind(point, SymBasicGeomObj::kPoint) != nullptr;
}

}  // namespace

// Answers the point already made for this figure point, or makes it from the symbolic coordinates.
// Segments, polygons and mechanics symbols that share a figure point thus share one app point and
// its name. Null means that the figure object has no point value, or that it is in the model as
// something else.
AppletGeometryPoint* AppletModelBuilder::AddPoint(gobject* point) {
  if (AppletGeometryObject* found = model_.objects.FindByGraphObject(point))
    return dynamic_cast<AppletGeometryPoint*>(found);
  SymBasicGeomObj* record = RecordOfKind(point, SymBasicGeomObj::kPoint);
  if (!record) return nullptr;
  const SymPoint p = record->SymbolicPoint();
  auto object = std::make_unique<SymScalarAppletGeometryPoint>(p.GetX(), p.GetY());
  CopyCondition(*object, point);
  return AddTo(model_, std::move(object), point);
}

// A point that is already in the model gets the label too, so a second call for the same point
// replaces the first label.
AppletGeometryPoint* AppletModelBuilder::AddLabeledPoint(gobject* point, const CEString& label) {
  AppletGeometryPoint* object = AddPoint(point);
  if (object) {
    object->label = label;
    object->showLabel = true;
  }
  return object;
}

SymScalarAppletGeometryLineSegment* AppletModelBuilder::AddLineSegment(gobject* segment,
                                                                       bool builderFlag) {
  auto* ends = dynamic_cast<gsegment*>(segment);
  // Both ends are checked first, so that a segment refused leaves no end point behind.
  if (!ends || !IsReadablePoint(model_, ends->end1.Get()) ||
      !IsReadablePoint(model_, ends->end2.Get()))
    return nullptr;
  // The ends go into the list before the segment, which keeps references to them. If both ends are
  // the same figure point, the second call finds the object made by the first.
  AppletGeometryPoint* first = AddPoint(ends->end1.Get());
  AppletGeometryPoint* second = AddPoint(ends->end2.Get());
  // IsReadablePoint makes the same tests as AddPoint, so neither pointer can be null here.
  QUIRELLE_ASSERT(first && second);
  auto object = std::make_unique<SymScalarAppletGeometryLineSegment>(*first, *second);
  CopyCondition(*object, segment);
  object->builderFlag = builderFlag;
  return AddTo(model_, std::move(object), segment);
}

SymScalarAppletGeometryInfiniteLine* AppletModelBuilder::AddInfiniteLine(gobject* line,
                                                                         bool builderFlag) {
  // The three coefficients are taken as symbolic values, so the program can recompute the line
  // when the figure's variables change.
  SymBasicGeomObj* record = RecordOfKind(line, SymBasicGeomObj::kLine);
  if (!record) return nullptr;
  const SymLine l = record->SymbolicLine();
  auto object = std::make_unique<SymScalarAppletGeometryInfiniteLine>(l.A(), l.B(), l.C());
  CopyCondition(*object, line);
  object->builderFlag = builderFlag;
  return AddTo(model_, std::move(object), line);
}

SymScalarAppletGeometryCircle* AppletModelBuilder::AddCircle(gobject* circle, bool builderFlag) {
  SymBasicGeomObj* record = RecordOfKind(circle, SymBasicGeomObj::kCircle);
  if (!record) return nullptr;
  const SymCircle c = record->SymbolicCircle();
  // Centre and radius stay symbolic, as the coefficients of a line do.
  auto object =
      std::make_unique<SymScalarAppletGeometryCircle>(c.CenterX(), c.CenterY(), c.Radius());
  CopyCondition(*object, circle);
  object->builderFlag = builderFlag;
  return AddTo(model_, std::move(object), circle);
}

SymScalarAppletGeometryConic* AppletModelBuilder::AddConic(gobject* conic, bool builderFlag) {
  const SymGBasicEllipse* face = SymGBasicEllipse::ForObject(conic);
  if (!face) return nullptr;
  // The conic's own six (of a11·x² + 2·a12·x·y + a22·y² + 2·a13·x + 2·a23·y + a33, rebuilt
  // from its current axes) into the app's A·x² + B·x·y + C·y² + D·x + E·y + F.
  SymScalar a11, a22, a12, a13, a23, a33;
  // The order of the arguments matters: a22 comes before a12 here, whereas the app's conic takes
  // the x·y term second.
  face->Coefficients(a11, a22, a12, a13, a23, a33);
  const SymScalar two(2);
  // The mixed and linear terms are stored halved in the conic's own form, hence the factor two: an
  // a12 of 3 becomes a B of 6, while a11, a22 and a33 pass unchanged.
  auto object = std::make_unique<SymScalarAppletGeometryConic>(a11, two * a12, a22, two * a13,
                                                               two * a23, a33);
  CopyCondition(*object, conic);
  object->builderFlag = builderFlag;
  return AddTo(model_, std::move(object), conic);
}

SymScalarAppletGeometryParametricCurve* AppletModelBuilder::AddCurve(gobject* curve,
                                                                     bool builderFlag) {
  // A curve can be asked for more than once, directly and as the carrier of several arcs, so the
  // object made first is answered again.
  if (AppletGeometryObject* found = model_.objects.FindByGraphObject(curve))
    return dynamic_cast<SymScalarAppletGeometryParametricCurve*>(found);
  auto* formulas = dynamic_cast<SymGAbstractParametricCurve*>(curve);
  if (!formulas) return nullptr;
  // The moving point holds the curve's x and y formulas. It is added before the curve that refers
  // to it, and with a null key because no figure object corresponds to it.
  auto moving = std::make_unique<SymScalarAppletGeometryCurvePoint>(formulas->XExpression(),
                                                                    formulas->YExpression());
  moving->fixed = true;
  auto* point = AddTo(model_, std::move(moving), nullptr);
  const SymScalar parameter = formulas->ParameterVariable();
  // The domain ends are read as numbers now, unlike the formulas, which stay symbolic.
  const double start = formulas->DomainStart().value, end = formulas->DomainEnd().value;
  constexpr std::int32_t kSamples = 150;
  std::unique_ptr<SymScalarAppletGeometryParametricCurve> object;
  // A function gets its own app class but is held through the parametric curve's pointer, so the
  // condition, the flag and the adding below are common to both.
  if (dynamic_cast<SymGFunction*>(curve))
    object =
        std::make_unique<SymScalarAppletGeometryFunction>(point, parameter, start, end, kSamples);
  else
    object = std::make_unique<SymScalarAppletGeometryParametricCurve>(point, parameter, start, end,
                                                                      kSamples);
  CopyCondition(*object, curve);
  object->builderFlag = builderFlag;
  return AddTo(model_, std::move(object), curve);
}

SymScalarAppletGeometryArc* AppletModelBuilder::AddArc(gobject* arc) {
  auto* piece = dynamic_cast<SymGCurveApproximation*>(arc);
  // A null carrier covers both an object that is not a curve piece and a piece without a curve;
  // either way nothing has been added yet.
  gobject* carrier = piece ? piece->curve.Get() : nullptr;
  if (!carrier) return nullptr;
  // The carrier curve must go in before the arc's name is formed below: it can add a point and a
  // curve to the list, and the name counts the list's objects. Circles and conics are not added
  // here.
  if (dynamic_cast<SymGAbstractParametricCurve*>(carrier)) AddCurve(carrier, false);
  // The end parameters on the carrier: the start, and the start plus the piece's span.
  const SymScalar t0 = piece->StartParameter();
  // The span is the number of steps times the step: a start of 0.5 with 10 steps of 0.1 ends at
  // 1.5. The sum is symbolic, so the arc's end follows the figure.
  const SymScalar t1 = t0 + piece->CountScalar() * piece->StepParameter();
  const SymGBasicEllipse* conic = SymGBasicEllipse::ForObject(carrier);
  // Circles, ellipses and hyperbolas count as closed carriers; parabolas and parametric curves do
  // not. The conic pointer is null for a carrier that is no conic, so it is tested before its kind
  // is read.
  const bool closed = Is<gcircle>(carrier) ||
                      (conic && (conic->GetEllipse().Kind() == SymCanonicalConic::Ellipse ||
                                 conic->GetEllipse().Kind() == SymCanonicalConic::Hyperbola));
  // The parameter is named after the arc, whose name the list gives next.
  CEString name;
  // The arc's point formulas contain the parameter, so its name is needed before the arc exists.
  // With 7 objects in the list it is JGOB7T. Nothing may be added between here and the call to
  // Add, or the names would differ.
  FormatString(name, L"JGOB%ldT", static_cast<long>(model_.objects.size()));
  const SymScalar parameter(std::wstring(name), ZQReal(0), false);
  // Evaluating the piece at the symbolic parameter gives x and y as formulas in it, which the app
  // can evaluate anywhere along the arc.
  const SymPoint at = piece->CurvePointAt(parameter);
  SymScalarAppletGeometryArc* object = SymScalarAppletGeometryArc::Add(
      model_.objects, t0, t1, at.GetX(), at.GetY(), parameter, closed);
  // Checks that the name formed from the list's size is the one the arc received; a mismatch would
  // leave x and y depending on a variable the program does not set.
  QUIRELLE_ASSERT(object->GetTName() == name);
  // Add has put the arc into the list itself, so the key and the condition are set afterwards
  // instead of through AddTo.
  object->key = gobject_ptr(arc);
  CopyCondition(*object, arc);
  return object;
}

SymScalarAppletGeometryAxis* AppletModelBuilder::AddAxis(gobject* axis) {
  // The figure's axis object serves only as the holder of the condition; the app object is not
  // keyed to it.
  auto object = std::make_unique<SymScalarAppletGeometryAxis>();
  CopyCondition(*object, axis);
  return AddTo(model_, std::move(object), nullptr);
}

SymScalarAppletGeometryPointTrace* AppletModelBuilder::AddPointTrace(gobject* point,
                                                                     gobject* holder) {
  // The traced point is found or added first, so it stands before its trace in the list. The
  // condition comes from the holder, not from the point.
  AppletGeometryPoint* traced = AddPoint(point);
  if (!traced) return nullptr;
  auto object = std::make_unique<SymScalarAppletGeometryPointTrace>();
  object->tracedPoint = traced;
  CopyCondition(*object, holder);
  return AddTo(model_, std::move(object), nullptr);
}

SymScalarAppletGeometryTrace* AppletModelBuilder::AddTrace(const SymScalar& variable,
                                                           const ZQReal& start, const ZQReal& end,
                                                           const ZQReal& steps, gobject* holder) {
  // The trace starts with no traced objects; the caller adds them to the object answered here.
  auto object = std::make_unique<SymScalarAppletGeometryTrace>(variable, start, end, steps);
  CopyCondition(*object, holder);
  return AddTo(model_, std::move(object), nullptr);
}

SymScalarAppletGeometryPicture* AppletModelBuilder::AddPicture(const CEString& imageText,
                                                               const s_region& rectangle,
                                                               gobject* holder) {
  CEString id;
  // The counter gives each picture its own id, vqImage_4 when it stands at 4, and moves on at once
  // so that the next picture gets another.
  FormatString(id, L"vqImage_%d", static_cast<int>(model_.pictureCounter));
  ++model_.pictureCounter;
  auto object = std::make_unique<SymScalarAppletGeometryPicture>(
      id, rectangle.left.value, rectangle.top.value, rectangle.right.value, rectangle.bottom.value);
  // The image text is stored under the same id the picture object carries, which is how the two
  // are matched.
  model_.imageData[id] = imageText;
  CopyCondition(*object, holder);
  return AddTo(model_, std::move(object), nullptr);
}

// Each accepted side contributes either an arc side or its first end point as a corner. The sides
// AB, BC and CA of a triangle therefore give the corners A, B and C, and the last side back to A
// follows from the boundary being closed.
SymScalarAppletGeometryPolygon* AppletModelBuilder::AddPolygon(gobject* polygon) {
  auto* boundary = dynamic_cast<gcurvilinear_polygon*>(polygon);
  if (!boundary) return nullptr;
  auto object = std::make_unique<SymScalarAppletGeometryPolygon>();
  boundary->sides.for_each([&](gobject& side) {
    auto* ends = dynamic_cast<gpolygon_segment*>(&side);
    if (!ends) return;
    // Sides of other kinds are passed over and contribute neither a corner nor an arc.
    const std::int32_t kind = side.kind();
    if (kind != gk_polygon_segment && kind != gk_curve_approximation_polygon_segment &&
        kind != gk_ngon_polygon_segment)
      return;
    if (auto* along = dynamic_cast<SymGCurveApproximationPolygonSegment*>(&side)) {
      auto* piece = dynamic_cast<SymGCurveApproximation*>(along->approximation.Get());
      // Only an exact piece with known indices can be drawn as a true arc; otherwise the side
      // falls through to the straight case below.
      if (piece && piece->IsExact() && along->has_indices) {
        // The end point of an open approximation has index -1: compare the places along it.
        const bool forward = piece->normalised_index(along->first_index) <
                             piece->normalised_index(along->second_index);
        // The arc goes into the model ahead of the polygon. The return keeps the side from adding
        // a corner as well; if no arc could be made, the corner is used.
        if (SymScalarAppletGeometryArc* arc = AddArc(piece)) {
          object->AddArcSide(arc, forward);
          return;
        }
      }
    }
    // Only the first end is taken, since the second is where the next side begins and would appear
    // twice. An end that cannot be read as a point is left out.
    if (AppletGeometryPoint* corner = AddPoint(ends->end1.Get())) object->AddVertex(corner);
  });
  CopyCondition(*object, polygon);
  // The polygon itself is added last, after the corners and arcs it points to.
  return AddTo(model_, std::move(object), nullptr);
}

SymScalarAppletGeometryPolygon* AppletModelBuilder::AddNgon(gobject* ngon) {
  auto* regular = dynamic_cast<SymGNgon*>(ngon);
  if (!regular) return nullptr;
  auto object = std::make_unique<SymScalarAppletGeometryPolygon>();
  // The count is read as a number now, so the app's polygon has a fixed number of corners even if
  // the figure's count is symbolic.
  const ZQReal count = regular->ParameterScalar().Value();
  // A count that is not a number, or none an index could reach, gives no vertices.
  const double rounded = count.IsFinite() ? std::floor(count.value + 0.5) : 0;
  // The range is tested on the double before the cast, where an oversized value would be
  // undefined. A NaN fails the first comparison and gives 0, as does a count of 0.4.
  const std::int32_t n = rounded >= 1 && rounded <= std::numeric_limits<std::int32_t>::max()
                             ? static_cast<std::int32_t>(rounded)
                             : 0;
  for (std::int32_t i = 0; i < n; ++i) {
    AppletGeometryPoint* vertex = nullptr;
    // The figure's own vertex point is preferred, so that the corner is shared with whatever else
    // uses that point.
    if (gobject* point = regular->VertexPoint(i)) vertex = AddPoint(point);
    if (!vertex) {
      // A symbolic count makes only some vertices points of the figure.
      const SymPoint at = regular->SymbolicVertex(SymScalar(i));
      // A corner made from the symbolic position has no figure point to be keyed to, so it belongs
      // to this polygon alone.
      vertex = AddTo(model_, std::make_unique<SymScalarAppletGeometryPoint>(at.GetX(), at.GetY()),
                     nullptr);
    }
    object->AddVertex(vertex);
  }
  CopyCondition(*object, ngon);
  return AddTo(model_, std::move(object), nullptr);
}

// The mechanics symbols: their parents are made (or found) first, so the names they draw with
// are the program's.
SymScalarAppletMechanicsAppliedForce* AppletModelBuilder::AddAppliedForce(gobject* force,
                                                                          gobject* point,
                                                                          const SymVector& vector) {
  // The point comes first because the force keeps only its name, which the point has once it is in
  // the list. The components stay symbolic and are computed by the program under the force's own
  // name.
  AppletGeometryPoint* at = AddPoint(point);
  if (!at) return nullptr;
  auto object =
      std::make_unique<SymScalarAppletMechanicsAppliedForce>(vector.GetX(), vector.GetY());
  object->AddParentName(at->name);
  CopyCondition(*object, force);
  return AddTo(model_, std::move(object), nullptr);
}

SymScalarAppletMechanicsAppliedTorque* AppletModelBuilder::AddAppliedTorque(gobject* torque,
                                                                            gobject* segment) {
  // The segment is added as an app object of its own, together with its ends. The torque then
  // draws with the names of the two end points, first end first, and not with the segment's name.
  SymScalarAppletGeometryLineSegment* on = AddLineSegment(segment, false);
  if (!on) return nullptr;
  auto object = std::make_unique<SymScalarAppletMechanicsAppliedTorque>();
  object->AddParentName(on->First().name);
  object->AddParentName(on->Second().name);
  CopyCondition(*object, torque);
  return AddTo(model_, std::move(object), nullptr);
}

SymScalarAppletMechanicsInfiniteLineAppliedTorque* AppletModelBuilder::AddInfiniteLineAppliedTorque(
    gobject* torque, gobject* line) {
  // Unlike the torque on a segment, this one needs the line's own name, from which its drawing
  // line forms the names of the three coefficients.
  SymScalarAppletGeometryInfiniteLine* about = AddInfiniteLine(line, false);
  if (!about) return nullptr;
  auto object = std::make_unique<SymScalarAppletMechanicsInfiniteLineAppliedTorque>();
  object->AddParentName(about->name);
  CopyCondition(*object, torque);
  return AddTo(model_, std::move(object), nullptr);
}

SymScalarAppletMechanicsMassObject* AppletModelBuilder::AddMass(gobject* mass, gobject* point) {
  // The mass hangs on this point by name, so its drawing follows the point's computed coordinates.
  AppletGeometryPoint* at = AddPoint(point);
  if (!at) return nullptr;
  auto object = std::make_unique<SymScalarAppletMechanicsMassObject>();
  object->AddParentName(at->name);
  CopyCondition(*object, mass);
  return AddTo(model_, std::move(object), nullptr);
}

SymScalarAppletMechanicsSpringDamperActuator* AppletModelBuilder::AddSpringDamperActuator(
    gobject* force, gobject* first, gobject* second, bool spring, bool damper, bool actuator) {
  // Both points are checked before either is added, so a refused symbol leaves no stray point in
  // the model. The unchecked uses of AddPoint's answer below rely on this test.
  if (!IsReadablePoint(model_, first) || !IsReadablePoint(model_, second)) return nullptr;
  auto object =
      std::make_unique<SymScalarAppletMechanicsSpringDamperActuator>(spring, damper, actuator);
  // The order of the two names is the order of the ends in the drawing call.
  object->AddParentName(AddPoint(first)->name);
  object->AddParentName(AddPoint(second)->name);
  CopyCondition(*object, force);
  return AddTo(model_, std::move(object), nullptr);
}

SymScalarAppletMechanicsRotationalSpringDamperActuator*
AppletModelBuilder::AddRotationalSpringDamperActuator(gobject* torque) {
  auto object = std::make_unique<SymScalarAppletMechanicsRotationalSpringDamperActuator>();
  CopyCondition(*object, torque);
  return AddTo(model_, std::move(object), nullptr);
}

AppletMathExpression* AppletModelBuilder::AddMathExpression(double x, double y,
                                                            const SymMUIObjectPtr& formula,
                                                            gobject* holder) {
  // The font and the middle-at-anchor choice keep their defaults here; a caller that wants others
  // sets them on the object answered, before the drawing is written.
  auto object = std::make_unique<AppletMathExpression>(x, y, formula);
  CopyCondition(*object, holder);
  return AddTo(model_, std::move(object), nullptr);
}
