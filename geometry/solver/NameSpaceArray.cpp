// A name space made of several.
#include "geometry/solver/NameSpaceArray.h"

#include <algorithm>

#include "engine/nodes/ZQName.h"

void NameSpaceArray::push(std::unique_ptr<NameSpace> member) {
  if (member && count() < capacity_) {
    members_.push_back(std::move(member));
    pushed_ = NameSpace::NewGeneration();
  }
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

namespace {

// Every stamp is drawn from one rising counter, so the newest of the members' stamps changes
// whenever any one of them does.
std::uint64_t NewestStamp(const std::vector<std::unique_ptr<NameSpace>>& members,
                          std::uint64_t pushed, bool* every) {
  std::uint64_t newest = pushed;
  bool all = true;
  for (const auto& member : members) {
    const std::uint64_t g = member->generation();
    all = all && g != 0;
    newest = std::max(newest, g);
  }
  if (every) *every = all;
  return newest;
}

}  // namespace

std::uint64_t NameSpaceArray::generation() const {
  bool every = false;
  const std::uint64_t newest = NewestStamp(members_, pushed_, &every);
  return every ? newest : 0;
}

bool NameSpaceArray::contains_text_since(const ZQName& name, const CEString& text,
                                         std::uint64_t& absent) const {
  const std::uint64_t now = NewestStamp(members_, pushed_, nullptr);
  const bool known = absent != 0 && absent == now;
  bool stampedHold = false;
  for (const auto& member : members_) {
    if (member->generation() == 0) {
      if (member->contains_text(name, text)) return true;
    } else if (!known && member->contains_text(name, text)) {
      stampedHold = true;
    }
  }
  if (stampedHold) return true;
  absent = now;
  return false;
}
