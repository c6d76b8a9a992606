// The item visitor: one visit per item class, each falling back to its family's visit and then
// to the catch-all VisitItem.
#pragma once

#include <memory>

class znItem;

// The handle by which everything but the item set refers to an item.
using znItemHandle = std::weak_ptr<znItem>;

// X(visit, fallback, state): the visit is Visit<visit> on the class zn<visit> (the shared visits
// take the class named), fallback the visit it forwards to by default, state whether the class
// is built yet (built) or arrives later (pending). The order is the interface's own.
#define QUIRELLE_ITEM_VISITS(X)                   \
  X(AngleAnnotation, Item, built)                 \
  X(AngleBisectorConstraint, Item, built)         \
  X(AngleConstraint, Item, built)                 \
  X(AngleMeasure, Item, built)                    \
  X(AppliedForce, Item, built)                    \
  X(AppliedTorque, Item, built)                   \
  X(Arc, Item, built)                             \
  X(ArcDistanceAnnotation, Item, built)           \
  X(ArcDistanceMeasure, Item, built)              \
  X(AreaMeasure, Item, built)                     \
  X(CartesianFunction, Function, built)           \
  X(Conic, Item, built)                           \
  X(Circle, Item, built)                          \
  X(CircleRadiusAnnotation, Item, built)          \
  X(CircleRadiusMeasure, Item, built)             \
  X(CircleRadiusConstraint, Item, built)          \
  X(CongruenceAnnotation, Item, built)            \
  X(CongruenceConstraint, Item, built)            \
  X(CoordinateAnnotation, Item, built)            \
  X(CoordinateConstraint, Item, built)            \
  X(CoordinateMeasure, Item, built)               \
  X(CurveApproximation, Item, built)              \
  X(DifferentialEquation, Item, built)            \
  X(Dilation, Item, built)                        \
  X(DirectionAnnotation, Item, built)             \
  X(DirectionConstraint, Item, built)             \
  X(DirectionMeasure, Item, built)                \
  X(DistanceAnnotation, Item, built)              \
  X(DistanceConstraint, Item, built)              \
  X(DistanceMeasure, Item, built)                 \
  X(Envelope, Item, built)                        \
  X(Expression, ExpressionAnnotation, built)      \
  X(Function, Item, built)                        \
  X(FunctionEquationConstraint, Item, built)      \
  X(Incidence, Item, built)                       \
  X(ExpressionAnnotation, Item, built)            \
  X(Label, Item, built)                           \
  X(Line, Item, built)                            \
  X(LineAxis, Line, built)                        \
  X(LineInfinite, Line, built)                    \
  X(LineSegment, Line, built)                     \
  X(Locus, Function, built)                       \
  X(EquationConstraint, Item, built)              \
  X(EquationMeasure, Item, built)                 \
  X(Mass, Item, built)                            \
  X(Math2D, Item, built)                          \
  X(MidpointConstraint, Item, built)              \
  X(Moment, Item, built)                          \
  X(Ngon, Item, built)                            \
  X(ParallelAnnotation, Item, built)              \
  X(ParallelConstraint, Item, built)              \
  X(ParametricCurve, Function, built)             \
  X(PerimeterMeasure, Item, built)                \
  X(PerpendicularConstraint, Item, built)         \
  X(PerpendicularAnnotation, Item, built)         \
  X(PerpendicularBisectorConstraint, Item, built) \
  X(Picture, Item, built)                         \
  X(PinReactionMeasure, Item, built)              \
  X(PlotBox, Item, built)                         \
  X(Point, Item, built)                           \
  X(PointTrace, Item, built)                      \
  X(PolarFunction, Function, built)               \
  X(Polygon, Item, built)                         \
  X(PointProportional, Item, built)               \
  X(ReactionForceMeasure, Item, built)            \
  X(Reflection, Item, built)                      \
  X(ResultantAcceleration, Item, built)           \
  X(Rotation, Item, built)                        \
  X(SpringDamperActuatorLinear, Item, built)      \
  X(SpringDamperActuatorRotational, Item, built)  \
  X(TableBox, Item, built)                        \
  X(Tangency, Item, built)                        \
  X(Text, Item, built)                            \
  X(Translation, Item, built)                     \
  X(Vector, Item, built)                          \
  X(VectorCoefficientAnnotation, Item, built)     \
  X(VectorCoefficientMeasure, Item, built)        \
  X(VectorCoefficientConstraint, Item, built)     \
  X(VelocityAcceleration, Item, built)            \
  X(VelocityAccelerationMeasure, Item, built)

#define QUIRELLE_ITEM_VISIT_CLASS(visit, fallback, state) class zn##visit;
QUIRELLE_ITEM_VISITS(QUIRELLE_ITEM_VISIT_CLASS)
#undef QUIRELLE_ITEM_VISIT_CLASS

// A concrete visitor overrides only the visits it needs. A visitor lives on its caller's stack
// and is never deleted through this interface; visitor families may add visits of their own.
class znItemVisitor {
 public:
  // The catch-all: does nothing.
  virtual void VisitItem(znItem& item, const znItemHandle& self);
#define QUIRELLE_ITEM_VISIT_DECLARATION(visit, fallback, state) \
  virtual void Visit##visit(zn##visit& item, const znItemHandle& self);
  QUIRELLE_ITEM_VISITS(QUIRELLE_ITEM_VISIT_DECLARATION)
#undef QUIRELLE_ITEM_VISIT_DECLARATION

  // The number of visits, the catch-all included.
  static constexpr int kVisits = 1
#define QUIRELLE_ITEM_VISIT_COUNT(visit, fallback, state) +1
      QUIRELLE_ITEM_VISITS(QUIRELLE_ITEM_VISIT_COUNT)
#undef QUIRELLE_ITEM_VISIT_COUNT
      ;

 protected:
  ~znItemVisitor() = default;
};

static_assert(znItemVisitor::kVisits == 81);
