// The renderer of each item kind: for each kind of the document's kind list, the renderer class
// that draws it and the target index of its in-place editable value.
#pragma once

#include <cstdint>

#include "document/items/znItemVisitor.h"

// X(kind, renderer, editIndex, state): kind is a kind of QUIRELLE_ITEM_KINDS, in its order (the
// lists' test holds them together),
// renderer the class that draws it (none: the kind is never drawn), editIndex what its
// EditTargetIndex answers (-1 when it has no in-place value), state whether the renderer is
// built or arrives later (pending). Kinds that share a renderer name it on each row.
#define QUIRELLE_RENDERER_ROWS(X)                                                    \
  X(AngleAnnotation, znAngleAnnotationImage, 2, built)                               \
  X(AngleBisectorConstraint, none, -1, pending)                                      \
  X(AngleConstraint, znAngleConstraintImage, 2, built)                               \
  X(AngleMeasure, znAngleMeasureImage, -1, built)                                    \
  X(AppliedForce, znAppliedForceImage, 1, built)                                     \
  X(AppliedTorque, znAppliedTorqueImage, 1, built)                                   \
  X(Arc, znArcImage, -1, built)                                                      \
  X(ArcDistanceAnnotation, znArcDistanceAnnotationImage, 1, built)                   \
  X(ArcDistanceMeasure, znArcDistanceMeasureImage, -1, built)                        \
  X(AreaMeasure, znAreaPerimeterMeasureImage, -1, built)                             \
  X(CartesianFunction, znFunctionImage, -1, built)                                   \
  X(Conic, znConicImage, -1, built)                                                  \
  X(Circle, znCircleImage, -1, built)                                                \
  X(CircleRadiusAnnotation, znCircleRadiusAnnotationImage, 1, built)                 \
  X(CircleRadiusMeasure, znCircleRadiusMeasureImage, -1, built)                      \
  X(CircleRadiusConstraint, znCircleRadiusConstraintImage, 1, built)                 \
  X(CongruenceAnnotation, znCongruenceAnnotationImage, -1, built)                    \
  X(CongruenceConstraint, znCongruenceConstraintImage, -1, built)                    \
  X(CoordinateAnnotation, znCoordinateAnnotationImage, 1, built)                     \
  X(CoordinateConstraint, znCoordinateConstraintImage, 1, built)                     \
  X(CoordinateMeasure, znCoordinateMeasureImage, -1, built)                          \
  X(CurveApproximation, znCurveApproximationImage, 2, built)                         \
  X(DifferentialEquation, znDifferentialEquationImage, -1, built)                    \
  X(Dilation, znDilationImage, 1, built)                                             \
  X(DirectionAnnotation, znDirectionAnnotationImage, 2, built)                       \
  X(DirectionConstraint, znDirectionConstraintImage, 2, built)                       \
  X(DirectionMeasure, znDirectionMeasureImage, -1, built)                            \
  X(DistanceAnnotation, znDistanceAnnotationImage, 1, built)                         \
  X(DistanceConstraint, znDistanceConstraintImage, 1, built)                         \
  X(DistanceMeasure, znDistanceMeasureImage, -1, built)                              \
  X(Envelope, znEnvelopeImage, -1, built)                                            \
  X(Expression, znExpressionImage, 1, built)                                         \
  X(Function, znFunctionImage, -1, built)                                            \
  X(FunctionEquationConstraint, znFunctionEquationConstraintImage, 1, pending)       \
  X(Incidence, znIncidenceImage, -1, built)                                          \
  X(ExpressionAnnotation, znExpressionAnnotationImage, 2, built)                     \
  X(Label, znLabelImage, 1, built)                                                   \
  X(Line, none, -1, pending)                                                         \
  X(LineAxis, znLineAxisImage, -1, built)                                            \
  X(LineInfinite, znLineInfiniteImage, -1, built)                                    \
  X(LineSegment, znLineSegmentImage, -1, built)                                      \
  X(Locus, znLocusImage, 1, built)                                                   \
  X(EquationConstraint, znEquationConstraintImage, 1, built)                         \
  X(EquationMeasure, znEquationMeasureImage, -1, built)                              \
  X(Mass, znMassImage, 1, built)                                                     \
  X(Math2D, znMath2DImage, -1, built)                                                \
  X(MidpointConstraint, none, -1, pending)                                           \
  X(Moment, znMomentImage, 1, built)                                                 \
  X(Ngon, znNgonImage, 2, built)                                                     \
  X(ParallelAnnotation, znParallelAnnotationImage, -1, built)                        \
  X(ParallelConstraint, znParallelConstraintImage, -1, built)                        \
  X(ParametricCurve, znParametricCurveImage, 1, built)                               \
  X(PerimeterMeasure, znAreaPerimeterMeasureImage, -1, built)                        \
  X(PerpendicularConstraint, znPerpendicularImage, -1, built)                        \
  X(PerpendicularAnnotation, znPerpendicularAnnotationImage, -1, built)              \
  X(PerpendicularBisectorConstraint, none, -1, pending)                              \
  X(Picture, znPictureImage, -1, built)                                              \
  X(PinReactionMeasure, znMechanicsMeasureImage, -1, built)                          \
  X(PlotBox, znPlotBoxImage, -1, built)                                              \
  X(Point, znPointImage, -1, built)                                                  \
  X(PointTrace, znPointTraceImage, -1, built)                                        \
  X(PolarFunction, znFunctionImage, -1, built)                                       \
  X(Polygon, znPolygonImage, -1, built)                                              \
  X(PointProportional, znPointProportionalImage, 1, built)                           \
  X(ReactionForceMeasure, znMechanicsMeasureImage, -1, built)                        \
  X(Reflection, znReflectionImage, 1, built)                                         \
  X(ResultantAcceleration, znResultantAccelerationImage, -1, built)                  \
  X(Rotation, znRotationImage, 1, built)                                             \
  X(SpringDamperActuatorLinear, znSpringDamperActuatorImage, 1, built)               \
  X(SpringDamperActuatorRotational, znSpringDamperActuatorRotationalImage, 1, built) \
  X(TableBox, znTableBoxImage, -1, built)                                            \
  X(Tangency, znTangencyImage, -1, built)                                            \
  X(Text, znTextImage, -1, built)                                                    \
  X(Translation, znTranslationImage, 1, built)                                       \
  X(Vector, znVectorImage, -1, built)                                                \
  X(VectorCoefficientAnnotation, znVectorCoefficientAnnotationImage, 1, built)       \
  X(VectorCoefficientMeasure, znVectorCoefficientMeasureImage, -1, built)            \
  X(VectorCoefficientConstraint, znVectorCoefficientConstraintImage, 1, built)       \
  X(VelocityAcceleration, znVelocityAccelerationImage, 1, built)                     \
  X(VelocityAccelerationMeasure, znVelocityAccelerationMeasureImage, -1, built)

// The kinds, in the list's order; none for an item of no kind of the list.
enum class znRendererKind : std::int32_t {
#define QUIRELLE_RENDERER_KIND_ENUM(kind, renderer, editIndex, state) kind,
  QUIRELLE_RENDERER_ROWS(QUIRELLE_RENDERER_KIND_ENUM)
#undef QUIRELLE_RENDERER_KIND_ENUM
      none
};

struct znRendererRow {
  const char* kind;
  const char* renderer;
  int editTargetIndex;
  bool built;
};

// The row of a kind; a kind out of the list gets the row of no renderer.
const znRendererRow& GetRendererRow(znRendererKind kind);
// The kind of the item's own class (the visit it takes).
znRendererKind GetRendererKind(znItem& item);
// Whether the two kinds are drawn by one renderer class.
bool SharesRenderer(znRendererKind first, znRendererKind second);
