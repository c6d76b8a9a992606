// The items that already carry an annotation, one set per kind of annotation.
#pragma once

#include <array>
#include <memory>
#include <set>

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

// Gathers handles into ten sets, one per annotation type it can visit, for reading once a document
// walk is over. Each visit override takes one annotation type, Insert files a handle under a kind,
// and Parents hands out the finished set. The sets order handles by ownership, so two handles to
// one item count as the same entry, and an entry keeps its place even after its item is gone.
class znDoc::GetAnnotationParentsVisitor final : public znItemVisitor {
 public:
  // Each item once however often it is annotated.
  using ItemSet = std::set<znItemHandle, std::owner_less<znItemHandle>>;
  // The values index the array of sets, so they must run from 0 without gaps and kindCount must
  // stay last: it is 10 here and sizes the array.
  enum Kind : int {
    angle = 0,
    arcDistance,
    circleRadius,
    congruence,
    coordinate,
    direction,
    distance,
    parallel,
    perpendicular,
    vectorCoefficient,
    kindCount
  };

  void VisitAngleAnnotation(znAngleAnnotation& item, const znItemHandle& self) override;
  void VisitArcDistanceAnnotation(znArcDistanceAnnotation& item, const znItemHandle& self) override;
  void VisitCircleRadiusAnnotation(znCircleRadiusAnnotation& item,
                                   const znItemHandle& self) override;
  void VisitCongruenceAnnotation(znCongruenceAnnotation& item, const znItemHandle& self) override;
  void VisitCoordinateAnnotation(znCoordinateAnnotation& item, const znItemHandle& self) override;
  void VisitDirectionAnnotation(znDirectionAnnotation& item, const znItemHandle& self) override;
  void VisitDistanceAnnotation(znDistanceAnnotation& item, const znItemHandle& self) override;
  void VisitParallelAnnotation(znParallelAnnotation& item, const znItemHandle& self) override;
  void VisitPerpendicularAnnotation(znPerpendicularAnnotation& item,
                                    const znItemHandle& self) override;
  void VisitVectorCoefficientAnnotation(znVectorCoefficientAnnotation& item,
                                        const znItemHandle& self) override;

  // The reference points into this visitor and must not outlive it. The index is not checked, so
  // kindCount itself is no valid argument.
  const ItemSet& Parents(Kind kind) const { return sets_[kind]; }

 private:
  void Insert(Kind kind, const znItemHandle& item);
  std::array<ItemSet, kindCount> sets_;
};
