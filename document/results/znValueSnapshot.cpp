// Value snapshots.
#include "document/results/znValueSnapshot.h"

namespace {

// Reads the shared buffer without taking a count on it.
RefCountPtr<ZQBufObject> ValueSnapshotCopyOf(const RefCountPtr<ZQBufObject>& buffer) {
  if (!buffer) return RefCountPtr<ZQBufObject>();
  return RefCountPtr<ZQBufObject>(new ZQBufObject(buffer->Data(), buffer->Size()));
}

}  // namespace

znValueSnapshot znValueSnapshot::Private() const {
  znValueSnapshot copy;
  copy.angle = angle;
  copy.radian = ValueSnapshotCopyOf(radian);
  copy.degree = ValueSnapshotCopyOf(degree);
  return copy;
}
