// Test support for holders of vectors and points.
#include "geometry/symbolic/tests/support/HolderBlobs.h"

#include <bit>

#include "geometry/symbolic/SymbolicGeometryKinds.h"

namespace holder_blobs {

void AppendInt(Bytes& bytes, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8)
    bytes.push_back(static_cast<std::uint8_t>(v >> shift));
}

void AppendDouble(Bytes& bytes, double value) {
  const auto v = std::bit_cast<std::uint64_t>(value);
  for (int shift = 0; shift < 64; shift += 8)
    bytes.push_back(static_cast<std::uint8_t>(v >> shift));
}

void AppendIntegerHandle(Bytes& bytes, int value, std::int32_t index) {
  AppendInt(bytes, 0);
  AppendDouble(bytes, value);
  AppendInt(bytes, index);
  AppendInt(bytes, 1);
  AppendInt(bytes, 0);
  bytes.push_back(0x00);
  AppendInt(bytes, 1);
  bytes.push_back(static_cast<std::uint8_t>(value));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

Bytes Blob(std::int32_t tableSize, const Bytes& payload) {
  Bytes bytes;
  AppendInt(bytes, static_cast<std::int32_t>(payload.size()) + 8);
  AppendInt(bytes, tableSize);
  bytes.insert(bytes.end(), payload.begin(), payload.end());
  return bytes;
}

Bytes BytesOf(const SymExpression& holder) {
  RefCountPtr<ZQBufObject> buffer = holder.ToBuffer();
  if (!buffer) return {};
  return Bytes(buffer->Data(), buffer->Data() + buffer->Size());
}

SymExpressionReadStatus ReadBlob(const Bytes& bytes, SymExpression& holder) {
  return holder.FromBuffer(bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

void RegisteredKinds::SetUp() {
  RegisterSymbolicGeometryKinds();
}

}  // namespace holder_blobs
