// A name space made of several.
#include "geometry/solver/NameSpaceArray.h"

#include "engine/nodes/ZQName.h"

void NameSpaceArray::push(std::unique_ptr<NameSpace> member) {
  if (member && count() < capacity_) members_.push_back(std::move(member));
}

void NameSpaceArray::release(const ZQName& name, const NameGenerator* generator) {
  for (auto& member : members_) member->release(name, generator);
}

bool NameSpaceArray::contains(const ZQName& name) const {
  return !members_.empty() && contains_text(name, name.ToString());
}

bool NameSpaceArray::contains_text(const ZQName& name, const CEString& text) const {
  for (const auto& member : members_)
    if (member->contains_text(name, text)) return true;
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
