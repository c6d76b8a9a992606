// The mechanics-measure lookups: the pin reaction of a point and a body (in either order), the
// reaction of a constraint's relation, and the velocity and acceleration of an item.
#pragma once

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

class znDoc::FindEquivalentPinReactionVisitor final : public znItemVisitor {
 public:
  FindEquivalentPinReactionVisitor(gobject_ptr a, gobject_ptr b)
      : a_(std::move(a)), b_(std::move(b)) {}
  znItemHandle GetFound() const { return found_; }
  void VisitPinReactionMeasure(znPinReactionMeasure& item, const znItemHandle& self) override;

 private:
  gobject_ptr a_, b_;
  znItemHandle found_;
};

class znDoc::FindEquivalentReactionForceVisitor final : public znItemVisitor {
 public:
  explicit FindEquivalentReactionForceVisitor(gobject_ptr relation)
      : relation_(std::move(relation)) {}
  znItemHandle GetFound() const { return found_; }
  void VisitReactionForceMeasure(znReactionForceMeasure& item, const znItemHandle& self) override;

 private:
  gobject_ptr relation_;
  znItemHandle found_;
};

class znDoc::FindEquivalentVelocityAccelerationMeasureVisitor final : public znItemVisitor {
 public:
  explicit FindEquivalentVelocityAccelerationMeasureVisitor(std::shared_ptr<znItem> item)
      : item_(std::move(item)) {}
  znItemHandle GetFound() const { return found_; }
  void VisitVelocityAccelerationMeasure(znVelocityAccelerationMeasure& item,
                                        const znItemHandle& self) override;

 private:
  std::shared_ptr<znItem> item_;
  znItemHandle found_;
};
