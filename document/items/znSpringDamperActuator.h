// The spring-damper-actuators: a linear one between two points and a rotational one between two
// lines (in one of their angles), each over the model's force object that holds the element
// built from the item's parameter record.
#pragma once

#include <cstdint>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znMechanicsInput.h"
#include "geometry/mechanics/znSpringDamperActuatorParams.h"

class RotationalSpringDamperActuatorForceObject;
class SpringDamperActuator;
class SpringDamperActuatorForceObject;

class znSpringDamperActuator : public znMechanicsInput {
 public:
  znSpringDamperActuator(const gobject_ptr& force, const znItemHandle& first,
                         const znItemHandle& second,
                         std::shared_ptr<znAttachedItemBehavior> attachment);

  wxString GetTypeName() const override;
  virtual SpringDamperActuatorForceObject* GetLinearForceObject() const;
  virtual RotationalSpringDamperActuatorForceObject* GetRotationalForceObject() const;
  // The element the force object holds; null without one.
  SpringDamperActuator* GetElement() const;
  // One label's place (1 the actuator, 2 the damper, 3 the spring), and its move.
  s_point GetSymbolPosition(std::int32_t part, bool withoutClearance) const;
  void MoveSymbol(const s_point& point, std::int32_t part, bool withoutClearance);
  // One label's stored place (a file's), given back exactly until the label or the lines move.
  s_point GetStoredSymbolPosition(std::int32_t part) const;
  void SetStoredSymbolPosition(const s_point& point, std::int32_t part);
  // The whole element replaced by one built from the record; false without a force object.
  bool ApplyParams(const znSpringDamperActuatorParams& params);
  // The present parts read into the record; absent ones leave it as it was.
  void GetParams(znSpringDamperActuatorParams& params) const;
  // Both parents live and their objects are the two, in either order.
  bool IsAttachedTo(const gobject_ptr& a, const gobject_ptr& b) const;

  // The label a drag or an edit reaches.
  std::int32_t currentPart = 1;
};

class znSpringDamperActuatorLinear : public znSpringDamperActuator {
 public:
  znSpringDamperActuatorLinear(const gobject_ptr& force, const znItemHandle& first,
                               const znItemHandle& second);
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;
};

class znSpringDamperActuatorRotational : public znSpringDamperActuator {
 public:
  znSpringDamperActuatorRotational(const gobject_ptr& force, const znItemHandle& first,
                                   const znItemHandle& second, const tqAngleQuadrant& quadrant);
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;
  SpringDamperActuatorForceObject* GetLinearForceObject() const override { return nullptr; }
  RotationalSpringDamperActuatorForceObject* GetRotationalForceObject() const override;

  tqAngleQuadrant quadrant;
};
