// Counted byte buffer that holds a written object stream.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/RefCountObject.h"

// Always held through a RefCountPtr; copies share it until Detach.
class ZQBufObject : public RefCountObject {
 public:
  // Allocates size bytes, not initialised; a negative size gives an empty buffer.
  explicit ZQBufObject(std::int32_t size);
  // A buffer holding a copy of size bytes from data.
  ZQBufObject(const void* data, std::int32_t size);

  std::uint8_t* Data() { return data_.get(); }
  const std::uint8_t* Data() const { return data_.get(); }
  std::int32_t Size() const { return size_; }

  // Gives the handle a private copy of its buffer (when it holds one with data), releasing
  // the shared one.
  static void Detach(RefCountPtr<ZQBufObject>& handle);

 private:
  std::unique_ptr<std::uint8_t[]> data_;
  std::int32_t size_ = 0;
};
