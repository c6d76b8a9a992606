// The readers of the mechanics inputs: applied forces and torques, masses, moments, prescribed
// velocities and spring-damper-actuators, each rebuilt through the document's add of its kind
// from the quantities the element carries.
#pragma once

#include <string>

#include "fileformat/DXH_QuantityItem.h"

// A force, torque, mass or moment: one parent and the value "value". Without a usable value
// nothing is built and the element is counted as dropped; without "x" the item keeps the
// label place its add gave it.
class DXH_MechanicsInput : public DXH_QuantityItem {
 public:
  using DXH_QuantityItem::DXH_QuantityItem;

 protected:
  int ParentCount() const override { return 1; }
  void ReadKind(znXMLAttributeMap& attributes) override;
  bool HasPlace() const override { return hasPlace_; }
  std::shared_ptr<znItem> Build(znDoc& document) override;
  virtual std::shared_ptr<znItem> Add(znDoc& document, const std::shared_ptr<znItem>& parent,
                                      const znValuePtr& value) = 0;

 private:
  bool hasPlace_ = false;
};

class DXH_AppliedForce : public DXH_MechanicsInput {
 public:
  using DXH_MechanicsInput::DXH_MechanicsInput;

 protected:
  std::shared_ptr<znItem> Add(znDoc& document, const std::shared_ptr<znItem>& parent,
                              const znValuePtr& value) override;
};

class DXH_AppliedTorque : public DXH_MechanicsInput {
 public:
  using DXH_MechanicsInput::DXH_MechanicsInput;

 protected:
  std::shared_ptr<znItem> Add(znDoc& document, const std::shared_ptr<znItem>& parent,
                              const znValuePtr& value) override;
};

class DXH_Mass : public DXH_MechanicsInput {
 public:
  using DXH_MechanicsInput::DXH_MechanicsInput;

 protected:
  std::shared_ptr<znItem> Add(znDoc& document, const std::shared_ptr<znItem>& parent,
                              const znValuePtr& value) override;
};

class DXH_Moment : public DXH_MechanicsInput {
 public:
  using DXH_MechanicsInput::DXH_MechanicsInput;

 protected:
  std::shared_ptr<znItem> Add(znDoc& document, const std::shared_ptr<znItem>& parent,
                              const znValuePtr& value) override;
};

// A missing "velocity" or "acceleration" is an empty one, which the add refuses.
class DXH_VelocityAcceleration : public DXH_QuantityItem {
 public:
  using DXH_QuantityItem::DXH_QuantityItem;

 protected:
  int ParentCount() const override { return 1; }
  std::shared_ptr<znItem> Build(znDoc& document) override;
};

// Two points give a linear one, two lines a rotational one. A part comes back only with all
// its values present and scalar; each present part's label place is its own attribute pair.
class DXH_SpringDamperActuator : public DXH_QuantityItem {
 public:
  using DXH_QuantityItem::DXH_QuantityItem;

 protected:
  int ParentCount() const override { return 2; }
  void ReadKind(znXMLAttributeMap& attributes) override;
  bool HasPlace() const override { return false; }
  std::shared_ptr<znItem> Build(znDoc& document) override;
  void AfterBuild(const std::shared_ptr<znItem>& item) override;

 private:
  // Actuator, damper, spring: the part numbers 1, 2, 3.
  struct PartPlace {
    bool given = false;
    s_point place;
  };
  PartPlace parts_[3];
};
