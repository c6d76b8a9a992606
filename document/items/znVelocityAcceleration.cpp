// A prescribed velocity and acceleration.
#include "document/items/znVelocityAcceleration.h"

#include <wx/intl.h>

#include "document/items/znAngleConstraint.h"
#include "document/items/znCircleRadiusConstraint.h"
#include "document/items/znCoordinateConstraint.h"
#include "document/items/znDirectionConstraint.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znItemCast.h"
#include "document/items/znPointOffsetAttachment.h"
#include "document/items/znPointProportional.h"
#include "document/items/znVectorCoefficientConstraint.h"
#include "geometry/mechanics/AppliedVelocity.h"
#include "geometry/mechanics/Motor.h"
#include "geometry/solver/gobject_cast.h"

namespace znVelocityAccelerationFile {

// Splits a vector or point value into its components. The kind is tested before the object is
// read, and any other kind returns false with x and y untouched.
bool VectorParts(const SymExpression& value, SymScalar& x, SymScalar& y) {
  const auto kind = value.Kind();
  if (kind != SymExpressionKind::Vector && kind != SymExpressionKind::Point) return false;
  return value.Object()->Components(x, y);
}

}  // namespace znVelocityAccelerationFile

znVelocityAcceleration::znVelocityAcceleration(const gobject_ptr& object,
                                               const znItemHandle& constraint)
    : znMechanicsInput(object, constraint, std::make_shared<znPointOffsetAttachment>()) {}

wxString znVelocityAcceleration::GetTypeName() const {
  return wxGetTranslation("velocity acceleration");
}

bool znVelocityAcceleration::GetValues(SymExpression& velocity, SymExpression& acceleration) const {
  if (!object_) return false;
  // The type test must come before the static cast, which checks nothing itself. Motor and
  // AppliedVelocity are told apart this way in each method that reads or changes the object.
  if (Is<Motor>(object_)) {
    const auto* motor = static_cast<const Motor*>(object_.Get());
    velocity = SymExpression(motor->Velocity());
    acceleration = SymExpression(motor->AccelerationValue());
    return true;
  }
  if (Is<AppliedVelocity>(object_)) {
    const auto* applied = static_cast<const AppliedVelocity*>(object_.Get());
    velocity = SymExpression(applied->Velocity());
    acceleration = SymExpression(applied->Acceleration());
    return true;
  }
  return false;
}

bool znVelocityAcceleration::SetValues(const SymExpression& velocity,
                                       const SymExpression& acceleration) {
  using namespace znVelocityAccelerationFile;
  if (!object_) return false;
  if (Is<Motor>(object_)) {
    // Both values are tested before either setter runs, so a scalar velocity paired with a vector
    // acceleration leaves the motor as it was.
    if (!velocity.HoldsScalar() || !acceleration.HoldsScalar()) return false;
    auto* motor = static_cast<Motor*>(object_.Get());
    motor->SetVelocity(velocity.Object()->AsScalar());
    motor->SetAcceleration(acceleration.Object()->AsScalar());
    return true;
  }
  if (Is<AppliedVelocity>(object_)) {
    SymScalar vx, vy, ax, ay;
    // The parts go into locals first; the applied velocity is touched only when all four
    // components are known.
    if (!VectorParts(velocity, vx, vy) || !VectorParts(acceleration, ax, ay)) return false;
    auto* applied = static_cast<AppliedVelocity*>(object_.Get());
    // Rebuilding from components stores a vector even when the caller passed a point value.
    applied->SetVelocity(SymVector(vx, vy, false));
    applied->SetAcceleration(SymVector(ax, ay, false));
    return true;
  }
  return false;
}

void znVelocityAcceleration::OnObjectChanged(const gobject_ptr& old,
                                             const gobject_ptr& replacement) {
  // A null old object is turned away here, since it would otherwise compare equal to an unset
  // target and attach the replacement to it.
  if (!object_ || !old) return;
  if (Is<Motor>(object_)) {
    auto* motor = static_cast<Motor*>(object_.Get());
    // Only an input that drives the replaced object is retargeted; one that drives another
    // relation keeps its target.
    if (motor->Target() == old.Get()) motor->SetTarget(replacement);
  } else if (Is<AppliedVelocity>(object_)) {
    auto* applied = static_cast<AppliedVelocity*>(object_.Get());
    if (applied->Target() == old.Get()) applied->SetTarget(replacement);
  }
}

bool znVelocityAcceleration::IsAngularTarget(const znItemHandle& item) {
  // The locked pointer keeps the item alive for the tests that follow.
  const auto live = item.lock();
  if (!live) return false;
  if (Is<znAngleConstraint>(live)) return true;
  const auto* direction = AsPtr<const znDirectionConstraint>(live.get());
  // A direction constraint counts by its mode: in angle mode it is angular and not linear, in
  // slope mode the reverse, and in any other mode neither.
  return direction && direction->mode == znDirection::angle;
}

bool znVelocityAcceleration::IsLinearTarget(const znItemHandle& item) {
  const auto live = item.lock();
  if (!live) return false;
  // These three types are linear whatever their state; only the direction constraint below needs
  // its mode looked at.
  if (Is<znCircleRadiusConstraint>(live) || Is<znDistanceConstraint>(live) ||
      Is<znPointProportional>(live))
    return true;
  const auto* direction = AsPtr<const znDirectionConstraint>(live.get());
  return direction && direction->mode == znDirection::slope;
}

bool znVelocityAcceleration::IsVectorTarget(const znItemHandle& item) {
  const auto live = item.lock();
  // These are the constraints on a pair of values, matching the vector form that SetValues demands
  // for an applied velocity, whereas a motor takes scalars.
  return live && (Is<znCoordinateConstraint>(live) || Is<znVectorCoefficientConstraint>(live));
}
