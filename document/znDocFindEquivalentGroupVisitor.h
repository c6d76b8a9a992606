// The congruence and parallel lookups: the first annotation on, or group holding, an item
// equal to the key (for a segment, any segment with the same end points).
#pragma once

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

// Key: a segment object.
class znDoc::FindEquivalentCongruenceVisitor final : public znItemVisitor {
 public:
  FindEquivalentCongruenceVisitor(znDoc* document, gobject_ptr segment)
      : document_(document), key_(std::move(segment)) {}
  znItemHandle GetFound() const { return found_; }
  void VisitCongruenceAnnotation(znCongruenceAnnotation& item, const znItemHandle& self) override;
  void VisitCongruenceConstraint(znCongruenceConstraint& item, const znItemHandle& self) override;

 private:
  znItemHandle found_;
  znDoc* document_;
  gobject_ptr key_;
};

// Key: a line-like object.
class znDoc::FindEquivalentParallelVisitor final : public znItemVisitor {
 public:
  FindEquivalentParallelVisitor(znDoc* document, gobject_ptr line)
      : document_(document), key_(std::move(line)) {}
  znItemHandle GetFound() const { return found_; }
  void VisitParallelAnnotation(znParallelAnnotation& item, const znItemHandle& self) override;
  void VisitParallelConstraint(znParallelConstraint& item, const znItemHandle& self) override;

 private:
  znItemHandle found_;
  znDoc* document_;
  gobject_ptr key_;
};
