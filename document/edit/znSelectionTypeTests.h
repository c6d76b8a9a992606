// The tests that commands ask of a selection type before they build from the selection.
#pragma once

#include <initializer_list>

#include "document/model/znSelectionType.h"

// Codes are alternatives: one match is enough, the scan stops there, and list order does not
// change the answer. An empty list gives false. Tests below that need two codes together, or that
// must rule a code out, combine further conditions around this call.
inline bool HasAnyCode(const znSelectionType& t, std::initializer_list<int> codes) {
  for (int code : codes)
    if (t.Has(code)) return true;
  return false;
}

inline bool IsAngleSelection(const znSelectionType& t) {
  return HasAnyCode(t, {12});
}
inline bool IsPointSelection(const znSelectionType& t) {
  return HasAnyCode(t, {2});
}
inline bool IsLocusSelection(const znSelectionType& t) {
  return HasAnyCode(t, {2, 3, 4});
}
inline bool IsCoefficientSelection(const znSelectionType& t) {
  return HasAnyCode(t, {11, 3});
}
inline bool IsIntersectionSelection(const znSelectionType& t) {
  return HasAnyCode(t, {28, 27, 14, 13, 12});
}
// With pointOnly set, code 7 no longer counts: a selection holding 7 but not 2 passes when the
// flag is false and fails when it is true.
inline bool IsAppliedForceSelection(const znSelectionType& t, bool pointOnly) {
  return pointOnly ? HasAnyCode(t, {2}) : HasAnyCode(t, {7, 2});
}
inline bool IsDistanceSelection(const znSelectionType& t) {
  return HasAnyCode(t, {12, 19, 11});
}
inline bool IsArcDistanceSelection(const znSelectionType& t) {
  return HasAnyCode(t, {10});
}
inline bool IsPerimeterSelection(const znSelectionType& t) {
  return HasAnyCode(t, {8, 4, 34});
}
// Takes the codes of IsPerimeterSelection plus 5, so a selection that passes there passes here
// too.
inline bool IsAreaSelection(const znSelectionType& t) {
  return HasAnyCode(t, {8, 4, 34, 5});
}
inline bool IsCircleRadiusSelection(const znSelectionType& t) {
  return HasAnyCode(t, {4});
}
// Codes 3 and 11 count only as a pair, while 13 or 18 is enough alone. Holding 3 without 11
// therefore fails here, though it passes IsParallelAnnotationSelection.
inline bool IsCongruenceAnnotationSelection(const znSelectionType& t) {
  return (t.Has(3) && t.Has(11)) || HasAnyCode(t, {13, 18});
}
inline bool IsCongruenceConstraintSelection(const znSelectionType& t) {
  return HasAnyCode(t, {13, 18});
}
inline bool IsDirectionSelection(const znSelectionType& t) {
  return HasAnyCode(t, {3});
}
inline bool SelectionHasCode19Or11(const znSelectionType& t) {
  return HasAnyCode(t, {19, 11});
}
// Code 40 overrides the shape test, whatever else the selection holds.
inline bool IsEnvelopeSelection(const znSelectionType& t) {
  return t.StartsWithShapeCode() && !t.Has(40);
}
inline bool IsEquationMeasureSelection(const znSelectionType& t) {
  return HasAnyCode(t, {5, 9, 3, 4, 6});
}
// Narrower than IsEquationMeasureSelection: codes 9 and 6 can be measured but not constrained.
inline bool IsEquationConstraintSelection(const znSelectionType& t) {
  return HasAnyCode(t, {5, 3, 4});
}
inline bool IsIncidenceSelection(const znSelectionType& t) {
  return HasAnyCode(t, {19, 20});
}
inline bool IsParallelAnnotationSelection(const znSelectionType& t) {
  return HasAnyCode(t, {3, 12, 17});
}
inline bool IsParallelConstraintSelection(const znSelectionType& t) {
  return HasAnyCode(t, {12, 17});
}
inline bool IsPointPairSelection(const znSelectionType& t) {
  return HasAnyCode(t, {11});
}
inline bool IsPointAndLineSelection(const znSelectionType& t) {
  return HasAnyCode(t, {19});
}
inline bool IsPinReactionSelection(const znSelectionType& t) {
  return HasAnyCode(t, {19, 23});
}
inline bool IsPointProportionalSelection(const znSelectionType& t) {
  return HasAnyCode(t, {20, 19});
}
inline bool IsReactionForceSelection(const znSelectionType& t) {
  return HasAnyCode(t, {42, 43, 45, 44});
}
inline bool SelectionHasCode11Or12(const znSelectionType& t) {
  return HasAnyCode(t, {11, 12});
}
inline bool IsTangencySelection(const znSelectionType& t) {
  return HasAnyCode(t, {6, 5, 4, 21, 9, 20});
}
inline bool IsTangencyAddSelection(const znSelectionType& t) {
  return HasAnyCode(t, {24, 14});
}
// Shares only code 14 with IsTangencyAddSelection; 24 passes just that test, 27 and 28 just this
// one.
inline bool IsTangencyConstraintSelection(const znSelectionType& t) {
  return HasAnyCode(t, {28, 27, 14});
}
inline bool IsCountFreeSelection(const znSelectionType& t) {
  // The parentheses make both zero counts bind either alternative. Without them && would bind
  // first, and a shape code would pass even with arcCount at 1.
  return (t.StartsWithShapeCode() || t.Has(34)) && t.arcCount == 0 && t.regularPolygonCount == 0;
}
inline bool IsCoefficientMeasureSelection(const znSelectionType& t) {
  return HasAnyCode(t, {7});
}
// Unlike IsReactionForceSelection, code 45 does not qualify, and 48 rejects a selection that
// otherwise matches.
inline bool IsReactionMeasureSelection(const znSelectionType& t) {
  return HasAnyCode(t, {42, 43, 44}) && !t.Has(48);
}
inline bool IsVelocityAccelerationMeasureSelection(const znSelectionType& t) {
  // Either 46 or 47 is enough to reject: codes 2 and 47 together give false, 2 alone gives true.
  return HasAnyCode(t, {37, 2, 3, 7}) && !t.Has(47) && !t.Has(46);
}
