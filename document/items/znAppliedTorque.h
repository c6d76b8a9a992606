// An applied torque on a line item, over the model's torque object.
#pragma once

#include "document/items/znMechanicsInput.h"
#include "document/results/znValueObject.h"

class AppliedTorque;

class znAppliedTorque : public znMechanicsInput {
 public:
  znAppliedTorque(const gobject_ptr& object, const znItemHandle& parent);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;

  // Null when the object is no applied torque.
  AppliedTorque* AsAppliedTorque() const;
  // The torque re-read from the object; another object keeps the value as it was.
  znValuePtr RefreshValue();
  // In the linear syntax with 15 digits; empty without a value.
  wxString GetValueText();
  znResult GetValue() const { return znResult(value_, znResult::kComplete); }

 private:
  znValuePtr value_;
};
