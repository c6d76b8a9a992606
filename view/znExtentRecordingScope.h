// Records one item's shapes on a drawing context for as long as it lives, and files them in
// the view's store when the outermost recording ends.
#pragma once

#include "document/items/znItemVisitor.h"

class tqDC;
class znItemExtentStore;

class znExtentRecordingScope {
 public:
  // Nothing happens unless record is set. The store files the item with the rank floor given
  // (znItemExtentStore::Add).
  znExtentRecordingScope(tqDC* dc, znItemExtentStore* store, znItemHandle item, bool record,
                         int key, int rankFloor = 0);
  ~znExtentRecordingScope();
  znExtentRecordingScope(const znExtentRecordingScope&) = delete;
  znExtentRecordingScope& operator=(const znExtentRecordingScope&) = delete;

 private:
  tqDC* dc_;
  znItemExtentStore* store_;
  znItemHandle item_;
  bool record_;
  int rankFloor_;
};
