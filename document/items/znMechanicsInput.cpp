// The base of the mechanics inputs.
#include "document/items/znMechanicsInput.h"

// Ties a mechanics object to one figure item: the constructor puts that item in parent slot 0,
// which IsAttachedTo later locks and compares by object pointer.
znMechanicsInput::znMechanicsInput(const gobject_ptr& object, const znItemHandle& parent,
                                   std::shared_ptr<znAttachedItemBehavior> attachment)
    : object_(object) {
  SetParent(parent, 0);
  SetAttachment(std::move(attachment));
}

bool znMechanicsInput::IsAttachedTo(const gobject_ptr& object) const {
  const auto parent = GetParent(0).lock();
  return parent && object && parent->GetGeometry().Get() == object.Get();
}
