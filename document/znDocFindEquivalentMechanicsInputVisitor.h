// The mechanics-input lookups the selection capabilities ask: the torque, moment or mass already
// on an object, the spring-damper-actuator between two objects (either order), the prescribed
// velocity of a constraint's relation.
#pragma once

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

// The document argument keeps the constructors in the shape of the other equivalent searches.
class znDoc::FindEquivalentAppliedTorqueVisitor final : public znItemVisitor {
 public:
  FindEquivalentAppliedTorqueVisitor(znDoc*, gobject_ptr line) : object_(std::move(line)) {}
  znItemHandle GetFound() const { return found_; }
  void VisitAppliedTorque(znAppliedTorque& item, const znItemHandle& self) override;

 private:
  gobject_ptr object_;
  znItemHandle found_;
};

class znDoc::FindEquivalentMassVisitor final : public znItemVisitor {
 public:
  FindEquivalentMassVisitor(znDoc*, gobject_ptr point) : object_(std::move(point)) {}
  znItemHandle GetFound() const { return found_; }
  void VisitMass(znMass& item, const znItemHandle& self) override;

 private:
  gobject_ptr object_;
  znItemHandle found_;
};

class znDoc::FindEquivalentMomentVisitor final : public znItemVisitor {
 public:
  FindEquivalentMomentVisitor(znDoc*, gobject_ptr line) : object_(std::move(line)) {}
  znItemHandle GetFound() const { return found_; }
  void VisitMoment(znMoment& item, const znItemHandle& self) override;

 private:
  gobject_ptr object_;
  znItemHandle found_;
};

class znDoc::FindEquivalentSpringDamperActuatorVisitor final : public znItemVisitor {
 public:
  FindEquivalentSpringDamperActuatorVisitor(znDoc*, gobject_ptr a, gobject_ptr b)
      : a_(std::move(a)), b_(std::move(b)) {}
  znItemHandle GetFound() const { return found_; }
  void VisitSpringDamperActuatorLinear(znSpringDamperActuatorLinear& item,
                                       const znItemHandle& self) override;
  void VisitSpringDamperActuatorRotational(znSpringDamperActuatorRotational& item,
                                           const znItemHandle& self) override;

 private:
  gobject_ptr a_, b_;
  znItemHandle found_;
};

class znDoc::FindEquivalentVelocityAccelerationVisitor final : public znItemVisitor {
 public:
  FindEquivalentVelocityAccelerationVisitor(znDoc*, gobject_ptr relation)
      : relation_(std::move(relation)) {}
  znItemHandle GetFound() const { return found_; }
  void VisitVelocityAcceleration(znVelocityAcceleration& item, const znItemHandle& self) override;

 private:
  gobject_ptr relation_;
  znItemHandle found_;
};
