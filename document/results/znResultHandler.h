// The receiver of what a background evaluation publishes.
#pragma once

#include <cstdint>

#include "document/results/znValueSnapshot.h"

// Called on the evaluation thread with no lock of the evaluation held; the snapshot's buffers
// are the handler's own.
class znResultHandler {
 public:
  virtual ~znResultHandler();
  virtual void OnResult(std::int32_t serial, std::int32_t state, znValueSnapshot value) = 0;
};
