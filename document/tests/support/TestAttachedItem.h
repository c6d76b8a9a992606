// An attached item of no family of its own, with a label size the test sets: for the tests of
// the attached-item base and of the attachments.
#pragma once

#include <memory>
#include <utility>

#include "document/items/znAttachedItem.h"

class TestAttachedItem : public znAttachedItem {
 public:
  TestAttachedItem() = default;
  // The parents in order, with the attachment.
  TestAttachedItem(std::initializer_list<std::shared_ptr<znItem>> parents,
                   std::shared_ptr<znAttachedItemBehavior> attachment) {
    int index = 0;
    for (const auto& parent : parents) SetParent(parent, index++);
    SetAttachment(std::move(attachment));
  }
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override {
    visitor.VisitItem(*this, self);
  }
  int GetDisplayCategory() const override { return 0; }
  wxString GetTypeName() const override { return "attached"; }
  s_vector GetLabelExtent() const override { return extent; }

  s_vector extent = s_vector(0, 0);
};
