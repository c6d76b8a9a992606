// A moment of inertia on a line item, over the model's moment object.
#pragma once

#include "document/items/znMechanicsValueInput.h"

class MomentObject;

class znMoment : public znMechanicsValueInput {
 public:
  using znMechanicsValueInput::znMechanicsValueInput;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;

  // Null when the object is not a moment.
  MomentObject* GetMomentObject() const;
  // The moment as the object holds it now; empty when it is no moment.
  znValuePtr GetMoment() { return RefreshValue(); }
  wxString GetMomentText() { return GetValueText(); }
  // A complete result of the moment.
  znResult GetValueResult() { return znResult(GetMoment(), znResult::kComplete); }

 protected:
  bool ReadObject(SymExpression& value) const override;
};
