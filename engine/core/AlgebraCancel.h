// The cancel hook: one registered canceller that long algebra loops poll to stop a computation.
#pragma once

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
  static void CheckCancel() {
    if (registered_ && registered_->ShouldCancel()) throw Exception();
  }

  // Written at start-up and at exit only, while no evaluation thread runs.
  static void SetCanceller(const RefCountPtr<AlgebraCancel>& canceller);
  static void ClearCanceller();

 private:
  // Constant-initialised, so it is usable before any dynamic initialisation runs.
  static inline RefCountPtr<AlgebraCancel> registered_;
};
