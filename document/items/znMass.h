// A point mass on a point item, over the model's mass object.
#pragma once

#include "document/items/znMechanicsInput.h"
#include "document/results/znValueObject.h"

class MassObject;

class znMass : public znMechanicsInput {
 public:
  znMass(const gobject_ptr& object, const znItemHandle& point);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;

  // Null when the object is not a mass.
  MassObject* GetMassObject() const;
  // The mass as the object holds it now; empty when it is no mass.
  znValuePtr GetMass();
  // In the linear syntax with 15 digits; empty without a value.
  wxString GetMassText();
  // A complete result of the mass.
  znResult GetValueResult();

 private:
  znValuePtr value_;
};
