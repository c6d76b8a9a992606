// The base of the mechanics inputs whose value is one expression the model's object holds (a
// force, a torque, a mass, a moment), hung on their parent's point.
#pragma once

#include "document/items/znMechanicsInput.h"
#include "document/results/znValueObject.h"
#include "engine/simplify/SymExpression.h"

class znMechanicsValueInput : public znMechanicsInput {
 public:
  znMechanicsValueInput(const gobject_ptr& object, const znItemHandle& parent);

  // The value re-read from the object; an object the item cannot read keeps the value as it was.
  znValuePtr RefreshValue();
  // The refreshed value in the linear syntax with 15 digits; empty without a value.
  wxString GetValueText();
  // A complete result of the value as last read.
  znResult GetValue() const { return znResult(value_, znResult::kComplete); }

 protected:
  // The value the object holds now; false for an object the item cannot read.
  virtual bool ReadObject(SymExpression& value) const = 0;

 private:
  znValuePtr value_;
};
