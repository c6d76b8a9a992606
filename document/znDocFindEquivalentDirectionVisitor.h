// The direction lookups: the first direction item of a role on a given line object, one
// visitor per role over a shared comparison.
#pragma once

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

class znDirection;

class znDoc::FindEquivalentDirectionVisitor : public znItemVisitor {
 public:
  FindEquivalentDirectionVisitor(znDoc* document, gobject_ptr line)
      : document_(document), line_(std::move(line)) {}
  znItemHandle GetFound() const { return found_; }
  // Records the item when its line is the object and nothing live was found before it.
  virtual void CompareItem(znDirection& item, const znItemHandle& self);

 protected:
  ~FindEquivalentDirectionVisitor() = default;

  znItemHandle found_;
  znDoc* document_;
  gobject_ptr line_;
};

class znDoc::FindEquivalentDirectionAnnotationVisitor final
    : public znDoc::FindEquivalentDirectionVisitor {
 public:
  using FindEquivalentDirectionVisitor::FindEquivalentDirectionVisitor;
  void VisitDirectionAnnotation(znDirectionAnnotation& item, const znItemHandle& self) override;
};

class znDoc::FindEquivalentDirectionMeasureVisitor final
    : public znDoc::FindEquivalentDirectionVisitor {
 public:
  using FindEquivalentDirectionVisitor::FindEquivalentDirectionVisitor;
  void VisitDirectionMeasure(znDirectionMeasure& item, const znItemHandle& self) override;
};

class znDoc::FindEquivalentDirectionConstraintVisitor final
    : public znDoc::FindEquivalentDirectionVisitor {
 public:
  using FindEquivalentDirectionVisitor::FindEquivalentDirectionVisitor;
  void VisitDirectionConstraint(znDirectionConstraint& item, const znItemHandle& self) override;
};
