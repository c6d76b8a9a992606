// The mechanics inputs whose value the model's object holds.
#include "document/items/znMechanicsValueInput.h"

#include "document/items/znPointAttachment.h"

// Keeps a cached value in step with the wrapped object: RefreshValue replaces the cache only when
// the subclass's ReadObject succeeds, and GetValueText formats what that refresh returns.
znMechanicsValueInput::znMechanicsValueInput(const gobject_ptr& object, const znItemHandle& parent)
    : znMechanicsInput(object, parent, std::make_shared<znPointAttachment>()) {}

znValuePtr znMechanicsValueInput::RefreshValue() {
  SymExpression value;
  if (ReadObject(value)) value_ = MakeValueObject(value);
  return value_;
}

wxString znMechanicsValueInput::GetValueText() {
  const znValuePtr value = RefreshValue();
  return ::HasValue(value) ? wxString(::GetValueExpression(value, 0).AsString(15).c_str())
                           : wxString();
}
