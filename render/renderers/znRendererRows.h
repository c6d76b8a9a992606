// The renderer of each item kind: for each kind of the document's kind list, the renderer class
// that draws it and the target index of its in-place editable value.
#pragma once

#include <cstdint>

#include "document/items/znItemVisitor.h"

// X(kind, renderer, editIndex): kind is a kind of QUIRELLE_ITEM_KINDS, in its order (the lists'
// test holds them together), renderer the class that draws it (none: the kind is never drawn),
// editIndex what its EditTargetIndex answers (-1 when it has no in-place value). Kinds that share
// a renderer name it on each row.
#define QUIRELLE_RENDERER_ROWS(X)                                             \
  X(AngleAnnotation, znAngleAnnotationImage, 2)                               \
  X(AngleBisectorConstraint, none, -1)                                        \
  X(AngleConstraint, znAngleConstraintImage, 2)                               \
  X(AngleMeasure, znAngleMeasureImage, -1)                                    \
  X(AppliedForce, znAppliedForceImage, 1)                                     \
  X(AppliedTorque, znAppliedTorqueImage, 1)                                   \
  X(Arc, znArcImage, -1)                                                      \
  X(ArcDistanceAnnotation, znArcDistanceAnnotationImage, 1)                   \
  X(ArcDistanceMeasure, znArcDistanceMeasureImage, -1)                        \
  X(AreaMeasure, znAreaPerimeterMeasureImage, -1)                             \
  X(CartesianFunction, znFunctionImage, -1)                                   \
  X(Conic, znConicImage, -1)                                                  \
  X(Circle, znCircleImage, -1)                                                \
  X(CircleRadiusAnnotation, znCircleRadiusAnnotationImage, 1)                 \
  X(CircleRadiusMeasure, znCircleRadiusMeasureImage, -1)                      \
  X(CircleRadiusConstraint, znCircleRadiusConstraintImage, 1)                 \
  X(CongruenceAnnotation, znCongruenceAnnotationImage, -1)                    \
  X(CongruenceConstraint, znCongruenceConstraintImage, -1)                    \
  X(CoordinateAnnotation, znCoordinateAnnotationImage, 1)                     \
  X(CoordinateConstraint, znCoordinateConstraintImage, 1)                     \
  X(CoordinateMeasure, znCoordinateMeasureImage, -1)                          \
  X(CurveApproximation, znCurveApproximationImage, 2)                         \
  X(DifferentialEquation, znDifferentialEquationImage, -1)                    \
  X(Dilation, znDilationImage, 1)                                             \
  X(DirectionAnnotation, znDirectionAnnotationImage, 2)                       \
  X(DirectionConstraint, znDirectionConstraintImage, 2)                       \
  X(DirectionMeasure, znDirectionMeasureImage, -1)                            \
  X(DistanceAnnotation, znDistanceAnnotationImage, 1)                         \
  X(DistanceConstraint, znDistanceConstraintImage, 1)                         \
  X(DistanceMeasure, znDistanceMeasureImage, -1)                              \
  X(Envelope, znEnvelopeImage, -1)                                            \
  X(Expression, znExpressionImage, 1)                                         \
  X(Function, znFunctionImage, -1)                                            \
  X(FunctionEquationConstraint, znFunctionEquationConstraintImage, 1)         \
  X(Incidence, znIncidenceImage, -1)                                          \
  X(ExpressionAnnotation, znExpressionAnnotationImage, 2)                     \
  X(Label, znLabelImage, 1)                                                   \
  X(Line, none, -1)                                                           \
  X(LineAxis, znLineAxisImage, -1)                                            \
  X(LineInfinite, znLineInfiniteImage, -1)                                    \
  X(LineSegment, znLineSegmentImage, -1)                                      \
  X(Locus, znLocusImage, 1)                                                   \
  X(EquationConstraint, znEquationConstraintImage, 1)                         \
  X(EquationMeasure, znEquationMeasureImage, -1)                              \
  X(Mass, znMassImage, 1)                                                     \
  X(Math2D, znMath2DImage, -1)                                                \
  X(MidpointConstraint, none, -1)                                             \
  X(Moment, znMomentImage, 1)                                                 \
  X(Ngon, znNgonImage, 2)                                                     \
  X(ParallelAnnotation, znParallelAnnotationImage, -1)                        \
  X(ParallelConstraint, znParallelConstraintImage, -1)                        \
  X(ParametricCurve, znParametricCurveImage, 1)                               \
  X(PerimeterMeasure, znAreaPerimeterMeasureImage, -1)                        \
  X(PerpendicularConstraint, znPerpendicularImage, -1)                        \
  X(PerpendicularAnnotation, znPerpendicularAnnotationImage, -1)              \
  X(PerpendicularBisectorConstraint, none, -1)                                \
  X(Picture, znPictureImage, -1)                                              \
  X(PinReactionMeasure, znMechanicsMeasureImage, -1)                          \
  X(PlotBox, znPlotBoxImage, -1)                                              \
  X(Point, znPointImage, -1)                                                  \
  X(PointTrace, znPointTraceImage, -1)                                        \
  X(PolarFunction, znFunctionImage, -1)                                       \
  X(Polygon, znPolygonImage, -1)                                              \
  X(PointProportional, znPointProportionalImage, 1)                           \
  X(ReactionForceMeasure, znMechanicsMeasureImage, -1)                        \
  X(Reflection, znReflectionImage, 1)                                         \
  X(ResultantAcceleration, znResultantAccelerationImage, -1)                  \
  X(Rotation, znRotationImage, 1)                                             \
  X(SpringDamperActuatorLinear, znSpringDamperActuatorImage, 1)               \
  X(SpringDamperActuatorRotational, znSpringDamperActuatorRotationalImage, 1) \
  X(TableBox, znTableBoxImage, -1)                                            \
  X(Tangency, znTangencyImage, -1)                                            \
  X(Text, znTextImage, -1)                                                    \
  X(Translation, znTranslationImage, 1)                                       \
  X(Vector, znVectorImage, -1)                                                \
  X(VectorCoefficientAnnotation, znVectorCoefficientAnnotationImage, 1)       \
  X(VectorCoefficientMeasure, znVectorCoefficientMeasureImage, -1)            \
  X(VectorCoefficientConstraint, znVectorCoefficientConstraintImage, 1)       \
  X(VelocityAcceleration, znVelocityAccelerationImage, 1)                     \
  X(VelocityAccelerationMeasure, znVelocityAccelerationMeasureImage, -1)

// The kinds, in the list's order; none for an item of no kind of the list.
enum class znRendererKind : std::int32_t {
#define QUIRELLE_RENDERER_KIND_ENUM(kind, renderer, editIndex) kind,
  QUIRELLE_RENDERER_ROWS(QUIRELLE_RENDERER_KIND_ENUM)
#undef QUIRELLE_RENDERER_KIND_ENUM
      none
};

struct znRendererRow {
  const char* kind;
  const char* renderer;
  int editTargetIndex;
  // Whether the view has a renderer for the kind.
  bool built;
};

// The row of a kind; a kind out of the list gets the row of no renderer.
const znRendererRow& GetRendererRow(znRendererKind kind);
// The kind of the item's own class (the visit it takes).
znRendererKind GetRendererKind(znItem& item);
// Whether the two kinds are drawn by one renderer class.
bool SharesRenderer(znRendererKind first, znRendererKind second);
