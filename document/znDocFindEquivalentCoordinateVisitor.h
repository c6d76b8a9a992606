// The coordinate lookups: the first coordinate item of a role on a given point object.
#pragma once

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

class znCoordinate;

class znDoc::FindEquivalentCoordinateVisitor : public znItemVisitor {
 public:
  FindEquivalentCoordinateVisitor(znDoc* document, gobject_ptr point)
      : document_(document), point_(std::move(point)) {}
  znItemHandle GetFound() const { return found_; }
  // Records the item when its parent is a point on the object and nothing live was found
  // before it.
  virtual void CompareItem(znCoordinate& item, const znItemHandle& self);

 protected:
  ~FindEquivalentCoordinateVisitor() = default;

  znItemHandle found_;
  znDoc* document_;
  gobject_ptr point_;
};

class znDoc::FindEquivalentCoordinateAnnotationVisitor final
    : public znDoc::FindEquivalentCoordinateVisitor {
 public:
  using FindEquivalentCoordinateVisitor::FindEquivalentCoordinateVisitor;
  void VisitCoordinateAnnotation(znCoordinateAnnotation& item, const znItemHandle& self) override;
};

class znDoc::FindEquivalentCoordinateMeasureVisitor final
    : public znDoc::FindEquivalentCoordinateVisitor {
 public:
  using FindEquivalentCoordinateVisitor::FindEquivalentCoordinateVisitor;
  void VisitCoordinateMeasure(znCoordinateMeasure& item, const znItemHandle& self) override;
};

class znDoc::FindEquivalentCoordinateConstraintVisitor final
    : public znDoc::FindEquivalentCoordinateVisitor {
 public:
  using FindEquivalentCoordinateVisitor::FindEquivalentCoordinateVisitor;
  void VisitCoordinateConstraint(znCoordinateConstraint& item, const znItemHandle& self) override;
};
