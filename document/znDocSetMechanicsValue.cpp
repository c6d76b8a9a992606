// The mechanics values set in place: written into the mechanics object, the model rebuilt and
// the results marked dirty, as one step; the figure is not solved again. A well-formed value
// always counts as a change, the same value included.
#include <wx/intl.h>

#include "document/items/znAppliedForce.h"
#include "document/items/znAppliedTorque.h"
#include "document/items/znMass.h"
#include "document/items/znMoment.h"
#include "document/items/znSpringDamperActuator.h"
#include "document/items/znVelocityAcceleration.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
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

bool Scalar(const SymExpression& value, SymScalar& out) {
  if (!value.HoldsScalar()) return false;
  out = value.Object()->AsScalar();
  return true;
}

bool Vector(const SymExpression& value, SymVector& out) {
  const auto kind = value.Kind();
  if (kind != SymExpressionKind::Vector && kind != SymExpressionKind::Point) return false;
  SymScalar x, y;
  if (!value.Object()->Components(x, y)) return false;
  out = SymVector(x, y, false);
  return true;
}

// The item the document holds, of the class; null otherwise.
template <class Item>
std::shared_ptr<Item> Held(znDoc& document, const znItemHandle& handle) {
  const auto item = std::dynamic_pointer_cast<Item>(handle.lock());
  if (!item || !document.itemSet || !document.itemSet->FindShared(item.get())) return nullptr;
  return item->GetGeometry() ? item : nullptr;
}

// The step around one write: the model rebuilt and the results dirty when it wrote.
bool MechanicsStep(znDoc& document, const wxString& name, bool updateViews,
                   const std::function<bool()>& write) {
  znDocUndo undo(&document, name);
  const bool changed = write();
  if (changed) {
    if (MechanicsModel* model = document.GetMechanicsModel()) model->Rebuild();
    document.MarkResultsDirty();
  }
  if (updateViews) document.UpdateAllViews();
  if (changed) {
    document.Modify(true);
    undo.discard = 0;
  }
  return changed;
}

}  // namespace znDocSetMechanicsValueFile

bool znDoc::SetAppliedForceValue(const znItemHandle& handle, const SymExpression& value,
                                 bool updateViews) {
  using namespace znDocSetMechanicsValueFile;
  const auto item = Held<znAppliedForce>(*this, handle);
  if (!item) return false;
  SymVector vector;
  SymScalar magnitude;
  AppliedForce* force = item->AsAppliedForce();
  AppliedForceAlongVector* along = item->AsAppliedForceAlongVector();
  // A friction force's value is its law, a scalar as a magnitude is.
  FrictionForce* friction = item->AsFrictionForce();
  if (force ? !Vector(value, vector) : !(along || friction) || !Scalar(value, magnitude))
    return false;
  return MechanicsStep(*this, wxGetTranslation("Set Applied Force Value"), updateViews, [&] {
    if (force)
      force->SetForce(vector);
    else if (along)
      along->SetMagnitude(magnitude);
    else
      friction->SetLaw(magnitude);
    return true;
  });
}

bool znDoc::SetAppliedTorqueValue(const znItemHandle& handle, const SymExpression& value,
                                  bool updateViews) {
  using namespace znDocSetMechanicsValueFile;
  const auto item = Held<znAppliedTorque>(*this, handle);
  AppliedTorque* torque = item ? item->AsAppliedTorque() : nullptr;
  SymScalar scalar;
  if (!torque || !Scalar(value, scalar)) return false;
  return MechanicsStep(*this, wxGetTranslation("Set Applied Torque Value"), updateViews, [&] {
    torque->SetTorque(scalar);
    return true;
  });
}

bool znDoc::SetMassValue(const znItemHandle& handle, const SymExpression& value, bool updateViews) {
  using namespace znDocSetMechanicsValueFile;
  const auto item = Held<znMass>(*this, handle);
  MassObject* mass = item ? item->GetMassObject() : nullptr;
  SymScalar scalar;
  if (!mass || !Scalar(value, scalar)) return false;
  return MechanicsStep(*this, wxGetTranslation("Set Mass Value"), updateViews, [&] {
    mass->SetMass(scalar);
    return true;
  });
}

bool znDoc::SetMomentValue(const znItemHandle& handle, const SymExpression& value,
                           bool updateViews) {
  using namespace znDocSetMechanicsValueFile;
  const auto item = Held<znMoment>(*this, handle);
  MomentObject* moment = item ? item->GetMomentObject() : nullptr;
  SymScalar scalar;
  if (!moment || !Scalar(value, scalar)) return false;
  return MechanicsStep(*this, wxGetTranslation("Set Moment Value"), updateViews, [&] {
    moment->SetMoment(scalar);
    return true;
  });
}

bool znDoc::SetSpringDamperActuatorValues(const znItemHandle& handle,
                                          const znSpringDamperActuatorParams& params,
                                          bool updateViews) {
  using namespace znDocSetMechanicsValueFile;
  const auto item = Held<znSpringDamperActuator>(*this, handle);
  SpringDamperActuator* element = item ? item->GetElement() : nullptr;
  if (!element) return false;
  return MechanicsStep(*this, wxGetTranslation("Set Spring-Damper-Actuator Values"), updateViews,
                       [&] {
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
                         element->SetSpringEnabled(params.springPresent);
                         element->SetDamperEnabled(params.damperPresent);
                         element->SetActuatorEnabled(params.actuatorPresent);
                         return true;
                       });
}

bool znDoc::SetVelocityAccelerationValues(const znItemHandle& handle, const SymExpression& velocity,
                                          const SymExpression& acceleration, bool updateViews) {
  using namespace znDocSetMechanicsValueFile;
  const auto item = Held<znVelocityAcceleration>(*this, handle);
  if (!item) return false;
  // The spelling of the step's name is the one files and translations know.
  return MechanicsStep(*this, wxGetTranslation("Set Veclocity/Acceleration Values"), updateViews,
                       [&] { return item->SetValues(velocity, acceleration); });
}
