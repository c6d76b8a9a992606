// An applied torque on a line item, over the model's torque object.
#pragma once

#include "document/items/znMechanicsValueInput.h"

class AppliedTorque;

class znAppliedTorque : public znMechanicsValueInput {
 public:
  using znMechanicsValueInput::znMechanicsValueInput;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;

  // Null when the object is no applied torque.
  AppliedTorque* AsAppliedTorque() const;

 protected:
  bool ReadObject(SymExpression& value) const override;
};
