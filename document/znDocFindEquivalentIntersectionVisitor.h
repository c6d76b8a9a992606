// The intersection lookup: the point objects already on both of two curves, through incidence
// items or as ends of a segment or vector, in item-set order.
#pragma once

#include <vector>

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

class znDoc::FindEquivalentIntersectionVisitor final : public znItemVisitor {
 public:
  FindEquivalentIntersectionVisitor(gobject_ptr a, gobject_ptr b);
  // Each point once.
  std::vector<gobject_ptr> GetIntersections() const;
  void VisitIncidence(znIncidence& item, const znItemHandle& self) override;

 private:
  gobject_ptr a_;
  gobject_ptr b_;
  std::vector<gobject_ptr> onA_;
  std::vector<gobject_ptr> onB_;
};
