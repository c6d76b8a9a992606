// The lookup of the item bound to a graph object that items use to find their parents.
#pragma once

#include "document/znItemVisitor.h"

class gobject;
class znDoc;

class znItemLookup {
 public:
  explicit znItemLookup(znDoc* document) : document_(document) {}
  virtual ~znItemLookup() = default;
  // The document's item for the object, the managers asked too; empty without a document.
  virtual znItemHandle Lookup(const gobject* object) const;

 private:
  znDoc* document_;
};
