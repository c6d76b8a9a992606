// Reader of the binary object stream.
#include "engine/core/ZQReadFile.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/core/Utf16.h"
#include "engine/core/ZQObjectFactory.h"
#include "engine/core/ZQSequenceableObject.h"

namespace {

std::uint32_t GetLittleEndian32(const std::uint8_t* in) {
  return static_cast<std::uint32_t>(in[0]) | static_cast<std::uint32_t>(in[1]) << 8 |
         static_cast<std::uint32_t>(in[2]) << 16 | static_cast<std::uint32_t>(in[3]) << 24;
}

constexpr std::int32_t kHeaderBytes = 8;

}  // namespace

ZQReadFile::ZQReadFile(ZQObjectFactory* factory) : factory_(factory) {}

ZQReadFile::~ZQReadFile() = default;

std::int32_t ZQReadFile::ReadRaw(void*, std::int32_t) {
  return 0;
}

bool ZQReadFile::Read(void* buffer, std::int32_t n) {
  if (n <= 0) return !Failed();
  if (!Failed()) {
    if (n > BytesLeft()) {
      Fail(ZQReadError::Truncated);
    } else if (ReadRaw(buffer, n) == n) {
      return true;
    } else {
      Fail(ZQReadError::Truncated);
    }
  }
  std::memset(buffer, 0, static_cast<std::size_t>(n));
  return false;
}

std::uint8_t ZQReadFile::ReadByte() {
  std::uint8_t byte = 0;
  Read(&byte, 1);
  return byte;
}

std::int64_t ZQReadFile::BytesLeft() const {
  return 0;
}

std::int32_t ZQReadFile::ReadInt() {
  std::uint8_t bytes[4];
  Read(bytes, 4);
  return static_cast<std::int32_t>(GetLittleEndian32(bytes));
}

double ZQReadFile::ReadDouble() {
  std::uint8_t bytes[8];
  Read(bytes, 8);
  const std::uint64_t bits = static_cast<std::uint64_t>(GetLittleEndian32(bytes)) |
                             static_cast<std::uint64_t>(GetLittleEndian32(bytes + 4)) << 32;
  return std::bit_cast<double>(bits);
}

std::wstring ZQReadFile::ReadString() {
  const std::int32_t count = ReadCount(2);
  if (Failed() || count == 0) return {};
  std::u16string units(static_cast<std::size_t>(count), u'\0');
  constexpr std::int32_t kChunk = 512;
  std::uint8_t bytes[2 * kChunk];
  for (std::int32_t start = 0; start < count; start += kChunk) {
    const std::int32_t n = std::min(kChunk, count - start);
    if (!Read(bytes, 2 * n)) return {};
    for (std::int32_t i = 0; i < n; ++i)
      units[static_cast<std::size_t>(start + i)] =
          static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
  }
  const std::size_t nul = units.find(u'\0');
  if (nul != std::u16string::npos) units.resize(nul);
  return FromUtf16(units);
}

std::int32_t ZQReadFile::ReadCount(std::int32_t minBytesPerItem) {
  const std::int32_t count = ReadInt();
  if (Failed()) return 0;
  const std::int64_t itemBytes = minBytesPerItem > 1 ? minBytesPerItem : 1;
  if (count < 0 || count * itemBytes > BytesLeft()) {
    Fail(ZQReadError::BadCount);
    return 0;
  }
  return count;
}

void ZQReadFile::Fail(ZQReadError error) {
  if (error_ == ZQReadError::None) error_ = error;
}

void ZQReadFile::MakeTable(std::int32_t size) {
  table_.assign(size > 0 ? static_cast<std::size_t>(size) : 0, nullptr);
}

ZQSequenceableObject* ZQReadFile::ReadObject() {
  const std::int32_t index = ReadInt();
  if (Failed() || index == 0) return nullptr;
  if (index < 0 || index >= TableSize()) {
    Fail(ZQReadError::BadReference);
    return nullptr;
  }
  ZQSequenceableObject*& slot = table_[static_cast<std::size_t>(index)];
  if (slot) return slot;
  if (!factory_) {
    Fail(ZQReadError::NoFactory);
    return nullptr;
  }
  if (depth_ >= kMaxObjectDepth) {
    Fail(ZQReadError::TooDeep);
    return nullptr;
  }
  ZQSequenceableObject* object = factory_->Create(*this);
  if (!object) {
    Fail(ZQReadError::UnknownTypeCode);
    return nullptr;
  }
  slot = object;
  ++depth_;
  object->Read(*this);
  --depth_;
  return object;
}

ZQMemReadFile::ZQMemReadFile(const void* data, std::int32_t size, ZQObjectFactory* factory)
    : ZQReadFile(factory),
      data_(static_cast<const std::uint8_t*>(data)),
      cursor_(data_),
      end_(data_ && size > 0 ? data_ + size : data_) {
  const std::int32_t total = ReadInt();
  const std::int32_t tableSize = ReadInt();
  if (Failed()) return;
  if (total < kHeaderBytes) {
    Fail(ZQReadError::BadHeader);
    return;
  }
  if (total > size) {
    Fail(ZQReadError::Truncated);
    return;
  }
  end_ = data_ + total;
  // Every object takes at least its int32 index, which bounds the table by the payload.
  if (tableSize < 0 || (tableSize > 1 && tableSize - 1 > (total - kHeaderBytes) / 4)) {
    Fail(ZQReadError::BadHeader);
    return;
  }
  MakeTable(tableSize);
}

ZQMemReadFile::~ZQMemReadFile() = default;

std::int32_t ZQMemReadFile::ReadRaw(void* buffer, std::int32_t n) {
  if (n <= 0 || n > end_ - cursor_) return 0;
  std::memcpy(buffer, cursor_, static_cast<std::size_t>(n));
  cursor_ += n;
  bytesRead_ += n;
  return n;
}

std::int64_t ZQMemReadFile::BytesLeft() const {
  return end_ - cursor_;
}
