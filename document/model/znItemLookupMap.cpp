// The item set's map from graph objects to the items bound to them.
#include "document/model/znItemLookupMap.h"

znItemLookupMap::~znItemLookupMap() = default;

bool znItemLookupMap::Register(const gobject* object, const znItemHandle& item) {
  if (!object) return false;
  return items_.emplace(object, item).second;
}

void znItemLookupMap::Erase(const gobject* object) {
  items_.erase(object);
}

znItemHandle znItemLookupMap::Find(const gobject* object) const {
  if (!object) return {};
  const auto found = items_.find(object);
  return found == items_.end() ? znItemHandle() : found->second;
}
