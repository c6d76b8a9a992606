// The cancel hook: registration of the process-wide canceller.
#include "engine/core/AlgebraCancel.h"

#include <mutex>
#include <vector>

namespace algebra_cancel {

// Every canceller ever registered, so that a thread still polling an old one never finds it
// freed. Registrations happen at start-up and in tests: the list stays short.
struct Registry {
  std::mutex lock;
  std::vector<RefCountPtr<AlgebraCancel>> kept;
};

Registry& TheRegistry() {
  static Registry* registry = new Registry;  // never destroyed: threads may poll during exit
  return *registry;
}

}  // namespace algebra_cancel

AlgebraCancel::~AlgebraCancel() = default;

void AlgebraCancel::SetCanceller(const RefCountPtr<AlgebraCancel>& canceller) {
  algebra_cancel::Registry& registry = algebra_cancel::TheRegistry();
  const std::lock_guard<std::mutex> hold(registry.lock);
  if (canceller) registry.kept.push_back(canceller);
  current_.store(canceller.Get(), std::memory_order_release);
}

void AlgebraCancel::ClearCanceller() {
  current_.store(nullptr, std::memory_order_release);
}
