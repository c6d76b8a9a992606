// What the drawing context carries of a canvas's cache of envelope pictures: find by item, store.
#pragma once

#include <memory>

#include "document/items/znItemVisitor.h"

class znImageBuffer;

// The canvas's cache implements it; the drawing layer knows nothing more of it.
class tqEnvelopeBufferCache {
 public:
  virtual ~tqEnvelopeBufferCache() = default;
  // Empty when the item has no entry.
  virtual std::shared_ptr<znImageBuffer> Find(const znItemHandle& envelope) = 0;
  // Replaces any entry of the item.
  virtual void Store(const std::shared_ptr<znImageBuffer>& buffer,
                     const znItemHandle& envelope) = 0;
};
