// The base of the vector-coefficient items.
#include "document/items/znVectorCoefficient.h"

#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/items/znLineAngleAttachment.h"

// Keeps the vector as parent 0 and resolves that handle on each call, so the answers follow the
// parent's present state.
znVectorCoefficient::znVectorCoefficient(const znItemHandle& vector) {
  SetParent(vector, 0);
  SetAttachment(std::make_shared<znLineAngleAttachment>(0));
}

znVectorCoefficient::~znVectorCoefficient() = default;

std::shared_ptr<znVector> znVectorCoefficient::GetVector() const {
  return AsPtr<znVector>(GetParent(0).lock());
}

gobject_ptr znVectorCoefficient::GetVectorGeometry() const {
  // Does not check the parent's class, unlike GetVector.
  const auto parent = GetParent(0).lock();
  return parent ? parent->GetGeometry() : gobject_ptr();
}

bool znVectorCoefficient::IsOfVector(const gobject* object) const {
  const auto vector = GetVector();
  // Compares object identity, so a different vector with equal components does not match.
  return object && vector && vector->GetGeometry().Get() == object;
}
