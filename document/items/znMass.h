// A point mass on a point item, over the model's mass object.
#pragma once

#include "document/items/znMechanicsValueInput.h"

class MassObject;

class znMass : public znMechanicsValueInput {
 public:
  using znMechanicsValueInput::znMechanicsValueInput;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;

  // Null when the object is not a mass.
  MassObject* GetMassObject() const;
  // The mass as the object holds it now; empty when it is no mass.
  znValuePtr GetMass() { return RefreshValue(); }
  wxString GetMassText() { return GetValueText(); }
  // A complete result of the mass.
  znResult GetValueResult() { return znResult(GetMass(), znResult::kComplete); }

 protected:
  bool ReadObject(SymExpression& value) const override;
};
