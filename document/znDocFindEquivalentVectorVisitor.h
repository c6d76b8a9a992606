// The vector-coefficient lookups: the first coefficient item of a given vector object, one
// visitor per role over a shared comparison.
#pragma once

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

class znVectorCoefficient;

class znDoc::FindEquivalentVectorVisitor : public znItemVisitor {
 public:
  FindEquivalentVectorVisitor(znDoc* document, gobject_ptr vector)
      : document_(document), vector_(std::move(vector)) {}
  znItemHandle GetFound() const { return found_; }
  virtual void CompareItem(znVectorCoefficient& item, const znItemHandle& self);

 protected:
  ~FindEquivalentVectorVisitor() = default;

  znItemHandle found_;
  znDoc* document_;
  gobject_ptr vector_;
};

class znDoc::FindEquivalentVectorAnnotationVisitor final
    : public znDoc::FindEquivalentVectorVisitor {
 public:
  using FindEquivalentVectorVisitor::FindEquivalentVectorVisitor;
  void VisitVectorCoefficientAnnotation(znVectorCoefficientAnnotation& item,
                                        const znItemHandle& self) override;
};

class znDoc::FindEquivalentVectorMeasureVisitor final : public znDoc::FindEquivalentVectorVisitor {
 public:
  using FindEquivalentVectorVisitor::FindEquivalentVectorVisitor;
  void VisitVectorCoefficientMeasure(znVectorCoefficientMeasure& item,
                                     const znItemHandle& self) override;
};

// An equal coefficient constraint is found like the other constraints: a second one on the
// same vector ties its two ends again.
class znDoc::FindEquivalentVectorConstraintVisitor final
    : public znDoc::FindEquivalentVectorVisitor {
 public:
  using FindEquivalentVectorVisitor::FindEquivalentVectorVisitor;
  void VisitVectorCoefficientConstraint(znVectorCoefficientConstraint& item,
                                        const znItemHandle& self) override;
};
