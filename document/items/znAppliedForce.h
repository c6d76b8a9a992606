// An applied force on a point (a force vector, or friction against its velocity) or along a
// vector item (a magnitude), over the model's force object.
#pragma once

#include "document/items/znMechanicsInput.h"
#include "document/results/znValueObject.h"

class AppliedForce;
class AppliedForceAlongVector;
class FrictionForce;

class znAppliedForce : public znMechanicsInput {
 public:
  znAppliedForce(const gobject_ptr& object, const znItemHandle& parent);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;
  bool IsShownWithoutParents() const override { return true; }

  // The object when it is of that kind; null otherwise.
  AppliedForce* AsAppliedForce() const;
  AppliedForceAlongVector* AsAppliedForceAlongVector() const;
  FrictionForce* AsFrictionForce() const;
  // The value re-read from the object: the force vector, the magnitude along the vector, or the
  // friction law. An object of another kind keeps the value as it was.
  znValuePtr RefreshValue();
  // In the linear syntax with 15 digits; empty without a value.
  wxString GetValueText();
  // A complete result of the value as last read.
  znResult GetValue() const { return znResult(value_, znResult::kComplete); }

 private:
  znValuePtr value_;
};
