// Names made of a prefix and a running decimal counter: ww0, ww1, ...
#pragma once

#include <cstdint>

#include "engine/core/CEString.h"
#include "engine/nodes/NameGenerator.h"

class SimpleNameGenerator : public NameGenerator {
 public:
  // The space is not owned and may be null.
  SimpleNameGenerator(const CEString& prefix, NameSpace* space);

  ZQName next_raw_name() override;
  // Giving back the latest name makes it the next candidate again.
  void release(const ZQName& name) override;
  void reset() override { counter_ = 0; }
  // Later candidates carry the new prefix; the counter runs on.
  void set_prefix(const CEString& prefix) override { prefix_ = prefix; }

  const CEString& prefix() const { return prefix_; }
  std::int32_t counter() const { return counter_; }
  // Back to a position counter() gave: a caller that drew names it then gives up.
  void set_counter(std::int32_t counter) { counter_ = counter; }

 protected:
  // The counter steps back when the released number is the latest one handed out.
  void step_back_from(std::int64_t released);
  // The decimal value of the digits the text starts with (0 when it starts with none), or -1
  // when they do not fit a counter.
  static std::int64_t leading_number(const CEString& text);

  CEString prefix_;
  std::int32_t counter_ = 0;
};
