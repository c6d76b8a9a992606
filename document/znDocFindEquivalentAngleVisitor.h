// The angle lookups: in exact mode the first angle item of a role between two given lines in a
// given quadrant; in any-orientation mode the last one in any quadrant, with the mask of the
// quadrants that already hold one.
#pragma once

#include <cstdint>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

class znAngle;

class znDoc::FindEquivalentAngleVisitor : public znItemVisitor {
 public:
  // Exact mode.
  FindEquivalentAngleVisitor(znDoc* document, const tqAngleQuadrant& quadrant, gobject_ptr a,
                             gobject_ptr b)
      : quadrant_(quadrant), document_(document), a_(std::move(a)), b_(std::move(b)) {}
  // Any-orientation mode.
  FindEquivalentAngleVisitor(znDoc* document, gobject_ptr a, gobject_ptr b)
      : quadrant_(true, true, false),
        anyOrientation_(true),
        document_(document),
        a_(std::move(a)),
        b_(std::move(b)) {}
  znItemHandle GetFound() const { return found_; }
  // Bit (second forward ? 2 : 0) + (first forward ? 1 : 0) of every quadrant seen, as seen
  // from the first line before the second.
  std::int32_t GetOrientationMask() const { return mask_; }

  void VisitAngleAnnotation(znAngleAnnotation& item, const znItemHandle& self) override;
  void VisitAngleConstraint(znAngleConstraint& item, const znItemHandle& self) override;
  void VisitAngleMeasure(znAngleMeasure& item, const znItemHandle& self) override;
  virtual void CompareItem(znAngle& item, const znItemHandle& self);

 protected:
  ~FindEquivalentAngleVisitor() = default;

  znItemHandle found_;
  tqAngleQuadrant quadrant_;
  std::int32_t mask_ = 0;
  bool anyOrientation_ = false;
  znDoc* document_;
  gobject_ptr a_;
  gobject_ptr b_;
};

class znDoc::FindEquivalentAngleAnnotationVisitor final : public znDoc::FindEquivalentAngleVisitor {
 public:
  using FindEquivalentAngleVisitor::FindEquivalentAngleVisitor;
  void VisitAngleConstraint(znAngleConstraint&, const znItemHandle&) override {}
  void VisitAngleMeasure(znAngleMeasure&, const znItemHandle&) override {}
};

class znDoc::FindEquivalentAngleMeasureVisitor final : public znDoc::FindEquivalentAngleVisitor {
 public:
  using FindEquivalentAngleVisitor::FindEquivalentAngleVisitor;
  void VisitAngleAnnotation(znAngleAnnotation&, const znItemHandle&) override {}
  void VisitAngleConstraint(znAngleConstraint&, const znItemHandle&) override {}
};

class znDoc::FindEquivalentAngleConstraintVisitor final : public znDoc::FindEquivalentAngleVisitor {
 public:
  using FindEquivalentAngleVisitor::FindEquivalentAngleVisitor;
  void VisitAngleAnnotation(znAngleAnnotation&, const znItemHandle&) override {}
  void VisitAngleMeasure(znAngleMeasure&, const znItemHandle&) override {}
};
