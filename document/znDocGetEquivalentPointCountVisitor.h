// The point count: how many point items stand where a given engine point stands (its own item
// counts too).
#pragma once

#include <cstdint>

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

class znDoc::GetEquivalentPointCountVisitor final : public znItemVisitor {
 public:
  GetEquivalentPointCountVisitor(znDoc* document, gobject_ptr point)
      : document_(document), point_(std::move(point)) {}
  std::int32_t GetCount() const { return count_; }
  void VisitPoint(znPoint& item, const znItemHandle& self) override;

 private:
  std::int32_t count_ = 0;
  [[maybe_unused]] znDoc* document_;
  gobject_ptr point_;
};
