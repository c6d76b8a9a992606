// Classifies a selection: counts the visited items by kind, then turns the counts into
// selection-type codes by a fixed list of rules.
#pragma once

#include <cstdint>

#include "document/items/znItemVisitor.h"
#include "document/model/znSelectionType.h"

// Gathers counts while items accept it, then turns them into type codes on request. Each visit
// raises the total and the counters of the item's kinds, and the counters overlap, so they don't
// add up to the total. The counts start at zero and are never reset, so each classification needs
// a visitor of its own, with all visits made before GetSelectionType is called.
class znFindSelectionTypeVisitor : public znItemVisitor {
 public:
  enum Counter : int {
    // One per visited item, whatever its kind; the rules choose their branch by it.
    kTotal,
    kPoints,
    // Vectors count here too, and whatever raises this counter raises kLines as well.
    kSegments,
    // The widest line counter: plain and infinite lines, axes, segments and vectors. Lines that
    // are not segments number kLines - kSegments.
    kLines,
    kCircles,
    kLoci,
    // Raised along with kSegments and kLines, so a rule meant for vectors must be tested before
    // those two.
    kVectors,
    kPolygons,
    kPicturesAndTexts,
    kExpressions,
    kLabels,
    // Cartesian, polar, parametric and general function curves share this counter; the rules do
    // not tell them apart.
    kFunctionCurves,
    // Raised along with kLines, so rules for axes come before those for lines.
    kAxes,
    kEnvelopes,
    kConics,
    // Includes pin reaction and equation measures and differential equations, which have narrower
    // counters as well, but not reaction force measures.
    kMeasurements,
    // Not a subset of kMeasurements: a pin reaction measure raises both counters, a reaction force
    // measure only this one.
    kReactionMeasurements,
    kCurveApproximations,
    kTableBoxes,
    kPlotBoxes,
    // An Ngon raises this counter and not kPolygons, so rules for polygons do not see it.
    kRegularPolygons,
    kArcs,
    kSpringDamperActuators,
    // Distance and circle radius constraints and proportional points. Each also raises one of the
    // two listing counters below.
    kLengthValued,
    kCoordinateValued,
    kAngleValued,
    kIncidences,
    // Equation measures and differential equations; each raises kMeasurements too.
    kEquationMeasurements,
    kUnsourced,
    // Together with kListedValued this splits the valued constraints, so the two add up to the
    // length, coordinate and angle counters.
    kUnlistedValued,
    kListedValued,
    // Sizes counts_, so a new counter has to be placed before it.
    kCounters
  };

  void VisitItem(znItem& item, const znItemHandle& self) override;
  void VisitPoint(znPoint& item, const znItemHandle& self) override;
  void VisitLine(znLine& item, const znItemHandle& self) override;
  void VisitLineAxis(znLineAxis& item, const znItemHandle& self) override;
  void VisitLineInfinite(znLineInfinite& item, const znItemHandle& self) override;
  void VisitLineSegment(znLineSegment& item, const znItemHandle& self) override;
  void VisitVector(znVector& item, const znItemHandle& self) override;
  void VisitCircle(znCircle& item, const znItemHandle& self) override;
  void VisitConic(znConic& item, const znItemHandle& self) override;
  void VisitLocus(znLocus& item, const znItemHandle& self) override;
  // Besides its own counter, a polygon adds its curved sides to polygonArcs_.
  void VisitPolygon(znPolygon& item, const znItemHandle& self) override;
  void VisitPicture(znPicture& item, const znItemHandle& self) override;
  void VisitText(znText& item, const znItemHandle& self) override;
  void VisitExpression(znExpression& item, const znItemHandle& self) override;
  void VisitLabel(znLabel& item, const znItemHandle& self) override;
  void VisitCartesianFunction(znCartesianFunction& item, const znItemHandle& self) override;
  void VisitFunction(znFunction& item, const znItemHandle& self) override;
  void VisitParametricCurve(znParametricCurve& item, const znItemHandle& self) override;
  void VisitPolarFunction(znPolarFunction& item, const znItemHandle& self) override;
  void VisitEnvelope(znEnvelope& item, const znItemHandle& self) override;
  void VisitAngleMeasure(znAngleMeasure& item, const znItemHandle& self) override;
  void VisitAreaMeasure(znAreaMeasure& item, const znItemHandle& self) override;
  void VisitCircleRadiusMeasure(znCircleRadiusMeasure& item, const znItemHandle& self) override;
  void VisitCoordinateMeasure(znCoordinateMeasure& item, const znItemHandle& self) override;
  void VisitDirectionMeasure(znDirectionMeasure& item, const znItemHandle& self) override;
  void VisitDistanceMeasure(znDistanceMeasure& item, const znItemHandle& self) override;
  void VisitEquationMeasure(znEquationMeasure& item, const znItemHandle& self) override;
  void VisitPerimeterMeasure(znPerimeterMeasure& item, const znItemHandle& self) override;
  void VisitPinReactionMeasure(znPinReactionMeasure& item, const znItemHandle& self) override;
  void VisitVectorCoefficientMeasure(znVectorCoefficientMeasure& item,
                                     const znItemHandle& self) override;
  void VisitDifferentialEquation(znDifferentialEquation& item, const znItemHandle& self) override;
  void VisitReactionForceMeasure(znReactionForceMeasure& item, const znItemHandle& self) override;
  void VisitCurveApproximation(znCurveApproximation& item, const znItemHandle& self) override;
  void VisitTableBox(znTableBox& item, const znItemHandle& self) override;
  void VisitPlotBox(znPlotBox& item, const znItemHandle& self) override;
  void VisitNgon(znNgon& item, const znItemHandle& self) override;
  void VisitArc(znArc& item, const znItemHandle& self) override;
  void VisitSpringDamperActuatorLinear(znSpringDamperActuatorLinear& item,
                                       const znItemHandle& self) override;
  void VisitSpringDamperActuatorRotational(znSpringDamperActuatorRotational& item,
                                           const znItemHandle& self) override;
  void VisitDistanceConstraint(znDistanceConstraint& item, const znItemHandle& self) override;
  void VisitCircleRadiusConstraint(znCircleRadiusConstraint& item,
                                   const znItemHandle& self) override;
  void VisitPointProportional(znPointProportional& item, const znItemHandle& self) override;
  void VisitCoordinateConstraint(znCoordinateConstraint& item, const znItemHandle& self) override;
  void VisitVectorCoefficientConstraint(znVectorCoefficientConstraint& item,
                                        const znItemHandle& self) override;
  void VisitAngleConstraint(znAngleConstraint& item, const znItemHandle& self) override;
  void VisitDirectionConstraint(znDirectionConstraint& item, const znItemHandle& self) override;
  void VisitIncidence(znIncidence& item, const znItemHandle& self) override;

  // Sets the arc and regular polygon counts but only appends codes, so the caller passes a fresh
  // type. The visitor's own counts stay as they are.
  void GetSelectionType(znSelectionType& type) const;
  std::int32_t Count(Counter counter) const { return counts_[counter]; }

 private:
  // Adds 1 to total and to each counter named.
  void Tally(std::initializer_list<Counter> counters);
  // A valued constraint: its kind's counter and the listed or unlisted one.
  void TallyValued(Counter counter, const znItemHandle& self);

  // Indexed by Counter and zeroed here, as no other code in the class does so.
  std::int32_t counts_[kCounters] = {};
  // The edges of selected polygons that run along curves.
  std::int32_t polygonArcs_ = 0;
};

// A fresh classification of the given items, gone ones skipped.
void ClassifyItems(znSelectionType& type, const znItemHandle& a);
void ClassifyItems(znSelectionType& type, const znItemHandle& a, const znItemHandle& b);
void ClassifyItems(znSelectionType& type, const znItemHandle& a, const znItemHandle& b,
                   const znItemHandle& c);
