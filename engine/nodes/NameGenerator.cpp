// The base of the generators of fresh symbol names.
#include "engine/nodes/NameGenerator.h"

NameGenerator::~NameGenerator() {
  NameGenerator* self = this;
  installed_.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
}
