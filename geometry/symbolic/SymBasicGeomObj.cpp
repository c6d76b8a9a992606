// The symbolic record of a basic graph object and its variants.
#include "geometry/symbolic/SymBasicGeomObj.h"

#include <memory>
#include <typeinfo>

#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/gobject.h"
#include "geometry/symbolic/SymBaseVector.h"
#include "geometry/symbolic/SymGCircle.h"
#include "geometry/symbolic/SymGLine.h"
#include "geometry/symbolic/SymGPoint.h"
#include "geometry/symbolic/SymGSegment.h"
#include "geometry/symbolic/SymTransform.h"

SymGeomObj::~SymGeomObj() = default;

SymBasicGeomObj::SymBasicGeomObj(const SymBasicGeomObj& other)
    : ControlledVisibilityVertex(),
      SymGeomObj(other),
      valueKind_(other.valueKind_),
      mode_(other.mode_),
      numericStandIn_(other.numericStandIn_) {
  QUIRELLE_ASSERT(!other.exactPending_);
  for (int i = 0; i < 4; ++i) parameters_[i] = other.parameters_[i];
}

SymBasicGeomObj& SymBasicGeomObj::operator=(const SymBasicGeomObj& other) {
  if (this == &other) return *this;
  QUIRELLE_ASSERT(!other.exactPending_);
  valueKind_ = other.valueKind_;
  mode_ = other.mode_;
  numericStandIn_ = other.numericStandIn_;
  for (int i = 0; i < 4; ++i) parameters_[i] = other.parameters_[i];
  return *this;
}

SymBasicGeomObj::~SymBasicGeomObj() = default;

namespace {

// The record of an object whose dynamic type is Twin itself, without the cross-cast; null for
// any other type (kinds derived from Twin too), which the cast then answers.
template <class Twin>
SymBasicGeomObj* RecordOf(gobject* object, const std::type_info& type) {
  return type == typeid(Twin) ? static_cast<Twin*>(object) : nullptr;
}

SymBasicGeomObj* CommonTwinRecord(gobject* object) {
  const std::type_info& type = typeid(*object);
  if (SymBasicGeomObj* r = RecordOf<SymGPoint>(object, type)) return r;
  if (SymBasicGeomObj* r = RecordOf<SymGSegment>(object, type)) return r;
  if (SymBasicGeomObj* r = RecordOf<SymGLine>(object, type)) return r;
  return RecordOf<SymGCircle>(object, type);
}

}  // namespace

SymBasicGeomObj* SymBasicGeomObj::ForObject(gobject* object) {
  if (!object) return nullptr;
  // The steps ask for the record of every object they read: the common twins are known by
  // their type.
  if (SymBasicGeomObj* record = CommonTwinRecord(object)) {
    QUIRELLE_ASSERT(record == dynamic_cast<SymBasicGeomObj*>(object));
    return record;
  }
  return dynamic_cast<SymBasicGeomObj*>(object);
}

SymVector SymBasicGeomObj::SymbolicDirection() const {
  QUIRELLE_ASSERT(!exactPending_);
  switch (mode_) {
    case SymBaseVector::kUnit: return SymVector(parameters_[0], parameters_[1], true);
    case SymBaseVector::kPolar:
      return SymVector(std::make_unique<SymPolarVector>(parameters_[0], parameters_[1]));
    default: return SymVector(parameters_[0], parameters_[1], false);
  }
}

SymPoint SymBasicGeomObj::PointAtParameter(const SymScalar& t) const {
  return SymPoint(t, SymScalar(0));
}

SymLine SymBasicGeomObj::SymbolicLine() const {
  return SymLine(SymbolicDirection(), parameters_[2]);
}

SymPoint SymBasicGeomObj::SymbolicPoint() const {
  QUIRELLE_ASSERT(!exactPending_);
  switch (valueKind_) {
    case kLine:
    case kVector: return SymbolicLine().ClosestPointToOrigin();
    default: return SymPoint(parameters_[0], parameters_[1]);
  }
}

SymScalar SymBasicGeomObj::SymbolicRadius() const {
  QUIRELLE_ASSERT(!exactPending_);
  const SymScalar& p3 = parameters_[2];
  switch (mode_) {
    case kSizeArea: return sqrt(p3 / Pi());
    case kSizeCircumference: return p3 / (SymScalar(2) * Pi());
    default: return p3;
  }
}

SymScalar SymBasicGeomObj::SymbolicArea() const {
  QUIRELLE_ASSERT(!exactPending_);
  const SymScalar& p3 = parameters_[2];
  switch (mode_) {
    case kSizeArea: return p3;
    case kSizeCircumference: return pow(p3, SymScalar(2)) / (SymScalar(4) * Pi());
    default: return Pi() * pow(p3, SymScalar(2));
  }
}

SymScalar SymBasicGeomObj::SymbolicCircumference() const {
  QUIRELLE_ASSERT(!exactPending_);
  const SymScalar& p3 = parameters_[2];
  switch (mode_) {
    case kSizeArea: return SymScalar(2) * sqrt(p3 * Pi());
    case kSizeCircumference: return p3;
    default: return (SymScalar(2) * Pi()) * p3;
  }
}

SymCircle SymBasicGeomObj::SymbolicCircle() const {
  QUIRELLE_ASSERT(!exactPending_);
  return SymCircle(parameters_[0], parameters_[1], SymbolicRadius());
}

void SymBasicGeomObj::SetPoint(const SymVector& p) {
  numericStandIn_ = false;
  parameters_[0] = p.GetX();
  parameters_[1] = p.GetY();
  parameters_[2] = SymScalar(0);
  valueKind_ = kPoint;
}

void SymBasicGeomObj::SetLine(const SymLine& l) {
  SetVector(l.Normal());
  parameters_[2] = l.C();
  valueKind_ = kLine;
}

void SymBasicGeomObj::SetCircle(const SymCircle& c) {
  numericStandIn_ = false;
  const SymPoint centre = c.CenterPoint();
  parameters_[0] = centre.GetX();
  parameters_[1] = centre.GetY();
  parameters_[2] = c.Radius();
  valueKind_ = kCircle;
}

void SymBasicGeomObj::SetVector(const SymVector& v) {
  numericStandIn_ = false;
  std::int32_t kind = 0;
  v.Representation().GetStored(parameters_, &kind);
  mode_ = kind;
  valueKind_ = kVector;
}

void SymBasicGeomObj::SetDirection(const SymVector& v) {
  parameters_[0] = v.GetX();
  parameters_[1] = v.GetY();
}

void SymBasicGeomObj::SetSize(const SymScalar& value, std::int32_t sizeMode) {
  parameters_[2] = value;
  mode_ = sizeMode;
}

void SymBasicGeomObj::ApplyTransform(const SymTransform& t) {
  switch (valueKind_) {
    case kCircle: {
      const SymScalar radius = SymbolicRadius();
      SetDirection(SymTransform::Apply(t, SymbolicPoint()));
      SetSize(radius * t.Scale(), kSizeRadius);
      break;
    }
    case kPoint: SetPoint(SymTransform::Apply(t, SymbolicPoint())); break;
    case kLine: SetLine(SymTransform::Apply(t, SymbolicLine())); break;
    case kVector: SetVector(SymTransform::ApplyLinear(t, SymbolicDirection())); break;
    default: break;
  }
}

void SymBasicGeomObj::StoreTransformedInto(SymBasicGeomObj& target, const SymTransform& t,
                                           bool useInverse, int index) const {
  SymBasicGeomObj copy(*this);
  copy.ApplyTransform(useInverse ? t.Inverse() : t);
  if (index == -1) {
    target.SetLine(copy.SymbolicLine().Negated());
    return;
  }
  switch (valueKind_) {
    case kCircle: target.SetCircle(copy.SymbolicCircle()); break;
    case kPoint: target.SetPoint(copy.SymbolicPoint()); break;
    case kLine: target.SetLine(copy.SymbolicLine()); break;
    case kVector: target.SetVector(copy.SymbolicDirection()); break;
    default: break;
  }
}
