// One entry of a transformation's source or image list: the item and whether the engine made
// it for an object the user flagged (an explicit entry) or for a part of one.
#pragma once

#include <vector>

#include "document/items/znItemVisitor.h"

struct znCreationRecord {
  znItemHandle item;
  bool explicitFlag = false;
};

using znCreationRecords = std::vector<znCreationRecord>;
