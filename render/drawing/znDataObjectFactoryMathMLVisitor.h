// The text of one item's value in a target notation, by family: results of measures and
// expressions, given values of constraints and mechanics inputs, equations, and the formulas of
// annotations.
#pragma once

#include <wx/string.h>

#include "document/items/znItemVisitor.h"
#include "document/results/znResult.h"
#include "engine/layout/MUIObject.h"
#include "render/drawing/znDataObjectFactory.h"

// Turns one document item into text in a chosen notation. The item's Accept calls the Visit method
// for its kind, which first asks Open whether there is anything to do and then fetches the value.
// Values end in WriteResult and annotation formulas in WriteLayout; both print through
// NotationText of the factory and store the outcome in the shared text member. The first text
// stored closes the visitor for good, so each item needs a new one. The caller reads the text
// after Accept returns, and empty means the item had nothing to give.
class znEquation;
class znSpringDamperActuator;

// Nested in the factory, which creates one on the stack for each request and keeps nothing of it
// but the text.
class znDataObjectFactory::MathMLVisitor : public znItemVisitor {
 public:
  // The notation is not checked here; NotationText tests its range when a value is printed.
  MathMLVisitor(znDoc* owner, int notation) : type(notation), document(owner) {}
  virtual ~MathMLVisitor() = default;

  // The families. Each does nothing once the text is set.
  virtual void WriteResult(const znResult& result);
  // Takes formulas that may be mere words, for which the notation decides how they are wrapped.
  virtual void WriteLayout(const MUIObjectPtr& layout);

  // Results of measures and expressions.
  void VisitAngleMeasure(znAngleMeasure& item, const znItemHandle& self) override;
  void VisitArcDistanceMeasure(znArcDistanceMeasure& item, const znItemHandle& self) override;
  void VisitAreaMeasure(znAreaMeasure& item, const znItemHandle& self) override;
  void VisitCircleRadiusMeasure(znCircleRadiusMeasure& item, const znItemHandle& self) override;
  void VisitCoordinateMeasure(znCoordinateMeasure& item, const znItemHandle& self) override;
  void VisitDirectionMeasure(znDirectionMeasure& item, const znItemHandle& self) override;
  void VisitDistanceMeasure(znDistanceMeasure& item, const znItemHandle& self) override;
  void VisitPerimeterMeasure(znPerimeterMeasure& item, const znItemHandle& self) override;
  void VisitVectorCoefficientMeasure(znVectorCoefficientMeasure& item,
                                     const znItemHandle& self) override;
  void VisitExpression(znExpression& item, const znItemHandle& self) override;
  // Given values of constraints.
  void VisitAngleConstraint(znAngleConstraint& item, const znItemHandle& self) override;
  void VisitCircleRadiusConstraint(znCircleRadiusConstraint& item,
                                   const znItemHandle& self) override;
  void VisitCoordinateConstraint(znCoordinateConstraint& item, const znItemHandle& self) override;
  void VisitDirectionConstraint(znDirectionConstraint& item, const znItemHandle& self) override;
  void VisitDistanceConstraint(znDistanceConstraint& item, const znItemHandle& self) override;
  void VisitVectorCoefficientConstraint(znVectorCoefficientConstraint& item,
                                        const znItemHandle& self) override;
  // Holds an expression rather than a result, so it is wrapped before it is written.
  void VisitPointProportional(znPointProportional& item, const znItemHandle& self) override;
  // Equations, as shown.
  void VisitEquationConstraint(znEquationConstraint& item, const znItemHandle& self) override;
  // The equation kinds are refreshed before reading, so visiting one can change the item.
  void VisitEquationMeasure(znEquationMeasure& item, const znItemHandle& self) override;
  void VisitFunctionEquationConstraint(znFunctionEquationConstraint& item,
                                       const znItemHandle& self) override;
  // Annotations' formulas.
  void VisitAngleAnnotation(znAngleAnnotation& item, const znItemHandle& self) override;
  void VisitArcDistanceAnnotation(znArcDistanceAnnotation& item, const znItemHandle& self) override;
  void VisitCircleRadiusAnnotation(znCircleRadiusAnnotation& item,
                                   const znItemHandle& self) override;
  void VisitCoordinateAnnotation(znCoordinateAnnotation& item, const znItemHandle& self) override;
  void VisitDirectionAnnotation(znDirectionAnnotation& item, const znItemHandle& self) override;
  void VisitDistanceAnnotation(znDistanceAnnotation& item, const znItemHandle& self) override;
  void VisitExpressionAnnotation(znExpressionAnnotation& item, const znItemHandle& self) override;
  void VisitVectorCoefficientAnnotation(znVectorCoefficientAnnotation& item,
                                        const znItemHandle& self) override;

  // Mechanics: measured outputs, given inputs, and the parts that hold two values.
  void VisitPinReactionMeasure(znPinReactionMeasure& item, const znItemHandle& self) override;
  void VisitReactionForceMeasure(znReactionForceMeasure& item, const znItemHandle& self) override;
  void VisitResultantAcceleration(znResultantAcceleration& item, const znItemHandle& self) override;
  void VisitDifferentialEquation(znDifferentialEquation& item, const znItemHandle& self) override;
  // This visit and the torque's also refresh the item first, which is why the item is not const.
  void VisitAppliedForce(znAppliedForce& item, const znItemHandle& self) override;
  void VisitAppliedTorque(znAppliedTorque& item, const znItemHandle& self) override;
  void VisitMass(znMass& item, const znItemHandle& self) override;
  void VisitMoment(znMoment& item, const znItemHandle& self) override;
  // Writes one of two values, by the item's chosenResult; without a choice of 1 or 2 the text
  // stays empty.
  void VisitVelocityAcceleration(znVelocityAcceleration& item, const znItemHandle& self) override;
  void VisitVelocityAccelerationMeasure(znVelocityAccelerationMeasure& item,
                                        const znItemHandle& self) override;
  // Both spring kinds write the part that the item's currentPart selects.
  void VisitSpringDamperActuatorLinear(znSpringDamperActuatorLinear& item,
                                       const znItemHandle& self) override;
  void VisitSpringDamperActuatorRotational(znSpringDamperActuatorRotational& item,
                                           const znItemHandle& self) override;

  // The result, and also the mark that the visitor is done: a non-empty text makes Open and both
  // family writers return at once.
  wxString text;
  // The notation code, an index into the factory's printer table, from 0 to kNotationCount - 1.
  int type;
  // Borrowed from the caller; the visitor does not delete it.
  znDoc* document;

 private:
  // Whether the visit should look at the item at all: no text yet, and a solved graph object.
  bool Open(const znItem& item) const;
  // Goes through WriteResult after the refresh, so the state and angle mode rules hold for
  // equations too.
  void WriteEquation(znEquation& item);
  void WriteSpringPart(znSpringDamperActuator& item);
};
