// Names made of a prefix and a running decimal counter.
#include "engine/nodes/SimpleNameGenerator.h"

#include <limits>
#include <memory>
#include <string>

SimpleNameGenerator::SimpleNameGenerator(const CEString& prefix, NameSpace* space)
    : NameGenerator(space), prefix_(prefix) {}

ZQName SimpleNameGenerator::next_raw_name() {
  // A plain name even when the prefix looks like base[sub]: the text is taken as it stands.
  ZQName candidate(std::make_unique<StringName>(prefix_ + std::to_wstring(counter_)));
  ++counter_;
  return candidate;
}

void SimpleNameGenerator::release(const ZQName& name) {
  NameGenerator::release(name);
  const CEString text = name.ToString();
  if (text.size() <= prefix_.size() || text.compare(0, prefix_.size(), prefix_) != 0) return;
  step_back_from(leading_number(text.substr(prefix_.size())));
}

void SimpleNameGenerator::step_back_from(std::int64_t released) {
  if (released >= 0 && counter_ == released + 1) --counter_;
}

std::int64_t SimpleNameGenerator::leading_number(const CEString& text) {
  std::int64_t value = 0;
  for (wchar_t unit : text) {
    if (unit < L'0' || unit > L'9') break;
    value = value * 10 + (unit - L'0');
    if (value > std::numeric_limits<std::int32_t>::max()) return -1;
  }
  return value;
}
