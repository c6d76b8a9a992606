// Counted byte buffer that holds a written object stream.
#include "engine/core/ZQBufObject.h"

#include <cstring>

ZQBufObject::ZQBufObject(std::int32_t size) {
  if (size > 0) {
    data_.reset(new std::uint8_t[static_cast<std::size_t>(size)]);
    size_ = size;
  }
}

ZQBufObject::ZQBufObject(const void* data, std::int32_t size) : ZQBufObject(data ? size : 0) {
  if (size_ > 0) std::memcpy(data_.get(), data, static_cast<std::size_t>(size_));
}

void ZQBufObject::Detach(RefCountPtr<ZQBufObject>& handle) {
  if (!handle || !handle->Data()) return;
  handle = RefCountPtr<ZQBufObject>(new ZQBufObject(handle->Data(), handle->Size()));
}
