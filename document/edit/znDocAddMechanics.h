// The mechanics adds: the inputs (a mechanics object on the item's object, registered with the
// model and wrapped in an item, as one step), the equations of motion and the reaction and
// velocity-acceleration measures.
#pragma once

#include <cstdint>
#include <memory>

#include "document/edit/znDocAddMeasureStep.h"
#include "document/items/znItem.h"
#include "document/results/znValueObject.h"

class znEditAddContext;
class znResultSettings;
struct znSpringDamperActuatorParams;

class znDocAddMechanics {
 public:
  explicit znDocAddMechanics(znEditAddContext& context) : context_(context) {}

  // Each input refuses a value of the wrong form or an item of the wrong kind before anything
  // is made; the selection is cleared.
  std::shared_ptr<znItem> AddMass(const znItemHandle& point, const znValuePtr& value);
  std::shared_ptr<znItem> AddMoment(const znItemHandle& line, const znValuePtr& value);
  std::shared_ptr<znItem> AddVelocityAcceleration(const znItemHandle& constraint,
                                                  const znValuePtr& velocity,
                                                  const znValuePtr& acceleration);
  std::shared_ptr<znItem> AddAppliedForce(const znItemHandle& item, const znValuePtr& value);
  std::shared_ptr<znItem> AddFrictionForce(const znItemHandle& point, const znValuePtr& value);
  std::shared_ptr<znItem> AddAppliedTorque(const znItemHandle& line, const znValuePtr& value);
  // Between two points a linear one, between two lines a rotational one in the angle nearest
  // the pointer.
  std::shared_ptr<znItem> AddSpringDamperActuator(const znItemHandle& a, const znItemHandle& b,
                                                  const znSpringDamperActuatorParams& params);
  std::shared_ptr<znItem> AddDifferentialEquation(double x, double y, std::int32_t order,
                                                  const znValuePtr* saved,
                                                  const znResultSettings* settings, bool stale);
  // The equal measure is shown and answered; a new one is one step. The velocity-acceleration
  // measure's start holds the velocity's saved value, savedSecond the acceleration's.
  std::shared_ptr<znItem> AddPinReactionMeasure(const znItemHandle& pin, const znItemHandle& body,
                                                const znDocMeasureStart& start);
  std::shared_ptr<znItem> AddReactionForceMeasure(const znItemHandle& constraint,
                                                  const znDocMeasureStart& start);
  std::shared_ptr<znItem> AddVelocityAccelerationMeasure(const znItemHandle& item,
                                                         const znDocMeasureStart& start,
                                                         const znValuePtr* savedSecond);

 private:
  znEditAddContext& context_;
};
