// The mechanics values set in place: written into the mechanics object, the model rebuilt and
// the results marked dirty, as one step; the figure is not solved again. A well-formed value
// always counts as a change, the same value included. Then the entry points by handle.
#include <wx/intl.h>

#include "document/items/znAppliedForce.h"
#include "document/items/znAppliedTorque.h"
#include "document/items/znMass.h"
#include "document/items/znMoment.h"
#include "document/items/znSpringDamperActuator.h"
#include "document/items/znVelocityAcceleration.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "document/znDocSetValueOperations.h"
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

// Every scalar value below passes through here before a step opens, so a value of the wrong form
// is turned away while the object is still untouched. The kind is tested before AsScalar is
// called, and out is written only on success, so a caller must not read it after false.
bool Scalar(const SymExpression& value, SymScalar& out) {
  if (!value.HoldsScalar()) return false;
  out = value.Object()->AsScalar();
  return true;
}

// Takes a point as well as a vector, so a typed point (3, -2) becomes the vector with x = 3 and y
// = -2. A scalar is refused by its kind, before its components are asked for.
bool Vector(const SymExpression& value, SymVector& out) {
  const auto kind = value.Kind();
  if (kind != SymExpressionKind::Vector && kind != SymExpressionKind::Point) return false;
  SymScalar x, y;
  // The right kind alone is not enough: components that can't be had also refuse the value, and
  // out stays as it was.
  if (!value.Object()->Components(x, y)) return false;
  out = SymVector(x, y, false);
  return true;
}

// Whether the document holds the item and the item its object.
bool Held(znDoc& document, znItem& item) {
  // The order matters: a document without an item set holds nothing, and the test for it guards
  // the lookup behind it.
  return document.itemSet && document.itemSet->FindShared(&item) && item.GetGeometry();
}

// The step around one write: the model rebuilt and the results dirty when it wrote.
bool MechanicsStep(znDoc& document, const wxString& name, bool updateViews,
                   const std::function<bool()>& write) {
  // The scope opens before the write so that it spans the whole change, and it closes on return,
  // after discard has been settled below.
  znDocUndo undo(&document, name);
  // The result of write steers the rest: on false the model is not rebuilt, the results stay as
  // they are and the document is not marked modified.
  const bool changed = write();
  if (changed) {
    // A document may have no mechanics model; its results are still marked dirty then. The rebuild
    // comes after the write so that it works from the new value.
    if (MechanicsModel* model = document.GetMechanicsModel()) model->Rebuild();
    document.MarkResultsDirty();
  }
  // Views are updated whenever the caller asks, even if nothing changed. This comes after the
  // rebuild and the dirty mark, so the views draw from the new state.
  if (updateViews) document.UpdateAllViews();
  if (changed) {
    document.Modify(true);
    // Cleared only for a write that reported a change; otherwise discard keeps the value the scope
    // gave it.
    undo.discard = 0;
  }
  return changed;
}

}  // namespace znDocSetMechanicsValueFile

bool znDocSetValue::SetValue(znDoc& document, znAppliedForce& item, const SymExpression& value,
                             bool updateViews) {
  using namespace znDocSetMechanicsValueFile;
  if (!Held(document, item)) return false;
  SymVector vector;
  SymScalar magnitude;
  AppliedForce* force = item.AsAppliedForce();
  AppliedForceAlongVector* along = item.AsAppliedForceAlongVector();
  // A friction force's value is its law, a scalar as a magnitude is.
  FrictionForce* friction = item.AsFrictionForce();
  // The conditional takes everything after the colon as its last branch. For a plain force, only
  // the vector test counts: a scalar 5 is refused. For a friction force with 0.3, the class test
  // passes and Scalar stores 0.3 in magnitude. An item that is none of the three is refused before
  // Scalar runs, so the last else in the write below can rely on friction being set.
  if (force ? !Vector(value, vector) : !(along || friction) || !Scalar(value, magnitude))
    return false;
  return MechanicsStep(document, wxGetTranslation("Set Applied Force Value"), updateViews, [&] {
    // The choice follows the order of the test above, so the variable read here is the one that
    // test filled. The captures by reference hold because MechanicsStep runs the write before it
    // returns.
    if (force)
      force->SetForce(vector);
    else if (along)
      along->SetMagnitude(magnitude);
    else
      friction->SetLaw(magnitude);
    return true;
  });
}

bool znDocSetValue::SetValue(znDoc& document, znAppliedTorque& item, const SymExpression& value,
                             bool updateViews) {
  using namespace znDocSetMechanicsValueFile;
  // An item the document doesn't hold and one without a torque object both end as null, so the
  // single test below refuses either.
  AppliedTorque* torque = Held(document, item) ? item.AsAppliedTorque() : nullptr;
  SymScalar scalar;
  if (!torque || !Scalar(value, scalar)) return false;
  return MechanicsStep(document, wxGetTranslation("Set Applied Torque Value"), updateViews, [&] {
    torque->SetTorque(scalar);
    return true;
  });
}

bool znDocSetValue::SetValue(znDoc& document, znMass& item, const SymExpression& value,
                             bool updateViews) {
  using namespace znDocSetMechanicsValueFile;
  MassObject* mass = Held(document, item) ? item.GetMassObject() : nullptr;
  SymScalar scalar;
  // The null test comes first and the conversion second; both lie outside the step, so a refusal
  // neither opens an undo scope nor updates the views.
  if (!mass || !Scalar(value, scalar)) return false;
  return MechanicsStep(document, wxGetTranslation("Set Mass Value"), updateViews, [&] {
    mass->SetMass(scalar);
    return true;
  });
}

bool znDocSetValue::SetValue(znDoc& document, znMoment& item, const SymExpression& value,
                             bool updateViews) {
  using namespace znDocSetMechanicsValueFile;
  MomentObject* moment = Held(document, item) ? item.GetMomentObject() : nullptr;
  SymScalar scalar;
  // Past this line the write can't fail, which is why it simply answers true.
  if (!moment || !Scalar(value, scalar)) return false;
  return MechanicsStep(document, wxGetTranslation("Set Moment Value"), updateViews, [&] {
    moment->SetMoment(scalar);
    return true;
  });
}

bool znDocSetValue::SetValues(znDoc& document, znSpringDamperActuator& item,
                              const znSpringDamperActuatorParams& params, bool updateViews) {
  using namespace znDocSetMechanicsValueFile;
  // The parameters need no conversion, so the element is the only thing tested before the step
  // opens.
  SpringDamperActuator* element = Held(document, item) ? item.GetElement() : nullptr;
  if (!element) return false;
  return MechanicsStep(document, wxGetTranslation("Set Spring-Damper-Actuator Values"), updateViews,
                       [&] {
                         // Values are written only for the parts that are present. With a spring
                         // present and no damper, the spring's constant and length are replaced
                         // while the damper's coefficient keeps its old number.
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
                         // The flags are written whether a part is present or not, since this is
                         // how an absent part gets switched off. In the example above the spring
                         // ends enabled and the damper disabled.
                         element->SetSpringEnabled(params.springPresent);
                         element->SetDamperEnabled(params.damperPresent);
                         element->SetActuatorEnabled(params.actuatorPresent);
                         return true;
                       });
}

// Here the item judges the two expressions itself, inside the step, and its answer becomes the
// result. On false there is no rebuild and no modified mark, but the views still update if asked.
bool znDocSetValue::SetValues(znDoc& document, znVelocityAcceleration& item,
                              const SymExpression& velocity, const SymExpression& acceleration,
                              bool updateViews) {
  using namespace znDocSetMechanicsValueFile;
  if (!Held(document, item)) return false;
  // The spelling of the step's name is the one files and translations know.
  return MechanicsStep(document, wxGetTranslation("Set Veclocity/Acceleration Values"), updateViews,
                       [&] { return item.SetValues(velocity, acceleration); });
}

// The entry points by handle: the one test of the item's class, then its operation; a handle
// that names no item of the class is refused with no step.

bool znDoc::SetAppliedForceValue(const znItemHandle& handle, const SymExpression& value,
                                 bool updateViews) {
  // The locked pointer is kept in a local so that the item stays alive until the operation
  // returns. An expired handle and an item of another class both give null.
  const auto item = AsPtr<znAppliedForce>(handle.lock());
  // The test on the left must stay first, as the operation takes the item by reference.
  return item && znDocSetValue::SetValue(*this, *item, value, updateViews);
}

bool znDoc::SetAppliedTorqueValue(const znItemHandle& handle, const SymExpression& value,
                                  bool updateViews) {
  const auto item = AsPtr<znAppliedTorque>(handle.lock());
  return item && znDocSetValue::SetValue(*this, *item, value, updateViews);
}

bool znDoc::SetMassValue(const znItemHandle& handle, const SymExpression& value, bool updateViews) {
  const auto item = AsPtr<znMass>(handle.lock());
  return item && znDocSetValue::SetValue(*this, *item, value, updateViews);
}

bool znDoc::SetMomentValue(const znItemHandle& handle, const SymExpression& value,
                           bool updateViews) {
  const auto item = AsPtr<znMoment>(handle.lock());
  return item && znDocSetValue::SetValue(*this, *item, value, updateViews);
}

bool znDoc::SetSpringDamperActuatorValues(const znItemHandle& handle,
                                          const znSpringDamperActuatorParams& params,
                                          bool updateViews) {
  // The parameters pass through as one block, so the present flags and the values they govern stay
  // together.
  const auto item = AsPtr<znSpringDamperActuator>(handle.lock());
  return item && znDocSetValue::SetValues(*this, *item, params, updateViews);
}

bool znDoc::SetVelocityAccelerationValues(const znItemHandle& handle, const SymExpression& velocity,
                                          const SymExpression& acceleration, bool updateViews) {
  const auto item = AsPtr<znVelocityAcceleration>(handle.lock());
  // Both values go into one call and so share one undo step and one rebuild.
  return item && znDocSetValue::SetValues(*this, *item, velocity, acceleration, updateViews);
}
