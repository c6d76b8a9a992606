// The renderers of the rotation and the dilation: the value as a label near the centre under
// index 1, then the centre's symbol under index 0; each transform's symbol, label place and
// editor, and what they share.
#include "render/renderers/znCentralTransformImage.h"

#include <cmath>

#include <wx/brush.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znItemCast.h"
#include "document/items/znPoint.h"
#include "document/items/znTransform.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znCentralTransformTarget.h"
#include "render/renderers/znResultLabel.h"
#include "render/renderers/znValidatorList.h"

namespace znCentralTransformImage_cpp {

constexpr int kFilledHead = 1;
// Every transform's heads take the constraints' line colour.
constexpr int kHeadCategory = 3;
// In character widths of the item's font: the dilation's arm, its heads' length and half-width;
// the rotation's arc radius and its head's length (its half-angle in degrees).
constexpr double kArmLength = 2.5;
constexpr double kArrowHeadLength = 1;
constexpr double kArrowHeadHalfWidth = 0.8;
constexpr double kArcRadius = 3;
constexpr double kArcHeadLength = 1.8;
constexpr double kArcHeadHalfAngle = 15;

}  // namespace znCentralTransformImage_cpp

template <>
struct znCentralTransformTraits<znRendererKind::Dilation> {
  using Target = znDilationTarget;
  static constexpr bool kAngle = false;

  // From the item's position in real device pixels.
  static s_point LabelAnchor(tqDC* dc, const s_point& position) {
    const double y = std::round(position.y.value) - dc->GetCharHeight() + 2.5;
    return s_point(ZQReal(std::round(position.x.value)), ZQReal(y));
  }
  // About the centre's model position, w the character width; the heads in the head brush.
  static void DrawSymbol(tqDC* dc, const znViewGeometry* geometry, const s_point& centre, double w,
                         const wxBrush& head) {
    using namespace znCentralTransformImage_cpp;
    const double arm = kArmLength * w;
    const s_point c0 = geometry->ModelToDeviceReal(centre);
    const double x = c0.x.value, y = c0.y.value - 1;
    const s_point c{ZQReal(x), ZQReal(y)};
    const s_point down(ZQReal(x), ZQReal(y + arm)), up(ZQReal(x), ZQReal(y - arm));
    const s_point right(ZQReal(x + arm), ZQReal(y)), left(ZQReal(x - arm), ZQReal(y));
    dc->DrawSegment(c, down);
    dc->DrawSegment(up, c);
    dc->DrawSegment(left, c);
    dc->DrawSegment(c, right);
    dc->SetBrush(head);
    const int halfWidth = static_cast<int>(kArrowHeadHalfWidth * w);
    const int length = static_cast<int>(kArrowHeadLength * w);
    for (const s_point& end : {down, up, left, right})
      dc->DrawArrow(c, end, kFilledHead, halfWidth, length);
  }
};

template <>
struct znCentralTransformTraits<znRendererKind::Rotation> {
  using Target = znRotationTarget;
  static constexpr bool kAngle = true;

  static s_point LabelAnchor(tqDC* dc, const s_point& position) {
    return s_point(position.x, ZQReal(position.y.value - dc->GetCharHeight()));
  }
  static void DrawSymbol(tqDC* dc, const znViewGeometry* geometry, const s_point& centre, double w,
                         const wxBrush& head) {
    using namespace znCentralTransformImage_cpp;
    // The arc's ends sit below the centre at 45 degrees either side, so the arc leaves the lower
    // quarter open; it runs counter-clockwise on screen from the right end to the left one.
    const double radius = geometry->PixelsToModel(std::floor(kArcRadius * w)).value;
    const double d = radius / std::sqrt(2.0);
    const double x = centre.x.value, y = centre.y.value;
    const s_point left = geometry->ModelToDeviceReal(s_point(x - d, y - d));
    const s_point right = geometry->ModelToDeviceReal(s_point(x + d, y - d));
    dc->DrawArc(right, left, geometry->ModelToDeviceReal(centre));
    dc->SetBrush(head);
    // Right and steeply down on screen, about along the arc where it ends.
    const double length = std::hypot(0.42, 1.0);
    dc->DrawArrowHead(left, s_vector(0.42 / length, 1 / length), kArcHeadHalfAngle,
                      static_cast<int>(std::floor(kArcHeadLength * w)), kFilledHead);
  }
};

template <znRendererKind kKind>
void znCentralTransformImage<kKind>::DrawMark(tqDC* dc, const znViewGeometry* geometry,
                                              znTransform& transform) {
  using Traits = znCentralTransformTraits<kKind>;
  auto* central = AsPtr<znCentralTransform>(&transform);
  if (!central) return;
  tqMathStyle style = MakeItemMathStyle(*central, geometry);
  style.mode = central->GetValueMode();
  dc->SetTargetKey(1);
  const s_point position = geometry->ModelToDeviceReal(central->GetPosition(false));
  DrawResultLabelAt(dc, central->GetValueResult(), Traits::LabelAnchor(dc, position), style,
                    GetLabelFlags());
  // Without its centre point the transform still shows its value.
  const auto centre = AsPtr<znPoint>(central->GetParent(0).lock());
  if (!centre) return;
  dc->SetTargetKey(0);
  const znDisplayProperties& properties = *central->GetDisplayProperties();
  dc->SetPen(MakeItemPen(properties, central->GetDisplayCategory(), geometry));
  dc->SetBrush(*wxTRANSPARENT_BRUSH);
  const wxBrush head(properties.GetLineColour(znCentralTransformImage_cpp::kHeadCategory),
                     wxBRUSHSTYLE_SOLID);
  Traits::DrawSymbol(dc, geometry, centre->GetAnchorPoint(),
                     GetItemCharWidth(dc, geometry, *central), head);
}

template <znRendererKind kKind>
void znCentralTransformImage<kKind>::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                                  const znItemHandle& item, const wxRect& bounds,
                                                  int) {
  target.reset();
  const auto central = AsPtr<znCentralTransform>(LockItem(item));
  if (!central) return;
  auto request = std::make_shared<znEditRequestSymbolic>();
  request->SetItem(item);
  request->rect = bounds;
  request->SetText(central->GetValueText());
  request->isAngle = znCentralTransformTraits<kKind>::kAngle;
  target = std::make_shared<typename znCentralTransformTraits<kKind>::Target>(item, -1,
                                                                              std::move(request));
}

template <znRendererKind kKind>
int znCentralTransformImage<kKind>::ValidateEdit(znDoc* document, const znItemHandle&,
                                                 const SymExpression* value, bool report) {
  if (!value) return 1;
  return RunValidators(kTransformValueValidators, document, *value, report);
}

template class znCentralTransformImage<znRendererKind::Dilation>;
template class znCentralTransformImage<znRendererKind::Rotation>;
