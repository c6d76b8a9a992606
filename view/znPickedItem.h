// One clickable part of an item found by a rectangle query: the item and the part's key.
#pragma once

#include "document/items/znItemVisitor.h"

struct znPickedItem {
  znItemHandle item;
  int key = -1;  // -1: the item as a whole
};
