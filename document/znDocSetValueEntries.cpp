// The document's set-value entry points: each forwards to the typed-value visit or to the
// operation of the item's class.
#include <wx/intl.h>

#include "document/edit/znDocSetItemValueVisitor.h"
#include "document/edit/znDocSetValueOperations.h"
#include "document/items/znAngleConstraint.h"
#include "document/items/znAppliedForce.h"
#include "document/items/znAppliedTorque.h"
#include "document/items/znCircleRadiusConstraint.h"
#include "document/items/znCoordinateConstraint.h"
#include "document/items/znCurveApproximation.h"
#include "document/items/znDirectionConstraint.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znEquationConstraint.h"
#include "document/items/znFunctionEquationConstraint.h"
#include "document/items/znMass.h"
#include "document/items/znMoment.h"
#include "document/items/znNgon.h"
#include "document/items/znPointProportional.h"
#include "document/items/znSpringDamperActuator.h"
#include "document/items/znTransform.h"
#include "document/items/znVectorCoefficientConstraint.h"
#include "document/items/znVelocityAcceleration.h"
#include "document/znDoc.h"

// Sets the value of an item named by a handle and answers whether it was taken. A caller that
// doesn't know the item's class comes through SetItemValue, where the item accepts a visitor and
// the visitor picks the operation. The other setters each fix one class and, in most cases, hand
// their arguments to a znDocSetValue built for that call over ValueEditContext(). The constraint,
// transform and shape setters mostly go through SetByHandle with a step name, the mechanics ones
// through SetIfOfClass without one.
bool znDoc::SetItemValue(const znItemHandle& item, const znValuePtr& value, std::int32_t part,
                         bool updateViews) {
  // A missing value is refused before the handle is locked, so no visit starts.
  if (!HasValue(value)) return false;
  // The shared pointer keeps the item alive for the whole visit, whatever the operation does to
  // the document meanwhile.
  const std::shared_ptr<znItem> locked = item.lock();
  if (!locked) return false;
  // The visit is the road's one test of the item's class.
  znDocSetItemValueVisitor visitor(&ValueEditContext(), value, updateViews, part);
  // The handle goes along with the visitor because operations look the item up by handle, not by
  // reference.
  locked->Accept(visitor, item);
  // A value the operation refused is no success: the caller keeps the editor open.
  return visitor.handled && visitor.accepted;
}

bool znDoc::SetDistanceConstraintValue(const znItemHandle& item, const SymExpression& value,
                                       bool updateViews) {
  // The template argument names the class the handle is meant for. The literal is also the key of
  // the translation lookup, so rewording it makes the step appear untranslated until the
  // catalogues follow.
  return znDocSetValue(ValueEditContext())
      .SetByHandle<znDistanceConstraint>(item, wxGetTranslation("Set Distance Constraint Value"),
                                         updateViews, value);
}

bool znDoc::SetCircleRadiusConstraintValue(const znItemHandle& item, const SymExpression& value,
                                           bool updateViews) {
  // The value comes after updateViews because the trailing arguments are the operation's own; some
  // classes below pass two.
  return znDocSetValue(ValueEditContext())
      .SetByHandle<znCircleRadiusConstraint>(
          item, wxGetTranslation("Set Circle Radius Constraint Value"), updateViews, value);
}

bool znDoc::SetDirectionConstraintValue(const znItemHandle& item, const SymExpression& value,
                                        bool updateViews) {
  // No angle mode is passed, so the expression must already be in the mode the item uses. The
  // visitor sees to this by asking IsAngleMode() before it reads the value.
  return znDocSetValue(ValueEditContext())
      .SetByHandle<znDirectionConstraint>(item, wxGetTranslation("Set Direction Constraint Value"),
                                          updateViews, value);
}

bool znDoc::SetCoordinateConstraintValue(const znItemHandle& item, const SymExpression& value,
                                         bool updateViews) {
  // The constraint's one coordinate is given as a single expression, not as a pair.
  return znDocSetValue(ValueEditContext())
      .SetByHandle<znCoordinateConstraint>(
          item, wxGetTranslation("Set Coordinate Constraint Value"), updateViews, value);
}

bool znDoc::SetPointProportionalValue(const znItemHandle& item, const SymExpression& value,
                                      bool updateViews) {
  return znDocSetValue(ValueEditContext())
      .SetByHandle<znPointProportional>(item, wxGetTranslation("Set Point Proportional Value"),
                                        updateViews, value);
}

bool znDoc::SetCoefficientValue(const znItemHandle& item, const SymExpression& value,
                                bool updateViews) {
  return znDocSetValue(ValueEditContext())
      .SetByHandle<znVectorCoefficientConstraint>(item, wxGetTranslation("Set Coefficient Value"),
                                                  updateViews, value);
}

// The int has no name and no effect: whatever number a caller passes, the same value is set. One
// class argument serves for both rotations and dilations.
bool znDoc::SetTransformValue(const znItemHandle& item, const SymExpression& value, int,
                              bool updateViews) {
  return znDocSetValue(ValueEditContext())
      .SetByHandle<znCentralTransform>(item, wxGetTranslation("Set Transform Value"), updateViews,
                                       value);
}

bool znDoc::SetNGonValue(const znItemHandle& item, const SymExpression& value, bool updateViews) {
  // The count travels as an expression like other values; this entry doesn't turn it into a
  // number.
  return znDocSetValue(ValueEditContext())
      .SetByHandle<znNgon>(item, wxGetTranslation("Set N-gon Value"), updateViews, value);
}

bool znDoc::SetCurveApproximationValue(const znItemHandle& item, const SymExpression& value,
                                       bool updateViews) {
  return znDocSetValue(ValueEditContext())
      .SetByHandle<znCurveApproximation>(item, wxGetTranslation("Set Curve Approximation Value"),
                                         updateViews, value);
}

bool znDoc::HasEquivalentAngleConstraint(const znItemHandle& item,
                                         const tqAngleQuadrant& quadrant) {
  // False has two readings: no other constraint takes this place, or the handle names no angle
  // constraint at all. A caller that must tell them apart has to check the handle itself.
  const auto angle = AsPtr<znAngleConstraint>(item.lock());
  // The quadrant tested is the one passed in, not the one the item has now, so a change can be
  // tried out before it is made.
  return angle && znDocSetValue(ValueEditContext()).TakenByAnother(*angle, quadrant);
}

bool znDoc::SetAngleConstraintValue(const znItemHandle& item, const SymExpression& value,
                                    const tqAngleQuadrant& quadrant, bool updateViews) {
  // Value and quadrant go in together, so changing both makes one step rather than two.
  return znDocSetValue(ValueEditContext())
      .SetByHandle<znAngleConstraint>(item, wxGetTranslation("Set Angle Constraint Value"),
                                      updateViews, value, quadrant);
}

bool znDoc::SetAngleConstraintValue(const znItemHandle& item, const SymExpression& value,
                                    bool updateViews) {
  // This overload needs the item itself, not just its handle, because the quadrant to keep is read
  // from it. A handle to anything else gives null and answers false.
  const auto angle = AsPtr<znAngleConstraint>(item.lock());
  // Passing the item's present quadrant means that only the angle can change: a constraint in some
  // quadrant set from 30 to 45 degrees stays in that quadrant.
  return angle && znDocSetValue(ValueEditContext())
                      .SetValue(*angle, value, angle->GetQuadrant(), updateViews);
}

bool znDoc::SetAngleConstraintQuadrant(const znItemHandle& item, const tqAngleQuadrant& quadrant,
                                       bool updateViews) {
  // The empty expression is a signal here, not a missing value: it tells the operation to leave
  // the angle alone. Filling in a default such as 0 instead would change the angle too.
  return SetAngleConstraintValue(item, SymExpression(), quadrant, updateViews);
}

bool znDoc::SetEquationConstraintValue(const znItemHandle& item, const SymExpression& value,
                                       bool updateViews) {
  return znDocSetValue(ValueEditContext())
      .SetByHandle<znEquationConstraint>(item, wxGetTranslation("Set Equation Constraint Value"),
                                         updateViews, value);
}

bool znDoc::SetFunctionEquationConstraintValue(const znItemHandle& item, const SymExpression& value,
                                               int functionKind, bool updateViews) {
  // The kind decides which form of value is expected, so the two must be chosen together: a pair
  // goes with kind 2, a single function with the others.
  return znDocSetValue(ValueEditContext())
      .SetByHandle<znFunctionEquationConstraint>(
          item, wxGetTranslation("Set Function Equation Constraint Value"), updateViews, value,
          functionKind);
}

// A handle that names no item of the class is refused with no step.

bool znDoc::SetAppliedForceValue(const znItemHandle& handle, const SymExpression& value,
                                 bool updateViews) {
  return znDocSetValue(ValueEditContext()).SetIfOfClass<znAppliedForce>(handle, updateViews, value);
}

bool znDoc::SetAppliedTorqueValue(const znItemHandle& handle, const SymExpression& value,
                                  bool updateViews) {
  // No step name is given on this path, unlike SetByHandle.
  return znDocSetValue(ValueEditContext())
      .SetIfOfClass<znAppliedTorque>(handle, updateViews, value);
}

bool znDoc::SetMassValue(const znItemHandle& handle, const SymExpression& value, bool updateViews) {
  return znDocSetValue(ValueEditContext()).SetIfOfClass<znMass>(handle, updateViews, value);
}

bool znDoc::SetMomentValue(const znItemHandle& handle, const SymExpression& value,
                           bool updateViews) {
  return znDocSetValue(ValueEditContext()).SetIfOfClass<znMoment>(handle, updateViews, value);
}

bool znDoc::SetSpringDamperActuatorValues(const znItemHandle& handle,
                                          const znSpringDamperActuatorParams& params,
                                          bool updateViews) {
  // The whole parameter block is forwarded, so absent parts reach the operation too and can be
  // switched off there.
  return znDocSetValue(ValueEditContext())
      .SetIfOfClass<znSpringDamperActuator>(handle, updateViews, params);
}

bool znDoc::SetVelocityAccelerationValues(const znItemHandle& handle, const SymExpression& velocity,
                                          const SymExpression& acceleration, bool updateViews) {
  // Velocity must come before acceleration: both have the same type, so a swapped call would still
  // compile and set each to the other's value.
  return znDocSetValue(ValueEditContext())
      .SetIfOfClass<znVelocityAcceleration>(handle, updateViews, velocity, acceleration);
}
