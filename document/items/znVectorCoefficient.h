// The base of the vector-coefficient items: one vector item whose two components the item
// shows, fixes or derives; the label hangs beside the vector.
#pragma once

#include <memory>

#include "document/items/znAttachedItem.h"

class znVector;

class znVectorCoefficient : public znAttachedItem {
 public:
  explicit znVectorCoefficient(const znItemHandle& vector);
  ~znVectorCoefficient() override;

  int GetResultMode() const override { return valueMode; }

  // Parent 0 while alive and a vector; null otherwise.
  std::shared_ptr<znVector> GetVector() const;
  // The parent's engine object; empty when the parent has gone.
  gobject_ptr GetVectorGeometry() const;
  bool IsOfVector(const gobject* object) const;

  // 0 symbolic, 1 real.
  std::int32_t valueMode = 0;
};
