// Subscripted names with a fixed base and a running decimal subscript.
#include "geometry/solver/SubscriptNameGenerator.h"

#include <string>

ZQName SubscriptNameGenerator::next_raw_name() {
  ZQName candidate(prefix_, std::to_wstring(counter_));
  ++counter_;
  return candidate;
}

void SubscriptNameGenerator::release(const ZQName& name) {
  NameGenerator::release(name);
  CEString base, subscript;
  if (name->GetSubscriptParts(base, subscript)) step_back_from(leading_number(subscript));
}
