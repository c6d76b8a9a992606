// The registry of complete results.
#include "document/results/znResultRegistry.h"

#include <memory>

void znResultRegistry::Store(std::int32_t serial, const znValueSnapshot& snapshot) {
  if (serial == -1) return;
  entries_.erase(serial);
  entries_.emplace(serial, snapshot);
}

znResult znResultRegistry::Lookup(std::int32_t serial) const {
  if (serial == -1) return znResult();
  const auto found = entries_.find(serial);
  if (found == entries_.end() || !found->second.HoldsValue()) return znResult();
  auto value = std::make_shared<znValueObject>(found->second);
  if (!value->HoldsExpression()) return znResult();
  znResult result(value, znResult::kComplete);
  result.serial = serial;
  return result;
}
