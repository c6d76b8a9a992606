// The resultant-acceleration lookup: the acceleration item of a constraint's relation.
#pragma once

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

class znDoc::FindEquivalentResultantAccelerationVisitor final : public znItemVisitor {
 public:
  explicit FindEquivalentResultantAccelerationVisitor(gobject_ptr relation)
      : relation_(std::move(relation)) {}
  znItemHandle GetFound() const { return found_; }
  void VisitResultantAcceleration(znResultantAcceleration& item, const znItemHandle& self) override;

 private:
  gobject_ptr relation_;
  znItemHandle found_;
};
