// A name space made of several.
#include "geometry/solver/NameSpaceArray.h"

void NameSpaceArray::push(std::unique_ptr<NameSpace> member) {
  if (member && count() < capacity_) members_.push_back(std::move(member));
}

void NameSpaceArray::release(const ZQName& name, const NameGenerator* generator) {
  for (auto& member : members_) member->release(name, generator);
}

bool NameSpaceArray::contains(const ZQName& name) const {
  for (const auto& member : members_)
    if (member->contains(name)) return true;
  return false;
}

void NameSpaceArray::take(const ZQName& name, const NameGenerator* generator) {
  for (auto& member : members_) member->take(name, generator);
}

bool NameSpaceArray::add_reference(const ZQName& name, const NameGenerator* generator) {
  bool counted = false;
  for (auto& member : members_) counted = member->add_reference(name, generator) || counted;
  return counted;
}

void NameSpaceArray::clear(const NameGenerator* generator) {
  for (auto& member : members_) member->clear(generator);
}

void NameSpaceArray::clear_all() {
  for (auto& member : members_) member->clear_all();
}
