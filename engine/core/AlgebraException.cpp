// Where the current thread's stack ends, for the depth guard of the tree walks.
#include "engine/core/AlgebraException.h"

#include <cstddef>

#if defined(__linux__)
#include <pthread.h>
#endif

namespace {

// The lowest usable address of this thread's stack (stacks grow down here), or 0 if unknown.
std::uintptr_t StackLowEnd() {
  thread_local const std::uintptr_t low = [] {
    std::uintptr_t found = 0;
#if defined(__linux__)
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
      void* address = nullptr;
      std::size_t size = 0;
      if (pthread_attr_getstack(&attributes, &address, &size) == 0)
        found = reinterpret_cast<std::uintptr_t>(address);
      pthread_attr_destroy(&attributes);
    }
#endif
    return found;
  }();
  return low;
}

}  // namespace

bool WalkDepthGuard::NearStackEnd() {
  const std::uintptr_t low = StackLowEnd();
  if (low == 0) return false;
  // The frame address, not a local's: sanitizers may keep locals on a separate fake stack.
  const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  return here < low + kStackReserve;
}
