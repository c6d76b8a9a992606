// The one list of item kinds: each item class with its family, the visit it falls back to, the
// mixin it adds and the file element it is read from; the kind codes and family tests made of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

// X(kind, class, family, fallback, mixin, element)
//   kind      the visit's name (Visit<kind>) and the kind code's
//   class     the class; every row's class derives from its family's class
//   family    the kind of the class's item base; Item when that is znItem itself
//   fallback  the visit the kind's visit forwards to by default: its family's, but for the vector,
//             which visitors of segments and lines do not take
//   mixin     the interface outside the item classes that the class adds itself (a row of
//             QUIRELLE_ITEM_MIXINS), or none
//   element   the reader's element an item of the kind is read from, or none
// The codes follow the list's order; nothing stores them.

// The kinds items are made of, each with a visit of its own and a renderer row, in the order of
// the visitor's interface.
#define QUIRELLE_ITEM_KINDS(X)                                                                     \
  X(AngleAnnotation, znAngleAnnotation, Angle, Angle, Annotation, angle_annotation)                \
  X(AngleBisectorConstraint, znAngleBisectorConstraint, Item, Item, none,                          \
    angle_bisector_constraint)                                                                     \
  X(AngleConstraint, znAngleConstraint, Angle, Angle, none, angle_constraint)                      \
  X(AngleMeasure, znAngleMeasure, Angle, Angle, SymbolicResult, angle_measure)                     \
  X(AppliedForce, znAppliedForce, MechanicsInput, MechanicsInput, none, applied_force)             \
  X(AppliedTorque, znAppliedTorque, MechanicsInput, MechanicsInput, none, applied_torque)          \
  X(Arc, znArc, LineCacheItem, LineCacheItem, none, arc)                                           \
  X(ArcDistanceAnnotation, znArcDistanceAnnotation, ArcDistance, ArcDistance, Annotation,          \
    arc_distance_annotation)                                                                       \
  X(ArcDistanceMeasure, znArcDistanceMeasure, ArcDistance, ArcDistance, SymbolicResult,            \
    arc_distance_measure)                                                                          \
  X(AreaMeasure, znAreaMeasure, AreaPerimeterMeasure, AreaPerimeterMeasure, none, area_measure)    \
  X(CartesianFunction, znCartesianFunction, Function, Function, none, function)                    \
  X(Conic, znConic, Item, Item, none, conic)                                                       \
  X(Circle, znCircle, Item, Item, none, circle)                                                    \
  X(CircleRadiusAnnotation, znCircleRadiusAnnotation, CircleRadius, CircleRadius, Annotation,      \
    radius_annotation)                                                                             \
  X(CircleRadiusMeasure, znCircleRadiusMeasure, CircleRadius, CircleRadius, SymbolicResult,        \
    radius_measure)                                                                                \
  X(CircleRadiusConstraint, znCircleRadiusConstraint, CircleRadius, CircleRadius, none,            \
    radius_constraint)                                                                             \
  X(CongruenceAnnotation, znCongruenceAnnotation, TicAnnotation, TicAnnotation, none,              \
    congruence_annotation)                                                                         \
  X(CongruenceConstraint, znCongruenceConstraint, MultiConstraintBase, MultiConstraintBase, none,  \
    congruence_constraint)                                                                         \
  X(CoordinateAnnotation, znCoordinateAnnotation, Coordinate, Coordinate, Annotation,              \
    coordinate_annotation)                                                                         \
  X(CoordinateConstraint, znCoordinateConstraint, Coordinate, Coordinate, none,                    \
    coordinate_constraint)                                                                         \
  X(CoordinateMeasure, znCoordinateMeasure, Coordinate, Coordinate, SymbolicResult,                \
    coordinate_measure)                                                                            \
  X(CurveApproximation, znCurveApproximation, PolyLineCollection, PolyLineCollection, none,        \
    curve_approximation)                                                                           \
  X(DifferentialEquation, znDifferentialEquation, Item, Item, SymbolicResult,                      \
    differential_equation)                                                                         \
  X(Dilation, znDilation, CentralTransform, CentralTransform, none, dilation)                      \
  X(DirectionAnnotation, znDirectionAnnotation, Direction, Direction, Annotation,                  \
    direction_annotation)                                                                          \
  X(DirectionConstraint, znDirectionConstraint, Direction, Direction, none, direction_constraint)  \
  X(DirectionMeasure, znDirectionMeasure, Direction, Direction, SymbolicResult, direction_measure) \
  X(DistanceAnnotation, znDistanceAnnotation, Distance, Distance, Annotation, distance_annotation) \
  X(DistanceConstraint, znDistanceConstraint, Distance, Distance, none, distance_constraint)       \
  X(DistanceMeasure, znDistanceMeasure, Distance, Distance, SymbolicResult, distance_measure)      \
  X(Envelope, znEnvelope, Item, Item, none, envelope)                                              \
  X(Expression, znExpression, ExpressionAnnotation, ExpressionAnnotation, SymbolicResult,          \
    expression)                                                                                    \
  X(Function, znFunction, LineCacheItem, LineCacheItem, none, function)                            \
  X(FunctionEquationConstraint, znFunctionEquationConstraint, Equation, Equation, none,            \
    function_equation_constraint)                                                                  \
  X(Incidence, znIncidence, Item, Item, none, incidence)                                           \
  X(ExpressionAnnotation, znExpressionAnnotation, Item, Item, none, expression_annotation)         \
  X(Label, znLabel, AttachedItem, AttachedItem, none, label)                                       \
  X(Line, znLine, Item, Item, none, none)                                                          \
  X(LineAxis, znLineAxis, Line, Line, none, line_axis)                                             \
  X(LineInfinite, znLineInfinite, Line, Line, none, line_infinite)                                 \
  X(LineSegment, znLineSegment, Line, Line, none, line_segment)                                    \
  X(Locus, znLocus, Function, Function, none, locus)                                               \
  X(EquationConstraint, znEquationConstraint, Equation, Equation, none, equation_constraint)       \
  X(EquationMeasure, znEquationMeasure, Equation, Equation, SymbolicResult, equation_measure)      \
  X(Mass, znMass, MechanicsInput, MechanicsInput, none, mass)                                      \
  X(Math2D, znMath2D, Item, Item, none, math2d)                                                    \
  X(MidpointConstraint, znMidpointConstraint, Item, Item, none, midpoint_constraint)               \
  X(Moment, znMoment, MechanicsInput, MechanicsInput, none, moment)                                \
  X(Ngon, znNgon, PolyLineCollection, PolyLineCollection, none, ngon)                              \
  X(ParallelAnnotation, znParallelAnnotation, TicAnnotation, TicAnnotation, none,                  \
    parallel_annotation)                                                                           \
  X(ParallelConstraint, znParallelConstraint, MultiConstraintBase, MultiConstraintBase, none,      \
    parallel_constraint)                                                                           \
  X(ParametricCurve, znParametricCurve, Function, Function, none, function)                        \
  X(PerimeterMeasure, znPerimeterMeasure, AreaPerimeterMeasure, AreaPerimeterMeasure, none,        \
    perimeter_measure)                                                                             \
  X(PerpendicularConstraint, znPerpendicularConstraint, Perpendicular, Perpendicular, none,        \
    perpendicular)                                                                                 \
  X(PerpendicularAnnotation, znPerpendicularAnnotation, Perpendicular, Perpendicular, Annotation,  \
    perpendicular_annotation)                                                                      \
  X(PerpendicularBisectorConstraint, znPerpendicularBisectorConstraint, Item, Item, none,          \
    perpendicular_bisector_constraint)                                                             \
  X(Picture, znPicture, ResizeableBox, ResizeableBox, none, picture)                               \
  X(PinReactionMeasure, znPinReactionMeasure, MechanicsMeasure, MechanicsMeasure, none,            \
    pin_reaction_measure)                                                                          \
  X(PlotBox, znPlotBox, ResizeableBox, ResizeableBox, none, plot)                                  \
  X(Point, znPoint, Item, Item, none, point)                                                       \
  X(PointTrace, znPointTrace, AttachedItem, AttachedItem, none, point_trace)                       \
  X(PolarFunction, znPolarFunction, Function, Function, none, function)                            \
  X(Polygon, znPolygon, Item, Item, none, polygon)                                                 \
  X(PointProportional, znPointProportional, AttachedItem, AttachedItem, none,                      \
    point_proportional_constraint)                                                                 \
  X(ReactionForceMeasure, znReactionForceMeasure, MechanicsMeasure, MechanicsMeasure, none,        \
    reaction_force_measure)                                                                        \
  X(Reflection, znReflection, ParentTransform, ParentTransform, none, reflection)                  \
  X(ResultantAcceleration, znResultantAcceleration, AttachedItem, AttachedItem, MechanicsResult,   \
    resultant_acceleration)                                                                        \
  X(Rotation, znRotation, CentralTransform, CentralTransform, none, rotation)                      \
  X(SpringDamperActuatorLinear, znSpringDamperActuatorLinear, SpringDamperActuator,                \
    SpringDamperActuator, none, spring_damper_actuator)                                            \
  X(SpringDamperActuatorRotational, znSpringDamperActuatorRotational, SpringDamperActuator,        \
    SpringDamperActuator, none, spring_damper_actuator)                                            \
  X(TableBox, znTableBox, ResizeableBox, ResizeableBox, none, table)                               \
  X(Tangency, znTangency, Item, Item, none, tangency)                                              \
  X(Text, znText, ResizeableBox, ResizeableBox, none, text)                                        \
  X(Translation, znTranslation, ParentTransform, ParentTransform, none, translation)               \
  X(Vector, znVector, LineSegment, Item, none, vector)                                             \
  X(VectorCoefficientAnnotation, znVectorCoefficientAnnotation, VectorCoefficient,                 \
    VectorCoefficient, Annotation, vector_annotation)                                              \
  X(VectorCoefficientMeasure, znVectorCoefficientMeasure, VectorCoefficient, VectorCoefficient,    \
    SymbolicResult, vector_measure)                                                                \
  X(VectorCoefficientConstraint, znVectorCoefficientConstraint, VectorCoefficient,                 \
    VectorCoefficient, none, vector_constraint)                                                    \
  X(VelocityAcceleration, znVelocityAcceleration, MechanicsInput, MechanicsInput, none,            \
    velocity_acceleration)                                                                         \
  X(VelocityAccelerationMeasure, znVelocityAccelerationMeasure, AttachedItem, AttachedItem,        \
    TwoSymbolicResults, velocity_acceleration_measure)

// The families: the base classes kinds share. Each has a visit, which the visits of its members
// fall back to; no item is of a family's kind itself.
#define QUIRELLE_ITEM_FAMILIES(X)                                                             \
  X(AttachedItem, znAttachedItem, Item, Item, none, none)                                     \
  X(QuantityItem, znQuantityItem, AttachedItem, AttachedItem, none, none)                     \
  X(Angle, znAngle, QuantityItem, QuantityItem, none, none)                                   \
  X(CircleRadius, znCircleRadius, QuantityItem, QuantityItem, none, none)                     \
  X(Coordinate, znCoordinate, QuantityItem, QuantityItem, none, none)                         \
  X(Direction, znDirection, QuantityItem, QuantityItem, none, none)                           \
  X(Distance, znDistance, QuantityItem, QuantityItem, none, none)                             \
  X(ArcDistance, znArcDistance, Distance, Distance, none, none)                               \
  X(VectorCoefficient, znVectorCoefficient, AttachedItem, AttachedItem, none, none)           \
  X(Equation, znEquation, AttachedItem, AttachedItem, none, none)                             \
  X(AreaPerimeterMeasure, znAreaPerimeterMeasure, AttachedItem, AttachedItem, SymbolicResult, \
    none)                                                                                     \
  X(MechanicsInput, znMechanicsInput, AttachedItem, AttachedItem, none, none)                 \
  X(SpringDamperActuator, znSpringDamperActuator, MechanicsInput, MechanicsInput, none, none) \
  X(MechanicsMeasure, znMechanicsMeasure, AttachedItem, AttachedItem, MechanicsResult, none)  \
  X(Transform, znTransform, AttachedItem, AttachedItem, none, none)                           \
  X(CentralTransform, znCentralTransform, Transform, Transform, none, none)                   \
  X(ParentTransform, znParentTransform, Transform, Transform, none, none)                     \
  X(PolyLineCollection, znPolyLineCollection, AttachedItem, AttachedItem, none, none)         \
  X(LineCacheItem, znLineCacheItem, Item, Item, none, none)                                   \
  X(ResizeableBox, znResizeableBox, Item, Item, none, none)                                   \
  X(MultiConstraintBase, znMultiConstraintBase, Item, Item, none, none)                       \
  X(TicAnnotation, znTicAnnotation, Item, Item, Annotation, none)                             \
  X(Perpendicular, znPerpendicular, Item, Item, none, none)

// Classes with no visit of their own: a visitor meets them through their family's visit (the
// hidden system-variable items through none), so each answers its kind itself
// (QUIRELLE_ITEM_OWN_KIND).
#define QUIRELLE_ITEM_VARIANTS(X)                                                                \
  X(TempIncidence, znTempIncidence, Incidence, none, none, none)                                 \
  X(FunctionEquationMeasure, znFunctionEquationMeasure, EquationMeasure, none, none, none)       \
  X(CartesianFunctionEquationConstraint, znCartesianFunctionEquationConstraint,                  \
    FunctionEquationConstraint, none, none, none)                                                \
  X(PolarFunctionEquationConstraint, znPolarFunctionEquationConstraint,                          \
    FunctionEquationConstraint, none, none, none)                                                \
  X(ParametricFunctionEquationConstraint, znParametricFunctionEquationConstraint,                \
    FunctionEquationConstraint, none, none, none)                                                \
  X(SystemVariableCircleRadius, znSystemVariableCircleRadius, CircleRadius, none, none, none)    \
  X(SystemVariableCoordinate, znSystemVariableCoordinate, Coordinate, none, none, none)          \
  X(SystemVariableDirection, znSystemVariableDirection, Direction, none, none, none)             \
  X(SystemVariableDistance, znSystemVariableDistance, Distance, none, none, none)                \
  X(SystemVariableLine, znSystemVariableLine, LineSegment, none, none, none)                     \
  X(SystemVariablePointProportional, znSystemVariablePointProportional, PointProportional, none, \
    none, none)

// Every item class of the list.
#define QUIRELLE_ITEM_CLASSES(X) \
  QUIRELLE_ITEM_KINDS(X) QUIRELLE_ITEM_FAMILIES(X) QUIRELLE_ITEM_VARIANTS(X)
// The rows with a visit: the kinds, then the families.
#define QUIRELLE_ITEM_VISITS(X) QUIRELLE_ITEM_KINDS(X) QUIRELLE_ITEM_FAMILIES(X)

// X(mixin, class, parent): the interfaces outside the item classes that items add. A mixin's
// parent is the mixin it extends, or none.
#define QUIRELLE_ITEM_MIXINS(X)                         \
  X(Annotation, znAnnotation, none)                     \
  X(SymbolicResult, znItemSymbolicResult, none)         \
  X(MechanicsResult, znMechanicsResult, SymbolicResult) \
  X(TwoSymbolicResults, znItemTwoSymbolicResults, none)

// Declarations are enough for this header, as the traits below only use the classes as template
// arguments. Derivation cannot be seen from here, so the family column is taken on trust and
// checked in znItemKindClasses.cpp, where the classes are complete.
#define QUIRELLE_ITEM_KIND_CLASS(kind, cls, family, fallback, mixin, element) class cls;
QUIRELLE_ITEM_CLASSES(QUIRELLE_ITEM_KIND_CLASS)
#undef QUIRELLE_ITEM_KIND_CLASS
#define QUIRELLE_ITEM_MIXIN_CLASS(mixin, cls, parent) class cls;
QUIRELLE_ITEM_MIXINS(QUIRELLE_ITEM_MIXIN_CLASS)
#undef QUIRELLE_ITEM_MIXIN_CLASS
class znItem;

// The kind codes. Item is znItem's own: the root of every family, and the kind of an item whose
// class is outside the list.
enum class znItemKind : std::int32_t {
// The first column becomes the enumerator, numbered from 0 in list order: AngleAnnotation is 0,
// AngleBisectorConstraint 1, AngleConstraint 2. The kinds come first, then the families, then the
// variants. Moving a row changes codes, but kRows is expanded from the same list and moves with
// them.
#define QUIRELLE_ITEM_KIND_ENUM(kind, cls, family, fallback, mixin, element) kind,
  // Item has to stay after the expansion. Its value is then the number of rows, which the
  // assertion on kCount checks, and it is the one code that has no row in kRows.
  QUIRELLE_ITEM_CLASSES(QUIRELLE_ITEM_KIND_ENUM)
#undef QUIRELLE_ITEM_KIND_ENUM
      Item
};

// Codes to compare for equality, not bits to combine: MechanicsResult is 3, yet that does not mean
// Annotation (1) together with SymbolicResult (2). That one mixin includes another is told by
// ParentOf alone.
enum class znItemMixin : std::uint8_t {
  // Spelled as in the lists, because the word none in a mixin or parent column is pasted behind
  // znItemMixin:: and must name an enumerator. Being first, it is also the value 0.
  none,
#define QUIRELLE_ITEM_MIXIN_ENUM(mixin, cls, parent) mixin,
  // The mixins follow none in list order, so Annotation is 1 and TwoSymbolicResults is 4. A row of
  // the item lists can only use a mixin that has a row here; another name does not compile.
  QUIRELLE_ITEM_MIXINS(QUIRELLE_ITEM_MIXIN_ENUM)
#undef QUIRELLE_ITEM_MIXIN_ENUM
};

// A class that takes its family's visit names its own kind in its body.
#define QUIRELLE_ITEM_OWN_KIND(kind)                        \
  static constexpr znItemKind kItemKind = znItemKind::kind; \
  znItemKind GetItemKind() const override {                 \
    return kItemKind;                                       \
  }

// The kind of a listed class, and the mixin of a listed mixin class; a class outside the lists
// has neither.
template <class T>
struct znItemKindOf;
// Each listed class gets one specialization, so a class that stood in two rows would be defined
// twice and fail to compile. The primary template stays without a body: asking for the value of an
// unlisted class is an error, and the concept znItemKindClass turns that into a plain false.
#define QUIRELLE_ITEM_KIND_OF(kind, cls, family, fallback, mixin, element) \
  template <>                                                              \
  struct znItemKindOf<cls> {                                               \
    static constexpr znItemKind value = znItemKind::kind;                  \
  };
// Run over kinds, families and variants alike, so a family such as znTransform has a code of its
// own and Is<znTransform> can be asked although no item has that kind. There is no specialization
// for a const class; callers strip const first, as Is does with remove_cv_t.
QUIRELLE_ITEM_CLASSES(QUIRELLE_ITEM_KIND_OF)
#undef QUIRELLE_ITEM_KIND_OF
template <>
struct znItemKindOf<znItem> {
  // Written by hand because znItem has no row. It makes znItem a valid target of Is and As; Is
  // then answers true without asking the item for its kind.
  static constexpr znItemKind value = znItemKind::Item;
};

// Kept apart from znItemKindOf because the two lead to different tests: Is calls HasMixin for a
// class with a value here and IsOf for one with a kind. A class should therefore stand in the item
// lists or in the mixin list, not in both.
template <class T>
struct znItemMixinOf;
// Only the mixin and its class are used; the parent column is read by ParentOf. For
// znMechanicsResult the value is MechanicsResult itself, not the SymbolicResult it extends.
#define QUIRELLE_ITEM_MIXIN_OF(mixin, cls, parent)           \
  template <>                                                \
  struct znItemMixinOf<cls> {                                \
    static constexpr znItemMixin value = znItemMixin::mixin; \
  };
// No specialization is made for none, which has no class to stand for.
QUIRELLE_ITEM_MIXINS(QUIRELLE_ITEM_MIXIN_OF)
#undef QUIRELLE_ITEM_MIXIN_OF

template <class T>
inline constexpr znItemKind ItemKindOf = znItemKindOf<T>::value;
// Like ItemKindOf, to be used with the class stripped of const. For a class without a mixin row it
// fails to compile rather than giving none, so a mistyped cast target cannot pass for an item
// without mixins.
template <class T>
inline constexpr znItemMixin ItemMixinOf = znItemMixinOf<T>::value;

namespace znItemKinds {

// What the tests below need of a list row. The row's own kind is not stored, because it is the
// row's index, and the class, fallback and element columns are left out, because nothing below
// reads them.
struct Row {
  // The kind column turned into a string literal, so it lives as long as the program and must not
  // be freed. It lacks the prefix of the class: "Arc" for znArc.
  const char* name;
  // One step up; Item ends the climb. For Rotation the steps are CentralTransform, Transform,
  // AttachedItem and Item.
  znItemKind family;
  // Only what the class adds itself. AreaMeasure has none here although its items have a symbolic
  // result, since that comes with its family AreaPerimeterMeasure; ask HasMixin, not this field.
  znItemMixin mixin;
};

// Indexed by the kind code, which works because the enum expands the same list in the same order.
// The first entry is {"AngleAnnotation", Angle, Annotation}. Being constexpr, the table can serve
// the static assertions in znItemKindClasses.cpp as well as calls at run time.
inline constexpr Row kRows[] = {
#define QUIRELLE_ITEM_KIND_ROW(kind, cls, family, fallback, mixin, element) \
  {#kind, znItemKind::family, znItemMixin::mixin},
    QUIRELLE_ITEM_CLASSES(QUIRELLE_ITEM_KIND_ROW)
#undef QUIRELLE_ITEM_KIND_ROW
};
// The number of rows, without Item. A loop over all codes including the root has to run to kCount
// + 1, as the family check in znItemKindClasses.cpp does.
inline constexpr std::size_t kCount = std::size(kRows);
// Fails if an enumerator is added by hand before Item, or a row is added to the table alone,
// either of which would shift the indices RowOf relies on. It compares the lengths only; the order
// agrees because both come from one list.
static_assert(kCount == static_cast<std::size_t>(znItemKind::Item));

// The mixin a mixin extends; none for none.
constexpr znItemMixin ParentOf(znItemMixin mixin) {
  // MechanicsResult gives SymbolicResult, and the other mixins give none. TwoSymbolicResults is
  // among those, so an item with two results does not count as having the SymbolicResult mixin.
  switch (mixin) {
#define QUIRELLE_ITEM_MIXIN_PARENT(own, cls, parent) \
  case znItemMixin::own: return znItemMixin::parent;
    // A chain of parents has to end at none. HasMixin follows it until it gets there, so two
    // mixins naming each other as parent would keep it from ending.
    QUIRELLE_ITEM_MIXINS(QUIRELLE_ITEM_MIXIN_PARENT)
#undef QUIRELLE_ITEM_MIXIN_PARENT
    case znItemMixin::none: break;
  }
  // Reached for none, whose case only breaks, and for a value outside the enum.
  return znItemMixin::none;
}

// Must not be called with Item: its code equals kCount, one past the last row. The callers below
// test for Item before they ask for a row.
constexpr const Row& RowOf(znItemKind kind) {
  return kRows[static_cast<std::size_t>(kind)];
}

// The kind's name; "Item" for the root.
constexpr const char* NameOf(znItemKind kind) {
  // The root is answered first because it has no row to take a name from.
  return kind == znItemKind::Item ? "Item" : RowOf(kind).name;
}

// Whether the kind is the family's or one of its members: a class of the kind derives from the
// family's class. Every kind is of Item's.
constexpr bool IsOf(znItemKind kind, znItemKind family) {
  // Needed because the loop stops on reaching Item without comparing it. Without this line the
  // root would count as nobody's family, and IsOf(Item, Item) would be false too.
  if (family == znItemKind::Item) return true;
  // Starts with the kind itself and climbs one family at a time. For Vector and Line it passes
  // Vector and LineSegment and matches at Line. It follows the family column, not the fallback:
  // Vector falls back to Item, and by that path it would never be found to be a Line. The climb
  // ends only if each family chain leads to Item.
  for (; kind != znItemKind::Item; kind = RowOf(kind).family)
    if (kind == family) return true;
  // Also the answer for kind Item with any other family, as the loop does not run then. Is does
  // not depend on that for a class outside the list, since it uses dynamic_cast for the kind Item.
  return false;
}

// Whether a class of the kind has the mixin, through its own class or a family's.
constexpr bool HasMixin(znItemKind kind, znItemMixin mixin) {
  // The outer loop climbs the families, the inner one the parents of the mixin each row adds. For
  // PinReactionMeasure and SymbolicResult, its own row adds none; its family MechanicsMeasure adds
  // MechanicsResult, which does not match, but the parent of that is SymbolicResult, so the answer
  // is true. Names do not count: Expression belongs to ExpressionAnnotation, yet neither row adds
  // Annotation, so it lacks that mixin.
  for (; kind != znItemKind::Item; kind = RowOf(kind).family)
    for (znItemMixin own = RowOf(kind).mixin; own != znItemMixin::none; own = ParentOf(own))
      if (own == mixin) return true;
  // Reached for the root, and also whenever the mixin asked for is none, because the inner loop
  // stops at none before comparing it.
  return false;
}

}  // namespace znItemKinds
