// The model builder's operations: exact values read from the figure's symbolic parts, copied
// into new app objects with their visibility conditions, and added in dependency order.
#include "export/appmodel/AppletModelBuilder.h"

#include <memory>
#include <utility>

#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "export/appmodel/AppletGeometryArc.h"
#include "export/appmodel/AppletGeometryCircle.h"
#include "export/appmodel/AppletGeometryConic.h"
#include "export/appmodel/AppletGeometryLines.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/AppletGeometryTrace.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symbolic/ControlledVisibilityVertex.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "geometry/symbolic/SymGCurveApproximation.h"

namespace {

// The object draws only where the holder's condition is above 0; without a condition it keeps
// its clear flag and draws unconditionally.
template <class Object>
void CopyCondition(Object& object, gobject* holder) {
  const auto* part = dynamic_cast<const ControlledVisibilityVertex*>(holder);
  if (!part || !part->HasCondition()) return;
  object.visibilityCondition = part->ConditionOrOne();
  object.hasVisibilityCondition = true;
}

// The symbolic record of the object when its value is of the kind.
SymBasicGeomObj* RecordOfKind(gobject* object, std::uint32_t kind) {
  SymBasicGeomObj* record = SymBasicGeomObj::ForObject(object);
  return record && record->ValueKind() == kind ? record : nullptr;
}

template <class Object>
Object* AddTo(GeometryAppletModel& model, std::unique_ptr<Object> object, gobject* key) {
  object->key = gobject_ptr(key);
  return static_cast<Object*>(model.objects.Add(std::move(object)));
}

// Whether AddPoint answers an object for it.
bool IsReadablePoint(const GeometryAppletModel& model, gobject* point) {
  if (AppletGeometryObject* found = model.objects.FindByGraphObject(point))
    return dynamic_cast<AppletGeometryPoint*>(found) != nullptr;
  return RecordOfKind(point, SymBasicGeomObj::kPoint) != nullptr;
}

}  // namespace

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
  AppletGeometryPoint* first = AddPoint(ends->end1.Get());
  AppletGeometryPoint* second = AddPoint(ends->end2.Get());
  QUIRELLE_ASSERT(first && second);
  auto object = std::make_unique<SymScalarAppletGeometryLineSegment>(*first, *second);
  CopyCondition(*object, segment);
  object->builderFlag = builderFlag;
  return AddTo(model_, std::move(object), segment);
}

SymScalarAppletGeometryInfiniteLine* AppletModelBuilder::AddInfiniteLine(gobject* line,
                                                                         bool builderFlag) {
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
  face->Coefficients(a11, a22, a12, a13, a23, a33);
  const SymScalar two(2);
  auto object = std::make_unique<SymScalarAppletGeometryConic>(a11, two * a12, a22, two * a13,
                                                               two * a23, a33);
  CopyCondition(*object, conic);
  object->builderFlag = builderFlag;
  return AddTo(model_, std::move(object), conic);
}

SymScalarAppletGeometryArc* AppletModelBuilder::AddArc(gobject* arc) {
  auto* piece = dynamic_cast<SymGCurveApproximation*>(arc);
  gobject* carrier = piece ? piece->curve.Get() : nullptr;
  if (!carrier) return nullptr;
  // The end parameters on the carrier: the start, and the start plus the piece's span.
  const SymScalar t0 = piece->StartParameter();
  const SymScalar t1 = t0 + piece->CountScalar() * piece->StepParameter();
  const SymGBasicEllipse* conic = SymGBasicEllipse::ForObject(carrier);
  const bool closed = Is<gcircle>(carrier) ||
                      (conic && (conic->GetEllipse().Kind() == SymCanonicalConic::Ellipse ||
                                 conic->GetEllipse().Kind() == SymCanonicalConic::Hyperbola));
  // The parameter is named after the arc, whose name the list gives next.
  CEString name;
  FormatString(name, L"JGOB%ldT", static_cast<long>(model_.objects.size()));
  const SymScalar parameter(std::wstring(name), ZQReal(0), false);
  const SymPoint at = piece->CurvePointAt(parameter);
  SymScalarAppletGeometryArc* object = SymScalarAppletGeometryArc::Add(
      model_.objects, t0, t1, at.GetX(), at.GetY(), parameter, closed);
  QUIRELLE_ASSERT(object->GetTName() == name);
  object->key = gobject_ptr(arc);
  CopyCondition(*object, arc);
  return object;
}

SymScalarAppletGeometryAxis* AppletModelBuilder::AddAxis(gobject* axis) {
  auto object = std::make_unique<SymScalarAppletGeometryAxis>();
  CopyCondition(*object, axis);
  return AddTo(model_, std::move(object), nullptr);
}

SymScalarAppletGeometryPointTrace* AppletModelBuilder::AddPointTrace(gobject* point,
                                                                     gobject* holder) {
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
  auto object = std::make_unique<SymScalarAppletGeometryTrace>(variable, start, end, steps);
  CopyCondition(*object, holder);
  return AddTo(model_, std::move(object), nullptr);
}
