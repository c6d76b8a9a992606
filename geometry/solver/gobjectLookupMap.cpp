// The map from a name text to the graph object of that name.
#include "geometry/solver/gobjectLookupMap.h"

bool gobjectLookupMap::insert(gobject* object) {
  if (!object) return false;
  return entries_.emplace(object->name().ToString(), gobject_ptr(object)).second;
}

gobject* gobjectLookupMap::find(const CEString& text) const {
  const auto it = entries_.find(text);
  if (it == entries_.end() || it->second->is_removed()) return nullptr;
  return it->second.Get();
}

void gobjectLookupMap::erase(const CEString& text, const gobject* object) {
  const auto it = entries_.find(text);
  if (it != entries_.end() && it->second.Get() == object) entries_.erase(it);
}
