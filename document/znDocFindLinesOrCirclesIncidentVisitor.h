// The lines and circles a point lies on through an incidence constraint.
#pragma once

#include <vector>

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

class znDoc::FindLinesOrCirclesIncidentVisitor final : public znItemVisitor {
 public:
  explicit FindLinesOrCirclesIncidentVisitor(gobject_ptr point) : point_(std::move(point)) {}
  void VisitIncidence(znIncidence& item, const znItemHandle& self) override;

  // In visiting order.
  std::vector<gobject_ptr> found;

 private:
  gobject_ptr point_;
};
