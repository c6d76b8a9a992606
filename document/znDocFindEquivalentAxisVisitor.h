// The axis lookup: the first axis item of a given axis value.
#pragma once

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

class znDoc::FindEquivalentAxisVisitor final : public znItemVisitor {
 public:
  explicit FindEquivalentAxisVisitor(std::int32_t axis) : axis_(axis) {}
  znItemHandle GetFound() const { return found_; }
  void VisitLineAxis(znLineAxis& item, const znItemHandle& self) override;

 private:
  znItemHandle found_;
  std::int32_t axis_;
};
