// The circle-radius lookups: the first radius item of a role on a given circle object, one
// visitor per role over a shared comparison.
#pragma once

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

class znCircleRadius;

class znDoc::FindEquivalentCircleRadiusVisitor : public znItemVisitor {
 public:
  FindEquivalentCircleRadiusVisitor(znDoc* document, gobject_ptr circle)
      : document_(document), circle_(std::move(circle)) {}
  znItemHandle GetFound() const { return found_; }
  // Records the item when its circle is the object and nothing live was found before it.
  virtual void CompareItem(znCircleRadius& item, const znItemHandle& self);

 protected:
  ~FindEquivalentCircleRadiusVisitor() = default;

  znItemHandle found_;
  znDoc* document_;
  gobject_ptr circle_;
};

class znDoc::FindEquivalentCircleRadiusAnnotationVisitor final
    : public znDoc::FindEquivalentCircleRadiusVisitor {
 public:
  using FindEquivalentCircleRadiusVisitor::FindEquivalentCircleRadiusVisitor;
  void VisitCircleRadiusAnnotation(znCircleRadiusAnnotation& item,
                                   const znItemHandle& self) override;
};

class znDoc::FindEquivalentCircleRadiusMeasureVisitor final
    : public znDoc::FindEquivalentCircleRadiusVisitor {
 public:
  using FindEquivalentCircleRadiusVisitor::FindEquivalentCircleRadiusVisitor;
  void VisitCircleRadiusMeasure(znCircleRadiusMeasure& item, const znItemHandle& self) override;
};

class znDoc::FindEquivalentCircleRadiusConstraintVisitor final
    : public znDoc::FindEquivalentCircleRadiusVisitor {
 public:
  using FindEquivalentCircleRadiusVisitor::FindEquivalentCircleRadiusVisitor;
  void VisitCircleRadiusConstraint(znCircleRadiusConstraint& item,
                                   const znItemHandle& self) override;
};
