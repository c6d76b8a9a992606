// The roles of the quantities written once: what tells one quantity's constraint, measure and
// annotation from another's, the roles' shared code, and the roles of each quantity built here.
#include "render/renderers/znQuantityRoleImage.h"

#include "document/znAngleConstraint.h"
#include "document/znAnnotation.h"
#include "document/znAttachedItem.h"
#include "document/znCircleRadiusConstraint.h"
#include "document/znCoordinateConstraint.h"
#include "document/znDirectionConstraint.h"
#include "document/znDistanceConstraint.h"
#include "document/znEquationConstraint.h"
#include "document/znVectorCoefficientConstraint.h"
#include "render/drawing/tqDC.h"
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
#include "render/renderers/znOutputNameTarget.h"
#include "render/renderers/znValidatorList.h"
#include "render/renderers/znVectorCoefficientMeasureImage.h"
#include "render/renderers/znVectorCoefficientTarget.h"
#include "view/geometry/znViewGeometry.h"
#include "view/validators/ValidatorManager.h"

namespace znQuantityRoleImage_cpp {

// How a role draws: with the base renderer's own drawing, in the item's own category, or (for
// an annotation) as the bare formula with the icon beside it. Other values are a category.
constexpr int kBaseDraw = -1;
constexpr int kOwnCategory = -2;
constexpr int kFormulaWithIcon = -3;

enum class Value { scalar, angle, pair };

struct Roles {
  znRendererKind constraint = znRendererKind::none;
  znRendererKind measure = znRendererKind::none;
  znRendererKind annotation = znRendererKind::none;
  // What the value editors edit.
  Value value = Value::scalar;
  // Whether the targets carry the index of the part hit; else -1.
  bool keepsIndex = true;
  // Whether the labels are centred on their anchor; else they hang from it.
  bool centred = true;
  int constraintDraw = kBaseDraw;
  int annotationDraw = kBaseDraw;
  // The part of a measure that edits the output's name (any part: -1); the others get the base
  // renderer's target.
  int namePart = -1;
  // Whether a measure's name editor needs the item still there.
  bool nameNeedsItem = false;
  // Whether an annotation's editor opens on the formula's text.
  bool annotationText = true;
  // The checks of a typed value, then of each of a pair's components.
  znValidatorList constraintChecks;
  znValidatorList constraintComponentChecks;
  znValidatorList annotationChecks;
  znValidatorList annotationComponentChecks;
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

// The whole value's checks, then, when they pass and there are any, the components'.
inline int Check(znValidatorList whole, znValidatorList components, znDoc* document,
                 const SymExpression& value, bool report) {
  const int answer = RunValidators(whole, document, value, report);
  if (answer != 0 || components.empty()) return answer;
  return RunValidatorsOnComponents(components, document, value, report);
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
// the coordinates' label (the category has no effect there), the vector coefficients' label.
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
  static constexpr zqr::Roles kRoles{.constraint = znRendererKind::DistanceConstraint,
                                     .measure = znRendererKind::DistanceMeasure,
                                     .annotation = znRendererKind::DistanceAnnotation,
                                     .constraintDraw = zqr::kOwnCategory,
                                     .annotationDraw = zqr::kOwnCategory,
                                     .annotationText = false,
                                     .constraintChecks = kLengthValidators};
};

template <>
struct znQuantityTraits<znArcDistanceImage>
    : zqr::Types<void, void, znArcDistanceAnnotationTarget> {
  static constexpr int kAnnotationCategory = 25;
  static constexpr zqr::Roles kRoles{.measure = znRendererKind::ArcDistanceMeasure,
                                     .annotation = znRendererKind::ArcDistanceAnnotation,
                                     .annotationDraw = kAnnotationCategory};
};

template <>
struct znQuantityTraits<znCircleRadiusImage>
    : zqr::Types<znCircleRadiusConstraint, znCircleRadiusConstraintTarget,
                 znCircleRadiusAnnotationTarget> {
  static constexpr zqr::Roles kRoles{.constraint = znRendererKind::CircleRadiusConstraint,
                                     .measure = znRendererKind::CircleRadiusMeasure,
                                     .annotation = znRendererKind::CircleRadiusAnnotation,
                                     .keepsIndex = false,
                                     .constraintDraw = zqr::kOwnCategory,
                                     .annotationDraw = zqr::kOwnCategory,
                                     .constraintChecks = kLengthValidators};
};

template <>
struct znQuantityTraits<znAngleImage>
    : zqr::Types<znAngleConstraint, znAngleConstraintTarget, znAngleAnnotationTarget> {
  static constexpr zqr::Roles kRoles{.constraint = znRendererKind::AngleConstraint,
                                     .measure = znRendererKind::AngleMeasure,
                                     .annotation = znRendererKind::AngleAnnotation,
                                     .value = zqr::Value::angle,
                                     .namePart = 2,
                                     .constraintChecks = zqr::kAngleChecks};
};

template <>
struct znQuantityTraits<znDirectionImage>
    : zqr::Types<znDirectionConstraint, znDirectionConstraintTarget, znDirectionAnnotationTarget> {
  static constexpr zqr::Roles kRoles{.constraint = znRendererKind::DirectionConstraint,
                                     .measure = znRendererKind::DirectionMeasure,
                                     .annotation = znRendererKind::DirectionAnnotation,
                                     .value = zqr::Value::angle,
                                     .namePart = 2,
                                     .constraintChecks = kTransformValueValidators};
};

template <>
struct znQuantityTraits<znCoordinateImage>
    : zqr::Types<znCoordinateConstraint, znCoordinateConstraintTarget,
                 znCoordinateAnnotationTarget> {
  static constexpr zqr::Roles kRoles{.constraint = znRendererKind::CoordinateConstraint,
                                     .measure = znRendererKind::CoordinateMeasure,
                                     .annotation = znRendererKind::CoordinateAnnotation,
                                     .value = zqr::Value::pair,
                                     .keepsIndex = false,
                                     .constraintDraw = zqr::kOwnCategory,
                                     .annotationDraw = zqr::kFormulaWithIcon,
                                     .constraintChecks = zqr::kPairChecks,
                                     .constraintComponentChecks = zqr::kConstraintComponentChecks,
                                     .annotationChecks = zqr::kPairChecks,
                                     .annotationComponentChecks = zqr::kAnnotationComponentChecks};
};

template <>
struct znQuantityTraits<znVectorCoefficientMeasureImage>
    : zqr::Types<znVectorCoefficientConstraint, znVectorCoefficientConstraintTarget,
                 znVectorCoefficientAnnotationTarget> {
  static constexpr zqr::Roles kRoles{.constraint = znRendererKind::VectorCoefficientConstraint,
                                     .annotation = znRendererKind::VectorCoefficientAnnotation,
                                     .value = zqr::Value::pair,
                                     .keepsIndex = false,
                                     .centred = false,
                                     .constraintDraw = zqr::kOwnCategory,
                                     .annotationDraw = zqr::kFormulaWithIcon,
                                     .constraintChecks = zqr::kVectorChecks,
                                     .constraintComponentChecks = zqr::kCoefficientComponentChecks};
};

template <>
struct znQuantityTraits<znEquationImage>
    : zqr::Types<znEquationConstraint, znItemTargetWithRequest, void> {
  static constexpr zqr::Roles kRoles{.constraint = znRendererKind::EquationConstraint,
                                     .measure = znRendererKind::EquationMeasure,
                                     .keepsIndex = false,
                                     .nameNeedsItem = true};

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

namespace znQuantityRoleImage_cpp {

template <class Image>
constexpr const Roles& RolesOf() {
  return znQuantityTraits<Image>::kRoles;
}

template <class Image>
int PartIndex(int index) {
  return RolesOf<Image>().keepsIndex ? index : -1;
}

template <class Traits>
wxString ValueTextOf(const typename Traits::Constraint& constraint) {
  if constexpr (requires { Traits::ValueText(constraint); })
    return Traits::ValueText(constraint);
  else
    return constraint.GetValueText();
}

}  // namespace znQuantityRoleImage_cpp

template <class Image>
znConstraintRoleImage<Image>::znConstraintRoleImage(int pixelMargin)
    : Image(zqr::RolesOf<Image>().constraint, pixelMargin) {}

template <class Image>
void znConstraintRoleImage<Image>::Draw(tqDC* dc, const znViewGeometry* geometry,
                                        const znItemHandle& item) {
  constexpr int how = zqr::RolesOf<Image>().constraintDraw;
  if constexpr (how == zqr::kBaseDraw)
    Image::Draw(dc, geometry, item);
  else
    zqr::DrawInRole(*this, how, this->LockItem(item), dc, geometry, item);
}

template <class Image>
void znConstraintRoleImage<Image>::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                                const znItemHandle& item, const wxRect& bounds,
                                                int index) {
  using Traits = znQuantityTraits<Image>;
  target.reset();
  const auto constraint = this->template LockAs<typename Traits::Constraint>(item);
  if (!constraint) return;
  auto request = std::make_shared<znEditRequestSymbolic>();
  request->SetItem(item);
  request->rect = bounds;
  request->SetText(zqr::ValueTextOf<Traits>(*constraint));
  zqr::MarkValue(*request, zqr::RolesOf<Image>().value);
  target = std::make_shared<typename Traits::ConstraintTarget>(item, zqr::PartIndex<Image>(index),
                                                               std::move(request));
}

template <class Image>
int znConstraintRoleImage<Image>::ValidateEdit(znDoc* document, const znItemHandle& item,
                                               const SymExpression* value, bool report) {
  using Traits = znQuantityTraits<Image>;
  if (!value) return 1;
  if constexpr (requires { Traits::CheckConstraint(document, item, *value, report); })
    return Traits::CheckConstraint(document, item, *value, report);
  else
    return zqr::Check(zqr::RolesOf<Image>().constraintChecks,
                      zqr::RolesOf<Image>().constraintComponentChecks, document, *value, report);
}

template <class Image>
int znConstraintRoleImage<Image>::GetLabelFlags() const {
  return zqr::RolesOf<Image>().centred ? kLabelCentred : 0;
}

template <class Image>
znMeasureRoleImage<Image>::znMeasureRoleImage(int pixelMargin)
    : Image(zqr::RolesOf<Image>().measure, pixelMargin) {}

template <class Image>
void znMeasureRoleImage<Image>::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                             const znItemHandle& item, const wxRect& bounds,
                                             int index) {
  constexpr zqr::Roles roles = zqr::RolesOf<Image>();
  if (roles.namePart != -1 && index != roles.namePart) {
    Image::CreateTarget(target, item, bounds, index);
    return;
  }
  target.reset();
  if (roles.nameNeedsItem && !this->LockItem(item)) return;
  target = znOutputNameTarget::Make(item, bounds, zqr::PartIndex<Image>(index));
}

template <class Image>
int znMeasureRoleImage<Image>::GetLabelFlags() const {
  return kLabelHasName | (zqr::RolesOf<Image>().centred ? kLabelCentred : 0);
}

template <class Image>
znAnnotationRoleImage<Image>::znAnnotationRoleImage(int pixelMargin)
    : Image(zqr::RolesOf<Image>().annotation, pixelMargin) {}

template <class Image>
void znAnnotationRoleImage<Image>::Draw(tqDC* dc, const znViewGeometry* geometry,
                                        const znItemHandle& item) {
  constexpr int how = zqr::RolesOf<Image>().annotationDraw;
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

template <class Image>
void znAnnotationRoleImage<Image>::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                                const znItemHandle& item, const wxRect& bounds,
                                                int index) {
  target.reset();
  const auto annotation = this->template LockAs<znAnnotation>(item);
  if (!annotation) return;
  auto request = std::make_shared<znEditRequestAnnotation>();
  request->SetItem(item);
  request->rect = bounds;
  if (zqr::RolesOf<Image>().annotationText) request->SetText(annotation->GetFormulaText());
  zqr::MarkValue(*request, zqr::RolesOf<Image>().value);
  target = std::make_shared<typename znQuantityTraits<Image>::AnnotationTarget>(
      item, zqr::PartIndex<Image>(index), std::move(request));
}

template <class Image>
int znAnnotationRoleImage<Image>::ValidateEdit(znDoc* document, const znItemHandle& item,
                                               const SymExpression* value, bool report) {
  constexpr zqr::Roles roles = zqr::RolesOf<Image>();
  if (roles.annotationChecks.empty()) return Image::ValidateEdit(document, item, value, report);
  if (!value) return 1;
  return zqr::Check(roles.annotationChecks, roles.annotationComponentChecks, document, *value,
                    report);
}

template <class Image>
int znAnnotationRoleImage<Image>::GetLabelFlags() const {
  return zqr::RolesOf<Image>().centred ? kLabelCentred : 0;
}

template <class Image>
wxRect znAnnotationRoleImage<Image>::DrawFormulaAt(tqDC* dc, const znViewGeometry* geometry,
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

template <class Image>
wxRect znAnnotationRoleImage<Image>::DrawFormulaAtItem(tqDC* dc, const znViewGeometry* geometry,
                                                       const znItemHandle& item, tqMathStyle& style,
                                                       int key) {
  const std::shared_ptr<znItem> annotation = this->LockItem(item);
  if (!annotation) return wxRect(0, 0, 0, 0);
  return DrawFormulaAt(dc, geometry, *annotation, zqr::PositionOf(*annotation), style, key);
}

template <class Image>
bool znAnnotationRoleImage<Image>::FormulaSize(tqDC* dc, const znViewGeometry* geometry,
                                               const znItem* annotation, tqMathStyle& style,
                                               wxSize& size) {
  if (!dc || !dc->GetDC() || !geometry) return false;
  MUIObjectPtr layout;
  if (!zqr::FormulaOf(annotation, layout)) return false;
  this->FormulaLabelSize(size, dc, layout, style);
  return true;
}

template class znConstraintRoleImage<znDistanceImage>;
template class znMeasureRoleImage<znDistanceImage>;
template class znAnnotationRoleImage<znDistanceImage>;
template class znMeasureRoleImage<znArcDistanceImage>;
template class znAnnotationRoleImage<znArcDistanceImage>;
template class znConstraintRoleImage<znCircleRadiusImage>;
template class znMeasureRoleImage<znCircleRadiusImage>;
template class znAnnotationRoleImage<znCircleRadiusImage>;
template class znConstraintRoleImage<znAngleImage>;
template class znMeasureRoleImage<znAngleImage>;
template class znAnnotationRoleImage<znAngleImage>;
template class znConstraintRoleImage<znDirectionImage>;
template class znMeasureRoleImage<znDirectionImage>;
template class znAnnotationRoleImage<znDirectionImage>;
template class znConstraintRoleImage<znCoordinateImage>;
template class znMeasureRoleImage<znCoordinateImage>;
template class znAnnotationRoleImage<znCoordinateImage>;
template class znConstraintRoleImage<znVectorCoefficientMeasureImage>;
template class znAnnotationRoleImage<znVectorCoefficientMeasureImage>;
template class znConstraintRoleImage<znEquationImage>;
template class znMeasureRoleImage<znEquationImage>;
