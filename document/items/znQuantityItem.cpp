// What every quantity item shares.
#include "document/items/znQuantityItem.h"

// Answers the classification, naming and mask questions of a quantity item from two virtuals,
// GetRole and GetFamily, so a concrete class supplies those and stores no codes. The value side
// goes through the virtual GetValue, which each role implements.
znQuantityItem::~znQuantityItem() = default;

int znQuantityItem::GetDisplayCategory() const {
  return QuantityRoleCodes(GetRole(), GetFamily()).displayCategory;
}

znItemClass znQuantityItem::GetItemClass() const {
  return QuantityRoleCodes(GetRole(), GetFamily()).itemClass;
}

znConstraintKind znQuantityItem::GetConstraintKind() const {
  return QuantityRoleCodes(GetRole(), GetFamily()).constraintKind;
}

void znQuantityItem::GetPropertyMasks(znDisplayPropertyMask& extra,
                                      znDisplayPropertyMask& allowed) const {
  QuantityPropertyMasks(GetRole(), extra, allowed);
}

wxString znQuantityItem::GetTypeName() const {
  return QuantityFamily(GetFamily()).typeName;
}

bool znQuantityItem::HasValue() const {
  return GetRole() != znQuantityRole::annotation;
}

SymExpression znQuantityItem::GetValueExpression(int index) const {
  // The role is tested before GetValue is called, so an annotation or a nonzero index yields an
  // empty expression without any evaluation.
  if (index != 0 || !HasValue()) return SymExpression();
  // Reading the value may refresh a measure's result; the item itself stays as it was.
  return ::GetValueExpression(const_cast<znQuantityItem*>(this)->GetValue().GetValue(), 0);
}

gobject_ptr znQuantityItem::GetParentGeometry(int index) const {
  // The lock holds the parent alive while its geometry is fetched.
  const std::shared_ptr<znItem> parent = GetParent(index).lock();
  return parent ? parent->GetGeometry() : gobject_ptr();
}
