// Test support for holders of vectors and points.
#include "geometry/symbolic/tests/support/HolderBlobs.h"

#include "geometry/symbolic/SymbolicGeometryKinds.h"

namespace holder_blobs {

Bytes Blob(std::int32_t tableSize, const Bytes& payload) {
  return Stream(tableSize, payload);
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
