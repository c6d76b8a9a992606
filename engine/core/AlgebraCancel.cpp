// The cancel hook: registration of the process-wide canceller.
#include "engine/core/AlgebraCancel.h"

AlgebraCancel::~AlgebraCancel() = default;

void AlgebraCancel::SetCanceller(const RefCountPtr<AlgebraCancel>& canceller) {
  registered_ = canceller;
}

void AlgebraCancel::ClearCanceller() {
  registered_.Release();
}
