// An applied force on a point (a force vector, or friction against its velocity) or along a
// vector item (a magnitude), over the model's force object.
#pragma once

#include "document/items/znMechanicsValueInput.h"

class AppliedForce;
class AppliedForceAlongVector;
class FrictionForce;

class znAppliedForce : public znMechanicsValueInput {
 public:
  using znMechanicsValueInput::znMechanicsValueInput;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;
  bool IsShownWithoutParents() const override { return true; }

  // The object when it is of that kind; null otherwise.
  AppliedForce* AsAppliedForce() const;
  AppliedForceAlongVector* AsAppliedForceAlongVector() const;
  FrictionForce* AsFrictionForce() const;

 protected:
  // The force vector, the magnitude along the vector, or the friction law.
  bool ReadObject(SymExpression& value) const override;
};
