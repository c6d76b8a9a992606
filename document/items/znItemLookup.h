// The lookup of the item bound to a graph object that items use to find their parents.
#pragma once

#include "document/items/znItemVisitor.h"

class gobject;
class znItemDocument;

class znItemLookup {
 public:
  explicit znItemLookup(znItemDocument* document) : document_(document) {}
  virtual ~znItemLookup() = default;
  // The document's item for the object, the managers asked too; empty without a document.
  virtual znItemHandle Lookup(const gobject* object) const;

 private:
  znItemDocument* document_;
};
