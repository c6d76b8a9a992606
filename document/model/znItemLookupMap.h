// The item set's map from graph objects to the items bound to them.
#pragma once

#include <unordered_map>

#include "document/items/znItemVisitor.h"
#include "geometry/solver/gobject.h"

// Keys are unique: the first item registered for an object keeps the entry. The map is only
// searched, never walked, so its hashing by address changes no order anywhere.
class znItemLookupMap {
 public:
  virtual ~znItemLookupMap();

  // False when the object is null or already has an item.
  bool Register(const gobject* object, const znItemHandle& item);
  void Erase(const gobject* object);
  // Empty for a null or unknown object, and once the item has gone.
  znItemHandle Find(const gobject* object) const;
  void Clear() { items_.clear(); }
  std::size_t Size() const { return items_.size(); }

 private:
  std::unordered_map<const gobject*, znItemHandle> items_;
};
