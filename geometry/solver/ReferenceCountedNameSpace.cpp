// A name space whose names stay taken until every reference to them is given back.
#include "geometry/solver/ReferenceCountedNameSpace.h"

#include "engine/nodes/ZQName.h"

void ReferenceCountedNameSpace::release(const ZQName& name, const NameGenerator* generator) {
  if (!owned_by(generator)) return;
  const CEString text = name.ToString();
  // A name not held has no reference to give back.
  if (names_.count(text) == 0) return;
  if (--counts_[text] <= 0) names_.erase(text);
}

void ReferenceCountedNameSpace::take(const ZQName& name, const NameGenerator* generator) {
  if (!owned_by(generator) || contains(name)) return;
  const CEString text = name.ToString();
  names_.insert(text);
  counts_[text] = 1;
}

bool ReferenceCountedNameSpace::add_reference(const ZQName& name, const NameGenerator* generator) {
  if (!owned_by(generator)) return false;
  const CEString text = name.ToString();
  if (names_.count(text) != 0) {
    ++counts_[text];
  } else {
    names_.insert(text);
    counts_[text] = 1;
  }
  return true;
}

std::int32_t ReferenceCountedNameSpace::references(const ZQName& name) const {
  const auto found = counts_.find(name.ToString());
  return found == counts_.end() || !contains(name) ? 0 : found->second;
}
