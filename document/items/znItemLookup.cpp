// The lookup of the item bound to a graph object.
#include "document/items/znItemLookup.h"

#include "document/items/znItemDocument.h"

znItemHandle znItemLookup::Lookup(const gobject* object) const {
  return document_ ? document_->FindItemOf(object) : znItemHandle();
}
