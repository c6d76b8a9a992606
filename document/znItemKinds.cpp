// The item kinds list checked against the classes themselves, the kind an item's visit tells and
// the casts from an item to its mixins.
#include "document/znItemKinds.h"

#include <type_traits>
#include <utility>

#include "document/znAngle.h"
#include "document/znAngleAnnotation.h"
#include "document/znAngleBisectorConstraint.h"
#include "document/znAngleConstraint.h"
#include "document/znAngleMeasure.h"
#include "document/znAnnotation.h"
#include "document/znAppliedForce.h"
#include "document/znAppliedTorque.h"
#include "document/znArc.h"
#include "document/znArcDistance.h"
#include "document/znArcDistanceAnnotation.h"
#include "document/znArcDistanceMeasure.h"
#include "document/znAreaMeasure.h"
#include "document/znAreaPerimeterMeasure.h"
#include "document/znAttachedItem.h"
#include "document/znCartesianFunction.h"
#include "document/znCircle.h"
#include "document/znCircleRadius.h"
#include "document/znCircleRadiusAnnotation.h"
#include "document/znCircleRadiusConstraint.h"
#include "document/znCircleRadiusMeasure.h"
#include "document/znCongruenceAnnotation.h"
#include "document/znCongruenceConstraint.h"
#include "document/znConic.h"
#include "document/znCoordinate.h"
#include "document/znCoordinateAnnotation.h"
#include "document/znCoordinateConstraint.h"
#include "document/znCoordinateMeasure.h"
#include "document/znCurveApproximation.h"
#include "document/znDifferentialEquation.h"
#include "document/znDirection.h"
#include "document/znDirectionAnnotation.h"
#include "document/znDirectionConstraint.h"
#include "document/znDirectionMeasure.h"
#include "document/znDistance.h"
#include "document/znDistanceAnnotation.h"
#include "document/znDistanceConstraint.h"
#include "document/znDistanceMeasure.h"
#include "document/znEnvelope.h"
#include "document/znEquation.h"
#include "document/znEquationConstraint.h"
#include "document/znEquationMeasure.h"
#include "document/znExpression.h"
#include "document/znExpressionAnnotation.h"
#include "document/znFunctionEquationConstraint.h"
#include "document/znFunctionEquationMeasure.h"
#include "document/znIncidence.h"
#include "document/znItem.h"
#include "document/znItemCast.h"
#include "document/znItemSymbolicResult.h"
#include "document/znItemTwoSymbolicResults.h"
#include "document/znItemVisitor.h"
#include "document/znLabel.h"
#include "document/znLine.h"
#include "document/znLineCacheItem.h"
#include "document/znLocus.h"
#include "document/znMass.h"
#include "document/znMath2D.h"
#include "document/znMechanicsInput.h"
#include "document/znMechanicsMeasure.h"
#include "document/znMechanicsResult.h"
#include "document/znMidpointConstraint.h"
#include "document/znMoment.h"
#include "document/znMultiConstraintBase.h"
#include "document/znNgon.h"
#include "document/znParallelAnnotation.h"
#include "document/znParallelConstraint.h"
#include "document/znParametricCurve.h"
#include "document/znPerimeterMeasure.h"
#include "document/znPerpendicular.h"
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
#include "document/znPolyLineCollection.h"
#include "document/znPolygon.h"
#include "document/znQuantityItem.h"
#include "document/znReactionForceMeasure.h"
#include "document/znResizeableBox.h"
#include "document/znResultantAcceleration.h"
#include "document/znSpringDamperActuator.h"
#include "document/znSystemVariableCircleRadius.h"
#include "document/znSystemVariableCoordinate.h"
#include "document/znSystemVariableDirection.h"
#include "document/znSystemVariableDistance.h"
#include "document/znSystemVariableLine.h"
#include "document/znSystemVariablePointProportional.h"
#include "document/znTableBox.h"
#include "document/znTangency.h"
#include "document/znTempIncidence.h"
#include "document/znText.h"
#include "document/znTicAnnotation.h"
#include "document/znTransform.h"
#include "document/znVectorCoefficient.h"
#include "document/znVectorCoefficientAnnotation.h"
#include "document/znVectorCoefficientConstraint.h"
#include "document/znVectorCoefficientMeasure.h"
#include "document/znVelocityAcceleration.h"
#include "document/znVelocityAccelerationMeasure.h"

namespace znItemKinds_cpp {

// The class of a kind.
template <znItemKind kind>
struct ClassOf;
// The primary template is only declared, so asking for the class of a kind without a
// specialization stops the build. The root kind gets its specialization by hand after the list.
#define QUIRELLE_ITEM_CLASS_OF(kind, cls, family, fallback, mixin, element) \
  template <>                                                               \
  struct ClassOf<znItemKind::kind> {                                        \
    using type = cls;                                                       \
  };
QUIRELLE_ITEM_CLASSES(QUIRELLE_ITEM_CLASS_OF)
#undef QUIRELLE_ITEM_CLASS_OF
template <>
struct ClassOf<znItemKind::Item> {
  using type = znItem;
};

// Turns a plain number back into a kind, which lets an index sequence walk over the kinds. The
// checks below use the numbers 0 to kCount, so each of these must be the value of a kind that has
// a class; a gap in the enumeration would fail to compile.
template <std::size_t index>
using ClassAt = typename ClassOf<static_cast<znItemKind>(index)>::type;

// A kind's families are exactly the listed classes its class derives from, so that IsOf answers
// as the class hierarchy does and a cast that IsOf allows is right.
template <std::size_t kind, std::size_t... families>
constexpr bool FamiliesAreBases(std::index_sequence<families...>) {
  // The fold joins one comparison per index with &&, so a single disagreement in either direction
  // makes the result false. If class B derives from A, then IsOf(B, A) must be true and IsOf(A, B)
  // false. A class counts as a base of itself here, so IsOf(B, B) must be true as well. The trait
  // needs complete classes, hence the long list of includes.
  return ((std::is_base_of_v<ClassAt<families>, ClassAt<kind>> ==
           znItemKinds::IsOf(static_cast<znItemKind>(kind), static_cast<znItemKind>(families))) &&
          ...);
}
// One assertion per listed class, each comparing that class with every index up to and including
// kCount. All of it happens while compiling, and the message names the class whose row in the list
// disagrees with its declaration.
#define QUIRELLE_ITEM_HAS_FAMILIES(kind, cls, family, fallback, mixin, element) \
  static_assert(FamiliesAreBases<static_cast<std::size_t>(znItemKind::kind)>(   \
                    std::make_index_sequence<znItemKinds::kCount + 1>()),       \
                #cls "'s families are not the listed classes it derives from");
QUIRELLE_ITEM_CLASSES(QUIRELLE_ITEM_HAS_FAMILIES)
#undef QUIRELLE_ITEM_HAS_FAMILIES

// And its mixins exactly the mixin classes it derives from.
#define QUIRELLE_ITEM_HAS_MIXINS(kind, cls, family, fallback, mixin, element)                 \
  static_assert(std::is_base_of_v<znAnnotation, cls> ==                                       \
                    znItemKinds::HasMixin(znItemKind::kind, znItemMixin::Annotation),         \
                #cls " and the annotation mixin");                                            \
  static_assert(std::is_base_of_v<znItemSymbolicResult, cls> ==                               \
                    znItemKinds::HasMixin(znItemKind::kind, znItemMixin::SymbolicResult),     \
                #cls " and the result mixin");                                                \
  static_assert(std::is_base_of_v<znMechanicsResult, cls> ==                                  \
                    znItemKinds::HasMixin(znItemKind::kind, znItemMixin::MechanicsResult),    \
                #cls " and the mechanics result mixin");                                      \
  static_assert(std::is_base_of_v<znItemTwoSymbolicResults, cls> ==                           \
                    znItemKinds::HasMixin(znItemKind::kind, znItemMixin::TwoSymbolicResults), \
                #cls " and the two-results mixin");
QUIRELLE_ITEM_CLASSES(QUIRELLE_ITEM_HAS_MIXINS)
#undef QUIRELLE_ITEM_HAS_MIXINS

// A class with a visit of its own is told by it; a class without one names its kind.
template <class T>
concept NamesItsKind = requires {
  T::kItemKind;
};
// The concept also finds a constant inherited from a base, so a class with its own visit must not
// derive from one that declares kItemKind. For the variants the comparison catches the reverse
// slip: a class that merely inherits its parent's constant names the parent's kind and fails.
#define QUIRELLE_ITEM_VISITED(kind, cls, family, fallback, mixin, element) \
  static_assert(!NamesItsKind<cls>, #cls " has a visit of its own");
QUIRELLE_ITEM_VISITS(QUIRELLE_ITEM_VISITED)
#undef QUIRELLE_ITEM_VISITED
#define QUIRELLE_ITEM_NAMED(kind, cls, family, fallback, mixin, element) \
  static_assert(cls::kItemKind == znItemKind::kind, #cls " names another kind");
QUIRELLE_ITEM_VARIANTS(QUIRELLE_ITEM_NAMED)
#undef QUIRELLE_ITEM_NAMED

// Each kind's visit records the kind; an item's Accept calls the visit of its own kind.
class KindVisitor final : public znItemVisitor {
 public:
// The override keyword ties each kind's name to a visit of the same name and class in
// znItemVisitor, so a misspelled or missing visit does not compile. Since these overrides do not
// forward, a line segment's visit would record the segment's own kind and never reach the one for
// lines.
#define QUIRELLE_ITEM_KIND_VISIT(kind, cls, family, fallback, mixin, element) \
  void Visit##kind(cls&, const znItemHandle&) override {                      \
    found = znItemKind::kind;                                                 \
  }
  // A visit left without an override here still falls back along its family, so it records the
  // nearest overridden kind. If the chain ends in VisitItem, nothing is recorded and found keeps
  // its initial value, Item.
  QUIRELLE_ITEM_KINDS(QUIRELLE_ITEM_KIND_VISIT)
#undef QUIRELLE_ITEM_KIND_VISIT
  znItemKind found = znItemKind::Item;
};

// The item as the mixin through its kind's class; null for a kind whose class lacks it.
template <class Mixin>
Mixin* CastToMixin(znItem& item) {
  // The kind decides which concrete class the item is cast to, so the unchecked static_cast below
  // is right only while GetItemKind tells the item's real class or one of its bases.
  switch (item.GetItemKind()) {
// The cast goes down to the concrete class first and then converts to the mixin, which lets the
// compiler adjust the address to the mixin's part of the object. The condition must be if
// constexpr: for a class without the mixin the return would not convert to Mixin*, and as a
// discarded branch it is not instantiated.
#define QUIRELLE_ITEM_MIXIN_CASE(kind, cls, family, fallback, mixin, element) \
  case znItemKind::kind:                                                      \
    if constexpr (std::is_base_of_v<Mixin, cls>)                              \
      return &static_cast<cls&>(item);                                        \
    else                                                                      \
      break;
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a kind missing from the list. The root kind is handled separately and yields no mixin.
    QUIRELLE_ITEM_CLASSES(QUIRELLE_ITEM_MIXIN_CASE)
#undef QUIRELLE_ITEM_MIXIN_CASE
    case znItemKind::Item: break;
  }
  // Reached through the break of a kind whose class lacks the mixin, so callers must test the
  // result before using it.
  return nullptr;
}

}  // namespace znItemKinds_cpp

// The kind is worked out on each call by double dispatch: Accept picks the visit, and the visit
// writes the kind into a visitor local to this call. No kind is cached in the item here, and
// CastToMixin pays for this dispatch each time it is asked.
znItemKind znItem::GetItemKind() const {
  // The recording visits ignore their handle, so an empty one is enough. A visit added to
  // KindVisitor must not lock it, because it would find no item there.
  znItemKinds_cpp::KindVisitor visitor;
  // Accept hands the item to the visit of its kind, which reads nothing of it.
  const_cast<znItem*>(this)->Accept(visitor, znItemHandle());
  return visitor.found;
}

// The type_identity parameter is only a tag: it carries no data and selects the overload for the
// wanted mixin, since overloads cannot differ by return type alone. The result points into the
// item passed in and owns nothing, so it must not outlive the item.
#define QUIRELLE_ITEM_MIXIN_CAST(mixin, cls, parent)                 \
  cls* znItemKinds::MixinOf(znItem& item, std::type_identity<cls>) { \
    return znItemKinds_cpp::CastToMixin<cls>(item);                  \
  }
// Each overload instantiates CastToMixin for its mixin, so the whole switch is compiled once per
// mixin, here where the item classes are complete.
QUIRELLE_ITEM_MIXINS(QUIRELLE_ITEM_MIXIN_CAST)
#undef QUIRELLE_ITEM_MIXIN_CAST
