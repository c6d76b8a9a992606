// A value serialised for crossing threads and for the document's registry of complete results.
#pragma once

#include <cstdint>

#include "engine/core/RefCountObject.h"
#include "engine/core/ZQBufObject.h"

// The buffers' counts are not atomic: a snapshot handed to another thread is a Private copy.
struct znValueSnapshot {
  std::uint8_t angle = 0;
  // Each form's blob, or none for an empty form.
  RefCountPtr<ZQBufObject> radian;
  RefCountPtr<ZQBufObject> degree;

  // Neither form: no value.
  bool HoldsValue() const { return radian || degree; }
  // A copy whose buffers share nothing with this one.
  znValueSnapshot Private() const;
};
