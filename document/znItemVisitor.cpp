// The item visitor: one visit per item class, each falling back to its family's visit and then
// to the catch-all VisitItem.
#include "document/znItemVisitor.h"

#include "document/znAngleAnnotation.h"
#include "document/znAngleBisectorConstraint.h"
#include "document/znAngleConstraint.h"
#include "document/znAngleMeasure.h"
#include "document/znAppliedForce.h"
#include "document/znAppliedTorque.h"
#include "document/znArc.h"
#include "document/znArcDistanceAnnotation.h"
#include "document/znArcDistanceMeasure.h"
#include "document/znAreaMeasure.h"
#include "document/znCartesianFunction.h"
#include "document/znCircle.h"
#include "document/znCircleRadiusAnnotation.h"
#include "document/znCircleRadiusConstraint.h"
#include "document/znCircleRadiusMeasure.h"
#include "document/znCongruenceAnnotation.h"
#include "document/znCongruenceConstraint.h"
#include "document/znConic.h"
#include "document/znCoordinateAnnotation.h"
#include "document/znCoordinateConstraint.h"
#include "document/znCoordinateMeasure.h"
#include "document/znCurveApproximation.h"
#include "document/znDifferentialEquation.h"
#include "document/znDirectionAnnotation.h"
#include "document/znDirectionConstraint.h"
#include "document/znDirectionMeasure.h"
#include "document/znDistanceAnnotation.h"
#include "document/znDistanceConstraint.h"
#include "document/znDistanceMeasure.h"
#include "document/znEnvelope.h"
#include "document/znEquationConstraint.h"
#include "document/znEquationMeasure.h"
#include "document/znExpression.h"
#include "document/znExpressionAnnotation.h"
#include "document/znFunctionEquationConstraint.h"
#include "document/znIncidence.h"
#include "document/znItem.h"
#include "document/znLabel.h"
#include "document/znLine.h"
#include "document/znLocus.h"
#include "document/znMass.h"
#include "document/znMath2D.h"
#include "document/znMidpointConstraint.h"
#include "document/znMoment.h"
#include "document/znNgon.h"
#include "document/znParallelAnnotation.h"
#include "document/znParallelConstraint.h"
#include "document/znParametricCurve.h"
#include "document/znPerimeterMeasure.h"
#include "document/znPerpendicularAnnotation.h"
#include "document/znPerpendicularBisectorConstraint.h"
#include "document/znPerpendicularConstraint.h"
#include "document/znPicture.h"
#include "document/znPinReactionMeasure.h"
#include "document/znPlotBox.h"
#include "document/znPoint.h"
#include "document/znPointProportional.h"
#include "document/znPointTrace.h"
#include "document/znPolarFunction.h"
#include "document/znPolygon.h"
#include "document/znReactionForceMeasure.h"
#include "document/znResultantAcceleration.h"
#include "document/znSpringDamperActuator.h"
#include "document/znTableBox.h"
#include "document/znTangency.h"
#include "document/znText.h"
#include "document/znTransform.h"
#include "document/znVectorCoefficientAnnotation.h"
#include "document/znVectorCoefficientConstraint.h"
#include "document/znVectorCoefficientMeasure.h"
#include "document/znVelocityAcceleration.h"
#include "document/znVelocityAccelerationMeasure.h"

#include "engine/core/QuirelleAssert.h"

// Ends the chain of default visits by doing nothing, so a visitor that overrides nothing passes
// over an item without effect. The default visits generated below each call their fallback through
// the virtual interface, which means an override anywhere along the chain receives the item. A
// line segment, for example, goes from VisitLineSegment to VisitLine and then here, so overriding
// VisitLine alone catches axes, infinite lines and segments. An override ends the forwarding
// unless it calls on itself. The handle travels unchanged beside the item along the whole chain.
void znItemVisitor::VisitItem(znItem&, const znItemHandle&) {}

// A built class is handed on as its base. A class still to come has no instances and so no
// Accept calling its visit; until it arrives the item is found through its handle.
#define QUIRELLE_DEFAULT_VISIT_built(visit, fallback)                           \
  void znItemVisitor::Visit##visit(zn##visit& item, const znItemHandle& self) { \
    Visit##fallback(item, self);                                                \
  }
// With the class only declared, the compiler cannot convert its reference to a base, so the item
// is taken from the handle, which must therefore refer to the same item. The locked pointer keeps
// the item alive until the fallback returns. If the handle is empty or expired and the assertion
// does not stop the program, the visit is skipped. The fallback receives a plain znItem, so this
// form suits only entries that fall back to Item.
#define QUIRELLE_DEFAULT_VISIT_pending(visit, fallback)                    \
  void znItemVisitor::Visit##visit(zn##visit&, const znItemHandle& self) { \
    const std::shared_ptr<znItem> item = self.lock();                      \
    QUIRELLE_ASSERT(item);                                                 \
    if (item) Visit##fallback(*item, self);                                \
  }
// The state word is pasted onto the macro's name to choose the body. X(LineAxis, Line, built)
// becomes QUIRELLE_DEFAULT_VISIT_built(LineAxis, Line), which defines VisitLineAxis with a call to
// VisitLine. A state other than the two defined above names no macro and does not compile.
#define QUIRELLE_DEFAULT_VISIT(visit, fallback, state) \
  QUIRELLE_DEFAULT_VISIT_##state(visit, fallback)
// Expands to one definition per row of the list, 80 in all, which with VisitItem makes the 81 the
// header asserts. Handing a built class to its fallback needs its full definition, so a new row
// also needs its class's header included above.
QUIRELLE_ITEM_VISITS(QUIRELLE_DEFAULT_VISIT)
#undef QUIRELLE_DEFAULT_VISIT
#undef QUIRELLE_DEFAULT_VISIT_pending
#undef QUIRELLE_DEFAULT_VISIT_built
