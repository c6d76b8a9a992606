// A name space that records the names its owning generator takes.
#include "geometry/solver/SimpleNameSpace.h"

#include "engine/nodes/ZQName.h"

void SimpleNameSpace::release(const ZQName& name, const NameGenerator* generator) {
  if (owned_by(generator)) names_.erase(name.ToString());
}

bool SimpleNameSpace::contains(const ZQName& name) const {
  return names_.count(name.ToString()) != 0;
}

void SimpleNameSpace::take(const ZQName& name, const NameGenerator* generator) {
  if (owned_by(generator)) names_.insert(name.ToString());
}

void SimpleNameSpace::clear(const NameGenerator* generator) {
  if (owned_by(generator)) names_.clear();
}
