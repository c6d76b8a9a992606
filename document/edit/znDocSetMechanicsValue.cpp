// The mechanics values set in place: written into the mechanics object, the model rebuilt and
// the results marked dirty, as one step; the figure is not solved again. A well-formed value
// always counts as a change, the same value included.
#include <wx/intl.h>

#include <functional>

#include "document/edit/znDocSetValueOperations.h"
#include "document/edit/znEditStepEnd.h"
#include "document/edit/znEditValueContext.h"
#include "document/items/znAppliedForce.h"
#include "document/items/znAppliedTorque.h"
#include "document/items/znMass.h"
#include "document/items/znMoment.h"
#include "document/items/znSpringDamperActuator.h"
#include "document/items/znVelocityAcceleration.h"
#include "document/model/znDocUndo.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/mechanics/AppliedForce.h"
#include "geometry/mechanics/AppliedForceAlongVector.h"
#include "geometry/mechanics/AppliedTorque.h"
#include "geometry/mechanics/FrictionForce.h"
#include "geometry/mechanics/MassObject.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/mechanics/MomentObject.h"
#include "geometry/mechanics/RotationalSpringDamperActuatorForceObject.h"
#include "geometry/mechanics/SpringDamperActuatorForceObject.h"

namespace znDocSetMechanicsValueFile {

// On refusal out stays as it was, so a caller must test the result before reading it. The form is
// checked first because AsScalar is asked only of a value that holds a scalar.
bool Scalar(const SymExpression& value, SymScalar& out) {
  if (!value.HoldsScalar()) return false;
  out = value.Object()->AsScalar();
  return true;
}

// A point is taken as well as a vector, and its components become the vector's: the point (3, 4)
// gives the vector (3, 4). Any other kind is refused, and so is a pair whose components cannot be
// read; out is then unchanged.
bool Vector(const SymExpression& value, SymVector& out) {
  const auto kind = value.Kind();
  if (kind != SymExpressionKind::Vector && kind != SymExpressionKind::Point) return false;
  SymScalar x, y;
  if (!value.Object()->Components(x, y)) return false;
  out = SymVector(x, y, false);
  return true;
}

// Whether the document holds the item and the item its object.
bool Held(znEditContext& context, znItem& item) {
  return context.HeldItem(item) && item.GetGeometry();
}

// The step around one write: the model rebuilt and the results dirty when it wrote.
bool MechanicsStep(znEditValueContext& context, const wxString& name, bool updateViews,
                   const std::function<bool()>& write) {
  // The undo scope opens before the write, so the change falls inside the named step. The write
  // runs before this function returns, which is why the callers' lambdas can capture their locals
  // by reference.
  znDocUndo undo(context.StepDocument(), name);
  const bool changed = write();
  if (changed) {
    // With no mechanics model there is nothing to rebuild, yet the results are still marked dirty.
    // Both happen before EndEditStep, so the step closes on a model that already has the new
    // value.
    if (MechanicsModel* model = context.GetMechanicsModel()) model->Rebuild();
    context.MarkResultsDirty();
  }
  EndEditStep(context, undo, changed, updateViews);
  return changed;
}

}  // namespace znDocSetMechanicsValueFile

bool znDocSetValue::SetValue(znAppliedForce& item, const SymExpression& value, bool updateViews) {
  using namespace znDocSetMechanicsValueFile;
  if (!Held(context_, item)) return false;
  SymVector vector;
  SymScalar magnitude;
  AppliedForce* force = item.AsAppliedForce();
  AppliedForceAlongVector* along = item.AsAppliedForceAlongVector();
  // A friction force's value is its law, a scalar as a magnitude is.
  FrictionForce* friction = item.AsFrictionForce();
  // The conditional splits by kind: a plain force needs a vector, while the other two need a
  // scalar. An item that is none of the three is refused here, before a step opens.
  if (force ? !Vector(value, vector) : !(along || friction) || !Scalar(value, magnitude))
    return false;
  return MechanicsStep(context_, wxGetTranslation("Set Applied Force Value"), updateViews, [&] {
    // The last branch uses friction without a test; the check above has already ruled out an item
    // where all three pointers are null.
    if (force)
      force->SetForce(vector);
    else if (along)
      along->SetMagnitude(magnitude);
    else
      friction->SetLaw(magnitude);
    return true;
  });
}

bool znDocSetValue::SetValue(znAppliedTorque& item, const SymExpression& value, bool updateViews) {
  using namespace znDocSetMechanicsValueFile;
  // A null torque stands for both an item the document does not hold and one that is not an
  // applied torque, so one test below refuses either.
  AppliedTorque* torque = Held(context_, item) ? item.AsAppliedTorque() : nullptr;
  SymScalar scalar;
  if (!torque || !Scalar(value, scalar)) return false;
  return MechanicsStep(context_, wxGetTranslation("Set Applied Torque Value"), updateViews, [&] {
    torque->SetTorque(scalar);
    return true;
  });
}

bool znDocSetValue::SetValue(znMass& item, const SymExpression& value, bool updateViews) {
  using namespace znDocSetMechanicsValueFile;
  MassObject* mass = Held(context_, item) ? item.GetMassObject() : nullptr;
  SymScalar scalar;
  // Refusing ahead of MechanicsStep means that a vector given as a mass opens no step and rebuilds
  // nothing.
  if (!mass || !Scalar(value, scalar)) return false;
  return MechanicsStep(context_, wxGetTranslation("Set Mass Value"), updateViews, [&] {
    mass->SetMass(scalar);
    return true;
  });
}

bool znDocSetValue::SetValue(znMoment& item, const SymExpression& value, bool updateViews) {
  using namespace znDocSetMechanicsValueFile;
  MomentObject* moment = Held(context_, item) ? item.GetMomentObject() : nullptr;
  SymScalar scalar;
  if (!moment || !Scalar(value, scalar)) return false;
  return MechanicsStep(context_, wxGetTranslation("Set Moment Value"), updateViews, [&] {
    moment->SetMoment(scalar);
    return true;
  });
}

bool znDocSetValue::SetValues(znSpringDamperActuator& item,
                              const znSpringDamperActuatorParams& params, bool updateViews) {
  using namespace znDocSetMechanicsValueFile;
  SpringDamperActuator* element = Held(context_, item) ? item.GetElement() : nullptr;
  if (!element) return false;
  return MechanicsStep(context_, wxGetTranslation("Set Spring-Damper-Actuator Values"), updateViews,
                       [&] {
                         // Values are read from the params only for a part marked present. With
                         // only the damper present, its coefficient is written, while the spring's
                         // constant and length and the actuator's three values stay as they were
                         // in the element.
                         if (params.actuatorPresent) {
                           element->SetActuatorForce(params.actuatorForce);
                           element->SetActuatorDistance(params.actuatorDistance);
                           element->SetActuatorVelocity(params.actuatorVelocity);
                         }
                         if (params.damperPresent)
                           element->SetDamperCoefficient(params.damperCoefficient);
                         if (params.springPresent) {
                           element->SetSpringConstant(params.springConstant);
                           element->SetSpringLength(params.springLength);
                         }
                         // The flags are written for present and absent parts alike, so a part
                         // missing from the params is switched off but keeps its stored values.
                         element->SetSpringEnabled(params.springPresent);
                         element->SetDamperEnabled(params.damperPresent);
                         element->SetActuatorEnabled(params.actuatorPresent);
                         return true;
                       });
}

bool znDocSetValue::SetValues(znVelocityAcceleration& item, const SymExpression& velocity,
                              const SymExpression& acceleration, bool updateViews) {
  using namespace znDocSetMechanicsValueFile;
  // No form is checked here, because the item judges both expressions itself. Its answer becomes
  // the step's: on false there is no rebuild, the results are not marked dirty, and EndEditStep is
  // told that nothing changed.
  if (!Held(context_, item)) return false;
  // The spelling of the step's name is the one files and translations know.
  return MechanicsStep(context_, wxGetTranslation("Set Veclocity/Acceleration Values"), updateViews,
                       [&] { return item.SetValues(velocity, acceleration); });
}
