// The angle-bisector lookup: in exact mode the first bisector constraint of two given lines in a
// given sector (or its opposite); in any-orientation mode the last one in any sector, with the
// mask of the sectors it covers.
#pragma once

#include <cstdint>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

class znDoc::FindEquivalentAngleBisectorConstraintVisitor final : public znItemVisitor {
 public:
  // Exact mode; an empty bisector matches any bisector line.
  FindEquivalentAngleBisectorConstraintVisitor(znDoc* document, gobject_ptr a, gobject_ptr b,
                                               const tqAngleQuadrant& quadrant,
                                               gobject_ptr bisector = gobject_ptr())
      : quadrant_(quadrant),
        document_(document),
        a_(std::move(a)),
        b_(std::move(b)),
        bisector_(std::move(bisector)) {}
  // Any-orientation mode.
  FindEquivalentAngleBisectorConstraintVisitor(znDoc* document, gobject_ptr a, gobject_ptr b,
                                               gobject_ptr bisector = gobject_ptr())
      : quadrant_(true, true, false),
        anyOrientation_(true),
        document_(document),
        a_(std::move(a)),
        b_(std::move(b)),
        bisector_(std::move(bisector)) {}
  znItemHandle GetFound() const { return found_; }
  // One bit per forward-flag combination, (second ? 2 : 0) + (first ? 1 : 0); a bisector covers
  // its own sector and the opposite one.
  std::int32_t GetOrientationMask() const { return mask_; }

  void VisitAngleBisectorConstraint(znAngleBisectorConstraint& item,
                                    const znItemHandle& self) override;

 private:
  znItemHandle found_;
  tqAngleQuadrant quadrant_;
  std::int32_t mask_ = 0;
  bool anyOrientation_ = false;
  [[maybe_unused]] znDoc* document_;
  gobject_ptr a_;
  gobject_ptr b_;
  gobject_ptr bisector_;
};
