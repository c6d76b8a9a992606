// The item kinds list checked against the classes themselves, each kind's Accept, the kind an
// item's visit tells and the casts from an item to its mixins.
#include "document/items/znItemKinds.h"

#include <type_traits>
#include <utility>

#include "document/items/znAngle.h"
#include "document/items/znAngleAnnotation.h"
#include "document/items/znAngleBisectorConstraint.h"
#include "document/items/znAngleConstraint.h"
#include "document/items/znAngleMeasure.h"
#include "document/items/znAnnotation.h"
#include "document/items/znAppliedForce.h"
#include "document/items/znAppliedTorque.h"
#include "document/items/znArc.h"
#include "document/items/znArcDistance.h"
#include "document/items/znArcDistanceAnnotation.h"
#include "document/items/znArcDistanceMeasure.h"
#include "document/items/znAreaMeasure.h"
#include "document/items/znAreaPerimeterMeasure.h"
#include "document/items/znAttachedItem.h"
#include "document/items/znCartesianFunction.h"
#include "document/items/znCircle.h"
#include "document/items/znCircleRadius.h"
#include "document/items/znCircleRadiusAnnotation.h"
#include "document/items/znCircleRadiusConstraint.h"
#include "document/items/znCircleRadiusMeasure.h"
#include "document/items/znCongruenceAnnotation.h"
#include "document/items/znCongruenceConstraint.h"
#include "document/items/znConic.h"
#include "document/items/znCoordinate.h"
#include "document/items/znCoordinateAnnotation.h"
#include "document/items/znCoordinateConstraint.h"
#include "document/items/znCoordinateMeasure.h"
#include "document/items/znCurveApproximation.h"
#include "document/items/znDifferentialEquation.h"
#include "document/items/znDirection.h"
#include "document/items/znDirectionAnnotation.h"
#include "document/items/znDirectionConstraint.h"
#include "document/items/znDirectionMeasure.h"
#include "document/items/znDistance.h"
#include "document/items/znDistanceAnnotation.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znEnvelope.h"
#include "document/items/znEquation.h"
#include "document/items/znEquationConstraint.h"
#include "document/items/znEquationMeasure.h"
#include "document/items/znExpression.h"
#include "document/items/znExpressionAnnotation.h"
#include "document/items/znFunctionEquationConstraint.h"
#include "document/items/znFunctionEquationMeasure.h"
#include "document/items/znIncidence.h"
#include "document/items/znItem.h"
#include "document/items/znItemCast.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znItemTwoSymbolicResults.h"
#include "document/items/znItemVisitor.h"
#include "document/items/znLabel.h"
#include "document/items/znLine.h"
#include "document/items/znLineCacheItem.h"
#include "document/items/znLocus.h"
#include "document/items/znMass.h"
#include "document/items/znMath2D.h"
#include "document/items/znMechanicsInput.h"
#include "document/items/znMechanicsMeasure.h"
#include "document/items/znMechanicsResult.h"
#include "document/items/znMidpointConstraint.h"
#include "document/items/znMoment.h"
#include "document/items/znMultiConstraintBase.h"
#include "document/items/znNgon.h"
#include "document/items/znParallelAnnotation.h"
#include "document/items/znParallelConstraint.h"
#include "document/items/znParametricCurve.h"
#include "document/items/znPerimeterMeasure.h"
#include "document/items/znPerpendicular.h"
#include "document/items/znPerpendicularAnnotation.h"
#include "document/items/znPerpendicularBisectorConstraint.h"
#include "document/items/znPerpendicularConstraint.h"
#include "document/items/znPicture.h"
#include "document/items/znPinReactionMeasure.h"
#include "document/items/znPlotBox.h"
#include "document/items/znPoint.h"
#include "document/items/znPointProportional.h"
#include "document/items/znPointTrace.h"
#include "document/items/znPolarFunction.h"
#include "document/items/znPolyLineCollection.h"
#include "document/items/znPolygon.h"
#include "document/items/znQuantityItem.h"
#include "document/items/znReactionForceMeasure.h"
#include "document/items/znResizeableBox.h"
#include "document/items/znResultantAcceleration.h"
#include "document/items/znSpringDamperActuator.h"
#include "document/items/znSystemVariableCircleRadius.h"
#include "document/items/znSystemVariableCoordinate.h"
#include "document/items/znSystemVariableDirection.h"
#include "document/items/znSystemVariableDistance.h"
#include "document/items/znSystemVariableLine.h"
#include "document/items/znSystemVariablePointProportional.h"
#include "document/items/znTableBox.h"
#include "document/items/znTangency.h"
#include "document/items/znTempIncidence.h"
#include "document/items/znText.h"
#include "document/items/znTicAnnotation.h"
#include "document/items/znTransform.h"
#include "document/items/znVectorCoefficient.h"
#include "document/items/znVectorCoefficientAnnotation.h"
#include "document/items/znVectorCoefficientConstraint.h"
#include "document/items/znVectorCoefficientMeasure.h"
#include "document/items/znVelocityAcceleration.h"
#include "document/items/znVelocityAccelerationMeasure.h"

namespace znItemKindClasses_cpp {

// The class of a kind.
template <znItemKind kind>
struct ClassOf;
// The reverse of znItemKindOf: from the code back to the class. The primary template has no body,
// so a code without a specialization fails to compile.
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

// Takes a plain index so that an index sequence can run over the codes. Valid from 0 to kCount,
// where kCount is the code of Item and gives znItem.
template <std::size_t index>
using ClassAt = typename ClassOf<static_cast<znItemKind>(index)>::type;

// A kind's families are exactly the listed classes its class derives from, so that IsOf answers
// as the class hierarchy does and a cast that IsOf allows is right.
template <std::size_t kind, std::size_t... families>
constexpr bool FamiliesAreBases(std::index_sequence<families...>) {
  // Compares the two answers for one kind against each listed class, and a single mismatch makes
  // the fold false. For Dilation, znTransform is a base and IsOf climbs Dilation,
  // CentralTransform, Transform, so both say true; for ParentTransform both say false. A kind
  // against itself is true on both sides, since is_base_of holds for a class and itself.
  return ((std::is_base_of_v<ClassAt<families>, ClassAt<kind>> ==
           znItemKinds::IsOf(static_cast<znItemKind>(kind), static_cast<znItemKind>(families))) &&
          ...);
}
// The sequence runs to kCount + 1 so that Item is tested as a family too. is_base_of needs the
// derived class complete, which is why the header of each listed class is included above; a new
// row needs its header here as well.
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
// An inherited kItemKind counts too. If a family named its kind, this would fail for the family
// and for its members, whose kind must come from their Accept.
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
// The parameters stay unnamed because the visit must not touch the item or the handle: GetItemKind
// passes an empty handle and a const item whose const was cast away.
#define QUIRELLE_ITEM_KIND_VISIT(kind, cls, family, fallback, mixin, element) \
  void Visit##kind(cls&, const znItemHandle&) override {                      \
    found = znItemKind::kind;                                                 \
  }
  // Only the kinds are overridden, not the families, since the Accept of a kind calls that kind's
  // visit directly. If Accept calls none of these visits, found keeps Item.
  QUIRELLE_ITEM_KINDS(QUIRELLE_ITEM_KIND_VISIT)
#undef QUIRELLE_ITEM_KIND_VISIT
  znItemKind found = znItemKind::Item;
};

// The item as the mixin through its kind's class; null for a kind whose class lacks it.
template <class Mixin>
Mixin* CastToMixin(znItem& item) {
  // A mixin is not related to znItem, so a static_cast straight from one to the other does not
  // compile. The way leads down to the exact class first, which the kind proves, and from there up
  // to the mixin, where the compiler adjusts the pointer.
  switch (item.GetItemKind()) {
// The if constexpr drops the conversion for classes without the mixin, where it would be an error.
// An inherited mixin is found as well: AreaMeasure reaches znItemSymbolicResult through
// znAreaPerimeterMeasure.
#define QUIRELLE_ITEM_MIXIN_CASE(kind, cls, family, fallback, mixin, element) \
  case znItemKind::kind:                                                      \
    if constexpr (std::is_base_of_v<Mixin, cls>)                              \
      return &static_cast<cls&>(item);                                        \
    else                                                                      \
      break;
    QUIRELLE_ITEM_CLASSES(QUIRELLE_ITEM_MIXIN_CASE)
#undef QUIRELLE_ITEM_MIXIN_CASE
    case znItemKind::Item: break;
  }
  // As dereferences the result of MixinOf unchecked, so it relies on Is having answered true
  // first. Items of kind Item take its dynamic_cast branch and do not come here.
  return nullptr;
}

}  // namespace znItemKindClasses_cpp

// Each kind's Accept hands the item to its kind's own visit.
#define QUIRELLE_ITEM_ACCEPT(kind, cls, family, fallback, mixin, element) \
  void cls::Accept(znItemVisitor& visitor, const znItemHandle& self) {    \
    visitor.Visit##kind(*this, self);                                     \
  }
// Defines Accept for the kinds alone, so a class in that list must declare Accept and must not
// define it elsewhere. Variants get no definition here: znTempIncidence, for one, is met as an
// Incidence unless its own GetItemKind is asked.
QUIRELLE_ITEM_KINDS(QUIRELLE_ITEM_ACCEPT)
#undef QUIRELLE_ITEM_ACCEPT

znItemKind znItem::GetItemKind() const {
  // The answer for classes that do not override this. A class that inherits Accept from a listed
  // kind without naming its own is reported as that kind.
  znItemKindClasses_cpp::KindVisitor visitor;
  // Accept hands the item to the visit of its kind, which reads nothing of it.
  const_cast<znItem*>(this)->Accept(visitor, znItemHandle());
  return visitor.found;
}

// Defines the overloads declared in znItemCast.h, one for each mixin; the type_identity argument
// only selects the overload, since return types cannot. Keeping the bodies here lets As work for
// callers that have not included the item classes.
#define QUIRELLE_ITEM_MIXIN_CAST(mixin, cls, parent)                 \
  cls* znItemKinds::MixinOf(znItem& item, std::type_identity<cls>) { \
    return znItemKindClasses_cpp::CastToMixin<cls>(item);            \
  }
QUIRELLE_ITEM_MIXINS(QUIRELLE_ITEM_MIXIN_CAST)
#undef QUIRELLE_ITEM_MIXIN_CAST
