// Writer of the binary object stream.
#include "engine/core/ZQWriteFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "engine/core/Utf16.h"
#include "engine/core/ZQReadFile.h"
#include "engine/core/ZQSequenceableObject.h"

namespace {

// The header's int32 total size must hold the payload + 8.
constexpr std::int64_t kMaxPayload = std::numeric_limits<std::int32_t>::max() - 8;

void PutLittleEndian32(std::uint8_t* out, std::uint32_t v) {
  out[0] = static_cast<std::uint8_t>(v);
  out[1] = static_cast<std::uint8_t>(v >> 8);
  out[2] = static_cast<std::uint8_t>(v >> 16);
  out[3] = static_cast<std::uint8_t>(v >> 24);
}

}  // namespace

ZQWriteFile::~ZQWriteFile() = default;

void ZQWriteFile::WriteRaw(const void*, std::int32_t) {}

void ZQWriteFile::Write(const void* data, std::int32_t n) {
  if (failed_ || n <= 0) return;
  if (!writing_) {
    if (countedBytes_ + static_cast<std::int64_t>(n) > kMaxPayload) {
      Fail();
      return;
    }
    countedBytes_ += n;
    return;
  }
  WriteRaw(data, n);
}

void ZQWriteFile::WriteByte(std::uint8_t byte) {
  Write(&byte, 1);
}

void ZQWriteFile::BeginWrite() {
  if (writing_) return;
  writing_ = true;
  writtenBytes_ = 0;
  objectCounter_ = 0;
}

std::int32_t ZQWriteFile::CountedBytes() const {
  return countedBytes_;
}

void ZQWriteFile::WriteInt(std::int32_t value) {
  std::uint8_t bytes[4];
  PutLittleEndian32(bytes, static_cast<std::uint32_t>(value));
  Write(bytes, 4);
}

void ZQWriteFile::WriteDouble(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  std::uint8_t bytes[8];
  PutLittleEndian32(bytes, static_cast<std::uint32_t>(bits));
  PutLittleEndian32(bytes + 4, static_cast<std::uint32_t>(bits >> 32));
  Write(bytes, 8);
}

void ZQWriteFile::WriteString(const std::wstring& text) {
  const std::u16string units = ToUtf16(text);
  if (units.size() > static_cast<std::size_t>(kMaxPayload / 2)) {
    Fail();
    return;
  }
  const auto count = static_cast<std::int32_t>(units.size());
  WriteInt(count);
  // Two bytes per unit, low byte first, whatever the host order.
  constexpr std::size_t kChunk = 512;
  std::uint8_t bytes[2 * kChunk];
  for (std::size_t start = 0; start < units.size(); start += kChunk) {
    const std::size_t n = std::min(kChunk, units.size() - start);
    for (std::size_t i = 0; i < n; ++i) {
      const auto unit = static_cast<std::uint16_t>(units[start + i]);
      bytes[2 * i] = static_cast<std::uint8_t>(unit);
      bytes[2 * i + 1] = static_cast<std::uint8_t>(unit >> 8);
    }
    Write(bytes, static_cast<std::int32_t>(2 * n));
  }
}

void ZQWriteFile::Fail(ZQWriteError error) {
  if (!failed_) error_ = error;
  failed_ = true;
}

void ZQWriteFile::WriteObject(const ZQSequenceableObject* object) {
  if (!object) {
    WriteInt(0);
    return;
  }
  const std::int32_t index = object->SequenceIndex();
  if (index == 0) {
    if (objectCounter_ == std::numeric_limits<std::int32_t>::max()) {
      Fail();
      return;
    }
    // The reader refuses a new object nested this deep; a stream it cannot read is not written.
    if (depth_ >= ZQReadFile::kMaxObjectDepth) {
      Fail(ZQWriteError::TooDeep);
      return;
    }
    ++objectCounter_;
    object->SetSequenceIndex(objectCounter_);
    WriteInt(objectCounter_);
    ++depth_;
    object->Write(*this);
    --depth_;
    return;
  }
  // An index this pass has not handed out yet is left over from an earlier pass: a bare
  // index for it would refer to a body that this stream never holds.
  if (index < 0 || index > objectCounter_) {
    Fail();
    return;
  }
  WriteInt(index);
}

ZQMemWriteFile::~ZQMemWriteFile() = default;

void ZQMemWriteFile::WriteRaw(const void* data, std::int32_t n) {
  if (Failed() || n <= 0 || !buffer_) return;
  // The writing pass must repeat the counting pass; never write past the buffer.
  const std::uint8_t* end = buffer_->Data() + buffer_->Size();
  if (n > end - cursor_) {
    Fail();
    return;
  }
  std::memcpy(cursor_, data, static_cast<std::size_t>(n));
  cursor_ += n;
  writtenBytes_ += n;
}

void ZQMemWriteFile::BeginWrite() {
  if (writing_) return;
  const std::int32_t objects = objectCounter_;
  ZQWriteFile::BeginWrite();
  if (Failed()) return;
  buffer_ = RefCountPtr<ZQBufObject>(new ZQBufObject(countedBytes_ + 8));
  cursor_ = buffer_->Data();
  PutLittleEndian32(cursor_, static_cast<std::uint32_t>(countedBytes_ + 8));
  PutLittleEndian32(cursor_ + 4, static_cast<std::uint32_t>(objects) + 1u);
  cursor_ += 8;
}

RefCountPtr<ZQBufObject> ZQMemWriteFile::Buffer() const {
  if (Failed() || !buffer_ || writtenBytes_ != countedBytes_) return {};
  return buffer_;
}
