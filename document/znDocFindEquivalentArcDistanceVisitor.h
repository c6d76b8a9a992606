// The arc-distance lookup: the first arc-distance annotation or measure along a given arc object.
#pragma once

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

class znArcDistance;

class znDoc::FindEquivalentArcDistanceVisitor final : public znItemVisitor {
 public:
  FindEquivalentArcDistanceVisitor(znDoc* document, gobject_ptr arc)
      : document_(document), arc_(std::move(arc)) {}
  znItemHandle GetFound() const { return found_; }
  void VisitArcDistanceAnnotation(znArcDistanceAnnotation& item, const znItemHandle& self) override;
  void VisitArcDistanceMeasure(znArcDistanceMeasure& item, const znItemHandle& self) override;

 private:
  void CompareItem(znArcDistance& item, const znItemHandle& self);

  znItemHandle found_;
  [[maybe_unused]] znDoc* document_;
  gobject_ptr arc_;
};
