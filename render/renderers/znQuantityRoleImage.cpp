// The roles of the quantities written once: what tells one quantity's constraint, measure and
// annotation from another's, the roles' shared code, and the roles of each quantity built here.
#include "render/renderers/znQuantityRoleImage.h"

#include "document/items/znAngleConstraint.h"
#include "document/items/znAnnotation.h"
#include "document/items/znAttachedItem.h"
#include "document/items/znCircleRadiusConstraint.h"
#include "document/items/znCoordinateConstraint.h"
#include "document/items/znDirectionConstraint.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znEquationConstraint.h"
#include "document/items/znFunction.h"
#include "document/items/znFunctionEquationConstraint.h"
#include "document/items/znItemCast.h"
#include "document/items/znVectorCoefficientConstraint.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ConstraintContentsValidator.h"
#include "render/renderers/IsLineEQValidator.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znAngleImage.h"
#include "render/renderers/znAngleTarget.h"
#include "render/renderers/znArcDistanceAnnotationImage.h"
#include "render/renderers/znCircleRadiusImage.h"
#include "render/renderers/znCircleRadiusTarget.h"
#include "render/renderers/znCoordinateImage.h"
#include "render/renderers/znCoordinateTarget.h"
#include "render/renderers/znDirectionImage.h"
#include "render/renderers/znDirectionTarget.h"
#include "render/renderers/znDistanceImage.h"
#include "render/renderers/znDistanceTarget.h"
#include "render/renderers/znEquationImage.h"
#include "render/renderers/znFunctionEquationConstraintImage.h"
#include "render/renderers/znOutputNameTarget.h"
#include "render/renderers/znValidatorList.h"
#include "render/renderers/znVectorCoefficientMeasureImage.h"
#include "render/renderers/znVectorCoefficientTarget.h"
#include "render/validators/ValidatorManager.h"

// The roles name only what sets a quantity apart; gcc warns of every member left to its default.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace znQuantityRoleImage_cpp {

// How a role draws: with the base renderer's own drawing, in the item's own category, or (for
// an annotation) as the bare formula with the icon beside it. Other values are a category.
constexpr int kBaseDraw = -1;
constexpr int kOwnCategory = -2;
constexpr int kFormulaWithIcon = -3;

enum class Value { scalar, angle, pair };

// A typed value's checks, then, when they pass and there are any, each of a pair's components'.
struct Checks {
  znValidatorList whole = {};
  znValidatorList components = {};
};

struct Roles {
  Value value = Value::scalar;  // what the value editors edit
  bool keepsIndex = true;       // whether the targets carry the index of the part hit, else -1
  bool centred = true;          // whether labels are centred on their anchor or hang from it
  int constraintDraw = kBaseDraw, annotationDraw = kBaseDraw;
  // The part of a measure that edits the output's name (any part: -1); the others get the base
  // renderer's target. Whether that editor needs the item still there.
  int namePart = -1;
  bool nameNeedsItem = false;
  bool annotationText = true;  // whether an annotation's editor opens on the formula's text
  Checks constraintChecks, annotationChecks;
};

// The document's constraint class and the targets of the constraint's and annotation's values.
template <class Constraint_, class ConstraintTarget_, class AnnotationTarget_>
struct Types {
  using Constraint = Constraint_;
  using ConstraintTarget = ConstraintTarget_;
  using AnnotationTarget = AnnotationTarget_;
};

constexpr znValidatorId kAngleChecks[] = {znValidatorId::scalar, znValidatorId::number,
                                          znValidatorId::scale, znValidatorId::constraintContents,
                                          znValidatorId::notEquality};
constexpr znValidatorId kPairChecks[] = {znValidatorId::coordinate};
constexpr znValidatorId kVectorChecks[] = {znValidatorId::vector};
// A constraint's component: a finite number of a sensible size or an expression of the user's
// variables, never an equation or a measurement's name.
constexpr znValidatorId kConstraintComponentChecks[] = {znValidatorId::scale, znValidatorId::number,
                                                        znValidatorId::constraintContents,
                                                        znValidatorId::notEquality};
// The same for a vector coefficient, whose number check comes first.
constexpr znValidatorId kCoefficientComponentChecks[] = {
    znValidatorId::number, znValidatorId::scale, znValidatorId::constraintContents,
    znValidatorId::notEquality};
// An annotation's component: a number of a sensible size; measurement names are welcome.
constexpr znValidatorId kAnnotationComponentChecks[] = {znValidatorId::scale,
                                                        znValidatorId::number};

// The roles of a pair shown by its point or vector: edited as a pair by the whole item, the
// constraint in its own category, the annotation as the bare formula with the icon.
constexpr Roles PairRoles(Checks constraintChecks, Checks annotationChecks, bool centred) {
  return Roles{.value = Value::pair,
               .keepsIndex = false,
               .centred = centred,
               .constraintDraw = kOwnCategory,
               .annotationDraw = kFormulaWithIcon,
               .constraintChecks = constraintChecks,
               .annotationChecks = annotationChecks};
}

inline int Check(const Checks& checks, znDoc* document, const SymExpression& value, bool report) {
  const int answer = RunValidators(checks.whole, document, value, report);
  if (answer != 0 || checks.components.empty()) return answer;
  return RunValidatorsOnComponents(checks.components, document, value, report);
}

inline void MarkValue(znEditRequest& request, Value value) {
  request.isAngle = value == Value::angle;
  request.isVector = value == Value::pair;
}

// The annotation's formula; false when the item is gone, no annotation or without a formula.
inline bool FormulaOf(const znItem* item, MUIObjectPtr& layout) {
  const auto* annotation = dynamic_cast<const znAnnotation*>(item);
  if (!annotation) return false;
  layout = annotation->GetExpression();
  return layout.Get() && !layout->IsEmpty();
}

inline s_point PositionOf(const znItem& item) {
  return dynamic_cast<const znAttachedItem&>(item).GetPosition(false);
}

// The base renderer's drawing of the item in the category: the distances' and radii' heads,
// the angles' mark, the coordinates' label (the category has no effect there), the vector
// coefficients' label.
template <class Image>
void DrawInCategory(Image& image, tqDC* dc, const znViewGeometry* geometry,
                    const znItemHandle& item, int category) {
  if constexpr (requires { image.DrawWithCategory(dc, geometry, item, category); })
    image.DrawWithCategory(dc, geometry, item, category);
  else if constexpr (requires { image.DrawResultLabel(dc, geometry, item, category); })
    image.DrawResultLabel(dc, geometry, item, category);
  else
    image.DrawResultLabel(dc, geometry, item);
}

// A role's drawing in a category, the own one of the locked item or a fixed one.
template <class Image>
void DrawInRole(Image& image, int how, const std::shared_ptr<znItem>& locked, tqDC* dc,
                const znViewGeometry* geometry, const znItemHandle& item) {
  if (!dc || !geometry) return;
  if (how == kOwnCategory && !locked) return;
  DrawInCategory(image, dc, geometry, item,
                 how == kOwnCategory ? locked->GetDisplayCategory() : how);
}

}  // namespace znQuantityRoleImage_cpp

namespace zqr = znQuantityRoleImage_cpp;

template <>
struct znQuantityTraits<znDistanceImage>
    : zqr::Types<znDistanceConstraint, znDistanceConstraintTarget, znDistanceAnnotationTarget> {
  static constexpr zqr::Roles kRoles{.constraintDraw = zqr::kOwnCategory,
                                     .annotationDraw = zqr::kOwnCategory,
                                     .annotationText = false,
                                     .constraintChecks = {kLengthValidators}};
};

template <>
struct znQuantityTraits<znArcDistanceImage>
    : zqr::Types<void, void, znArcDistanceAnnotationTarget> {
  // The annotations' category, whatever the item's own.
  static constexpr zqr::Roles kRoles{.annotationDraw = 25};
};

template <>
struct znQuantityTraits<znCircleRadiusImage>
    : zqr::Types<znCircleRadiusConstraint, znCircleRadiusConstraintTarget,
                 znCircleRadiusAnnotationTarget> {
  static constexpr zqr::Roles kRoles{.keepsIndex = false,
                                     .constraintDraw = zqr::kOwnCategory,
                                     .annotationDraw = zqr::kOwnCategory,
                                     .constraintChecks = {kLengthValidators}};
};

template <>
struct znQuantityTraits<znAngleImage>
    : zqr::Types<znAngleConstraint, znAngleConstraintTarget, znAngleAnnotationTarget> {
  static constexpr zqr::Roles kRoles{.value = zqr::Value::angle,
                                     .constraintDraw = zqr::kOwnCategory,
                                     .annotationDraw = zqr::kOwnCategory,
                                     .namePart = 2,
                                     .constraintChecks = {zqr::kAngleChecks}};
};

template <>
struct znQuantityTraits<znDirectionImage>
    : zqr::Types<znDirectionConstraint, znDirectionConstraintTarget, znDirectionAnnotationTarget> {
  static constexpr zqr::Roles kRoles{
      .value = zqr::Value::angle, .namePart = 2, .constraintChecks = {kTransformValueValidators}};
};

template <>
struct znQuantityTraits<znCoordinateImage>
    : zqr::Types<znCoordinateConstraint, znCoordinateConstraintTarget,
                 znCoordinateAnnotationTarget> {
  static constexpr zqr::Roles kRoles =
      zqr::PairRoles({zqr::kPairChecks, zqr::kConstraintComponentChecks},
                     {zqr::kPairChecks, zqr::kAnnotationComponentChecks}, true);
};

template <>
struct znQuantityTraits<znVectorCoefficientMeasureImage>
    : zqr::Types<znVectorCoefficientConstraint, znVectorCoefficientConstraintTarget,
                 znVectorCoefficientAnnotationTarget> {
  // Hanging beside the vector.
  static constexpr zqr::Roles kRoles =
      zqr::PairRoles({zqr::kVectorChecks, zqr::kCoefficientComponentChecks}, {}, false);
};

template <>
struct znQuantityTraits<znEquationImage>
    : zqr::Types<znEquationConstraint, znItemTargetWithRequest, void> {
  static constexpr zqr::Roles kRoles{.keepsIndex = false, .nameNeedsItem = true};

  static wxString ValueText(const znEquationConstraint& constraint) {
    return constraint.GetEquationText();
  }
  // An equation of the curve's kind that names no measurement or expression.
  static int CheckConstraint(znDoc* document, const znItemHandle& item, const SymExpression& value,
                             bool report) {
    ValidatorManager validators(value);
    IsLineEQValidator equation(document, item);
    ConstraintContentsValidator contents(document);
    validators.Add(&equation);
    validators.Add(&contents);
    return validators.Validate(report);
  }
};

template <>
struct znQuantityTraits<znFunctionEquationImage>
    : zqr::Types<znFunctionEquationConstraint, znFunctionEquationConstraintTarget, void> {
  static constexpr zqr::Roles kRoles{.keepsIndex = false, .centred = false};

  // A parametric curve's equation is the pair of its coordinates.
  static void MarkRequest(const znFunctionEquationConstraint& constraint, znEditRequest& request) {
    request.isVector = constraint.GetFunctionKind() == znFunction::kParametric;
  }
  // A parametric curve takes a vector; the graphs take what the user types.
  static int CheckConstraint(znDoc* document, const znItemHandle& item, const SymExpression& value,
                             bool report) {
    if (!Is<znParametricFunctionEquationConstraint>(item.lock().get())) return 0;
    return RunValidators(zqr::kVectorChecks, document, value, report);
  }
};

#pragma GCC diagnostic pop

namespace znQuantityRoleImage_cpp {

template <class Traits>
wxString ValueTextOf(const typename Traits::Constraint& constraint) {
  if constexpr (requires { Traits::ValueText(constraint); })
    return Traits::ValueText(constraint);
  else
    return constraint.GetValueText();
}

}  // namespace znQuantityRoleImage_cpp

template <class Image, znRendererKind kKind>
void znQuantityRoleImage<Image, kKind>::Draw(tqDC* dc, const znViewGeometry* geometry,
                                             const znItemHandle& item) {
  constexpr zqr::Roles roles = znQuantityTraits<Image>::kRoles;
  constexpr int how = kRole == znRole::constraint   ? roles.constraintDraw
                      : kRole == znRole::annotation ? roles.annotationDraw
                                                    : zqr::kBaseDraw;
  if constexpr (how == zqr::kBaseDraw) {
    Image::Draw(dc, geometry, item);
  } else if constexpr (how == zqr::kFormulaWithIcon) {
    // Nothing at all, not even the icon, without a formula.
    if (!dc || !dc->GetDC() || !geometry) return;
    const std::shared_ptr<znItem> annotation = this->LockItem(item);
    MUIObjectPtr layout;
    if (!zqr::FormulaOf(annotation.get(), layout)) return;
    const wxPoint at = geometry->ModelToDevice(zqr::PositionOf(*annotation));
    dc->SetTargetKey(1);
    tqMathStyle style = MakeItemMathStyle(*annotation, geometry);
    wxRect rect;
    this->MeasureFormulaLabel(rect, dc, layout, at, style, GetLabelFlags());
    this->DrawIconBeside(dc, annotation.get(), rect);
    this->DrawFormulaLabel(rect, dc, layout, at, style, GetLabelFlags());
  } else {
    zqr::DrawInRole(*this, how, this->LockItem(item), dc, geometry, item);
  }
}

template <class Image, znRendererKind kKind>
void znQuantityRoleImage<Image, kKind>::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                                     const znItemHandle& item, const wxRect& bounds,
                                                     int index) {
  using Traits = znQuantityTraits<Image>;
  constexpr zqr::Roles roles = Traits::kRoles;
  const int part = roles.keepsIndex ? index : -1;
  if constexpr (kRole == znRole::measure) {
    if (roles.namePart != -1 && index != roles.namePart) {
      Image::CreateTarget(target, item, bounds, index);
      return;
    }
    target.reset();
    if (roles.nameNeedsItem && !this->LockItem(item)) return;
    target = znOutputNameTarget::Make(item, bounds, part);
  } else {
    constexpr bool constraint = kRole == znRole::constraint;
    using Edited = std::conditional_t<constraint, typename Traits::Constraint, znAnnotation>;
    using Request = std::conditional_t<constraint, znEditRequestSymbolic, znEditRequestAnnotation>;
    using Target = std::conditional_t<constraint, typename Traits::ConstraintTarget,
                                      typename Traits::AnnotationTarget>;
    target.reset();
    const auto edited = this->template LockAs<Edited>(item);
    if (!edited) return;
    auto request = std::make_shared<Request>();
    request->SetItem(item);
    request->rect = bounds;
    if constexpr (constraint)
      request->SetText(zqr::ValueTextOf<Traits>(*edited));
    else if (roles.annotationText)
      request->SetText(edited->GetFormulaText());
    if constexpr (requires { Traits::MarkRequest(*edited, *request); })
      Traits::MarkRequest(*edited, *request);
    else
      zqr::MarkValue(*request, roles.value);
    target = std::make_shared<Target>(item, part, std::move(request));
  }
}

template <class Image, znRendererKind kKind>
int znQuantityRoleImage<Image, kKind>::ValidateEdit(znDoc* document, const znItemHandle& item,
                                                    const SymExpression* value, bool report) {
  using Traits = znQuantityTraits<Image>;
  constexpr zqr::Roles roles = Traits::kRoles;
  constexpr zqr::Checks checks = kRole == znRole::constraint   ? roles.constraintChecks
                                 : kRole == znRole::annotation ? roles.annotationChecks
                                                               : zqr::Checks{};
  constexpr bool own = requires {
    Traits::CheckConstraint(document, item, *value, report);
  };
  if constexpr (kRole == znRole::constraint && own) {
    if (!value) return 1;
    return Traits::CheckConstraint(document, item, *value, report);
  } else {
    if (checks.whole.empty()) return Image::ValidateEdit(document, item, value, report);
    if (!value) return 1;
    return zqr::Check(checks, document, *value, report);
  }
}

template <class Image, znRendererKind kKind>
int znQuantityRoleImage<Image, kKind>::GetLabelFlags() const {
  const int name = kRole == znRole::measure ? kLabelHasName : 0;
  return name | (znQuantityTraits<Image>::kRoles.centred ? kLabelCentred : 0);
}

template <class Image, znRendererKind kKind>
wxRect znQuantityRoleImage<Image, kKind>::DrawFormulaAt(tqDC* dc, const znViewGeometry* geometry,
                                                        const znItem& annotation, const s_point& at,
                                                        tqMathStyle& style, int key) {
  wxRect rect(0, 0, 0, 0);
  if (!dc || !dc->GetDC() || !geometry) return rect;
  MUIObjectPtr layout;
  if (!zqr::FormulaOf(&annotation, layout)) return rect;
  dc->SetTargetKey(key);
  this->DrawFormulaLabelAtPoint(rect, dc, layout, geometry->ModelToDeviceReal(at), style,
                                GetLabelFlags());
  return rect;
}

template <class Image, znRendererKind kKind>
wxRect znQuantityRoleImage<Image, kKind>::DrawFormulaAtItem(tqDC* dc,
                                                            const znViewGeometry* geometry,
                                                            const znItemHandle& item,
                                                            tqMathStyle& style, int key) {
  const std::shared_ptr<znItem> annotation = this->LockItem(item);
  if (!annotation) return wxRect(0, 0, 0, 0);
  return DrawFormulaAt(dc, geometry, *annotation, zqr::PositionOf(*annotation), style, key);
}

template <class Image, znRendererKind kKind>
bool znQuantityRoleImage<Image, kKind>::FormulaSize(tqDC* dc, const znViewGeometry* geometry,
                                                    const znItem* annotation, tqMathStyle& style,
                                                    wxSize& size) {
  if (!dc || !dc->GetDC() || !geometry) return false;
  MUIObjectPtr layout;
  if (!zqr::FormulaOf(annotation, layout)) return false;
  this->FormulaLabelSize(size, dc, layout, style);
  return true;
}

// Every role of every quantity, as the renderer rows name them.
#define QUIRELLE_ROLE(image, kind) template class znQuantityRoleImage<image, znRendererKind::kind>;
#define QUIRELLE_EACH_ROLE(quantity)                       \
  QUIRELLE_ROLE(zn##quantity##Image, quantity##Constraint) \
  QUIRELLE_ROLE(zn##quantity##Image, quantity##Measure)    \
  QUIRELLE_ROLE(zn##quantity##Image, quantity##Annotation)
QUIRELLE_EACH_ROLE(Distance)
QUIRELLE_EACH_ROLE(CircleRadius)
QUIRELLE_EACH_ROLE(Angle)
QUIRELLE_EACH_ROLE(Direction)
QUIRELLE_EACH_ROLE(Coordinate)
QUIRELLE_ROLE(znArcDistanceImage, ArcDistanceMeasure)
QUIRELLE_ROLE(znArcDistanceImage, ArcDistanceAnnotation)
QUIRELLE_ROLE(znVectorCoefficientMeasureImage, VectorCoefficientConstraint)
QUIRELLE_ROLE(znVectorCoefficientMeasureImage, VectorCoefficientAnnotation)
QUIRELLE_ROLE(znEquationImage, EquationConstraint)
QUIRELLE_ROLE(znEquationImage, EquationMeasure)
QUIRELLE_ROLE(znFunctionEquationImage, FunctionEquationConstraint)
#undef QUIRELLE_EACH_ROLE
#undef QUIRELLE_ROLE
