// The map from a name text to the graph object of that name.
#pragma once

#include <map>

#include "engine/core/CEString.h"
#include "geometry/solver/gobject.h"

// Entries hold counted handles, so a lookup never answers a deleted object; an object removed
// from its engine is not answered either.
class gobjectLookupMap {
 public:
  // Enters the object under its name's text; an entry already under that text stays. True
  // when entered.
  bool insert(gobject* object);
  // The live object under the text, or null.
  gobject* find(const CEString& text) const;
  // Drops the entry under the text when it holds the object.
  void erase(const CEString& text, const gobject* object);
  void clear() { entries_.clear(); }
  int count() const { return static_cast<int>(entries_.size()); }

 private:
  std::map<CEString, gobject_ptr> entries_;
};
