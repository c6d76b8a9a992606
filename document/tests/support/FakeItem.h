// An item of any class, with or without a graph object, that can be made an orphan: for the item
// set's tests, which need classes whose items are not built yet.
#pragma once

#include <memory>

#include "document/items/znItem.h"

class FakeItem : public znItem {
 public:
  explicit FakeItem(znItemClass itemClass, gobject_ptr object = gobject_ptr(), int itemTag = 0)
      : tag(itemTag), itemClass_(itemClass), object_(std::move(object)) {}
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override {
    visitor.VisitItem(*this, self);
  }
  int GetDisplayCategory() const override { return 0; }
  wxString GetTypeName() const override { return "fake"; }
  znItemClass GetItemClass() const override { return itemClass_; }
  gobject_ptr GetGeometry() const override { return object_; }
  bool IsOrphaned() const override { return orphaned; }

  int tag;
  bool orphaned = false;

 private:
  znItemClass itemClass_;
  gobject_ptr object_;
};

// Records the tags of the fake items it visits.
class TagRecorder : public znItemVisitor {
 public:
  void VisitItem(znItem& item, const znItemHandle&) override {
    if (auto* fake = dynamic_cast<FakeItem*>(&item)) tags.push_back(fake->tag);
  }
  std::vector<int> tags;
};
