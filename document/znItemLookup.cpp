// The lookup of the item bound to a graph object.
#include "document/znItemLookup.h"

#include "document/znDoc.h"

znItemHandle znItemLookup::Lookup(const gobject* object) const {
  return document_ ? document_->FindItem(object, true) : znItemHandle();
}
