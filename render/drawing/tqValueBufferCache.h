// What the drawing context needs of a canvas's cache of value pictures: find by serial, store.
#pragma once

#include <cstdint>
#include <memory>

class znImageBuffer;
class znValueObject;

// The canvas's cache implements it; the drawing layer knows nothing more of it.
class tqValueBufferCache {
 public:
  virtual ~tqValueBufferCache() = default;
  // Empty when the serial has no entry.
  virtual std::shared_ptr<znImageBuffer> Find(std::int32_t serial) = 0;
  // Stored under the value's serial; an entry the serial already has may be kept instead.
  virtual void Store(const std::shared_ptr<znImageBuffer>& buffer,
                     const std::shared_ptr<znValueObject>& value) = 0;
};
