// The receiver of what a background evaluation publishes.
#pragma once

#include <cstdint>

#include "document/results/znValueObject.h"
#include "document/results/znValueSnapshot.h"

// Called on the evaluation thread with no lock of the evaluation held; the snapshot's buffers
// are the handler's own.
class znResultHandler {
 public:
  virtual ~znResultHandler();
  virtual void OnResult(std::int32_t serial, std::int32_t state, znValueSnapshot value) = 0;
  // On the GUI thread, for a complete value the evaluator keeps (one read with its figure, or a
  // thread's decoded result): its variables become the figure's own nodes, so that it follows
  // the inputs' values. The default binds nothing.
  virtual void BindInputs(const znValuePtr& value);
};
