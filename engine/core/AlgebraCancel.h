// The cancel hook: one registered canceller that long algebra loops poll to stop a computation.
#pragma once

#include <atomic>

#include "engine/core/RefCountObject.h"

// The application supplies the implementation; the engine only asks it.
class AlgebraCancel : public RefCountObject {
 public:
  // Thrown by value when the registered canceller says stop; nothing in the engine catches it.
  class Exception {};

  ~AlgebraCancel() override;

  // True when the computation running on the calling thread is to stop. Called from any thread.
  virtual bool ShouldCancel() = 0;

  // Throws Exception when a canceller is registered and asks to stop; otherwise does nothing.
  // The pointer is read once: a registration changed meanwhile by another thread is seen either
  // whole or not at all.
  static void CheckCancel() {
    AlgebraCancel* canceller = current_.load(std::memory_order_acquire);
    if (canceller && canceller->ShouldCancel()) throw Exception();
  }

  // May run while evaluation threads still poll (an abandoned one outlives its document): a
  // replaced canceller is kept alive to the end of the process, so no poll reaches a freed one.
  static void SetCanceller(const RefCountPtr<AlgebraCancel>& canceller);
  static void ClearCanceller();

 private:
  // Constant-initialised, so it is usable before any dynamic initialisation runs.
  static inline std::atomic<AlgebraCancel*> current_{nullptr};
};
