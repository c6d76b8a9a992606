// Subscripted names with a fixed base and a running decimal subscript: m[0], m[1], ...
#pragma once

#include "engine/nodes/SimpleNameGenerator.h"

class SubscriptNameGenerator : public SimpleNameGenerator {
 public:
  SubscriptNameGenerator(const CEString& prefix, NameSpace* space)
      : SimpleNameGenerator(prefix, space) {}

  ZQName next_raw_name() override;
  // Any subscripted name counts by its subscript, whatever its base.
  void release(const ZQName& name) override;
};
