// A moment of inertia on a line item, over the model's moment object.
#pragma once

#include "document/items/znMechanicsInput.h"
#include "document/results/znValueObject.h"

class MomentObject;

class znMoment : public znMechanicsInput {
 public:
  znMoment(const gobject_ptr& object, const znItemHandle& body);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;

  // Null when the object is not a moment.
  MomentObject* GetMomentObject() const;
  // The moment as the object holds it now; empty when it is no moment.
  znValuePtr GetMoment();
  // In the linear syntax with 15 digits; empty without a value.
  wxString GetMomentText();
  // A complete result of the moment.
  znResult GetValueResult();

 private:
  znValuePtr value_;
};
