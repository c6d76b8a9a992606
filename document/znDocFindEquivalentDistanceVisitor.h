// The distance lookups: the first distance item between two given objects, in either order, one
// visitor per role over a shared comparison.
#pragma once

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

class znDistance;

class znDoc::FindEquivalentDistanceVisitor : public znItemVisitor {
 public:
  FindEquivalentDistanceVisitor(znDoc* document, gobject_ptr a, gobject_ptr b)
      : document_(document), a_(std::move(a)), b_(std::move(b)) {}
  znItemHandle GetFound() const { return found_; }
  // Records the item when it joins the two objects and nothing live was found before it.
  virtual void CompareItem(znDistance& item, const znItemHandle& self);

 protected:
  ~FindEquivalentDistanceVisitor() = default;

  znItemHandle found_;
  znDoc* document_;
  gobject_ptr a_;
  gobject_ptr b_;
};

class znDoc::FindEquivalentDistanceAnnotationVisitor final
    : public znDoc::FindEquivalentDistanceVisitor {
 public:
  using FindEquivalentDistanceVisitor::FindEquivalentDistanceVisitor;
  void VisitDistanceAnnotation(znDistanceAnnotation& item, const znItemHandle& self) override;
};

class znDoc::FindEquivalentDistanceMeasureVisitor final
    : public znDoc::FindEquivalentDistanceVisitor {
 public:
  using FindEquivalentDistanceVisitor::FindEquivalentDistanceVisitor;
  void VisitDistanceMeasure(znDistanceMeasure& item, const znItemHandle& self) override;
};

class znDoc::FindEquivalentDistanceConstraintVisitor final
    : public znDoc::FindEquivalentDistanceVisitor {
 public:
  using FindEquivalentDistanceVisitor::FindEquivalentDistanceVisitor;
  void VisitDistanceConstraint(znDistanceConstraint& item, const znItemHandle& self) override;
};
