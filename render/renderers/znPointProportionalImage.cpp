// The renderer of the point placed at a ratio along a path: the ratio's label, and a dimension
// mark of two extension lines with arrows showing the span the ratio measures.
#include "render/renderers/znPointProportionalImage.h"

#include <wx/brush.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znPointProportional.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/gobject_kind.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqPenBrushScope.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ConstraintContentsValidator.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znResultLabel.h"
#include "render/validators/ExpressionValidators.h"
#include "render/validators/ValidatorManager.h"

namespace znPointProportionalImage_cpp {

// The constraints' category gives the arrowheads their colour.
constexpr int kConstraintCategory = 3;

// The vector turned a quarter anticlockwise and made of length 1.
s_vector UnitNormal(const s_vector& v) {
  // For example (0, 2) turns into (-2, 0) and comes out as (-1, 0), so distances along it are set
  // by the factor it is multiplied with.
  return s_vector(-v.y, v.x).normalized();
}

s_point Midpoint(const s_point& a, const s_point& b) {
  return s_point(ZQReal((a.x.value + b.x.value) / 2), ZQReal((a.y.value + b.y.value) / 2));
}

}  // namespace znPointProportionalImage_cpp

// Index 0 is the key the dimension mark is drawn under, and it offers no edit. Any other index,
// such as the label's 1, hands out the request that CreateTarget prepared, the same object on each
// call.
void znPointProportionalTarget::CreateEditRequest(std::shared_ptr<znEditRequest>& out, znDoc*) {
  if (index == 0)
    out.reset();
  else
    out = request;
}

bool znPointProportionalImage::ArrowsInside(std::int32_t pathKind, const s_point& a,
                                            const s_point& x1, const s_point& p) {
  // Round paths close on themselves; of the others only lines and graphs have a slope rule.
  if (pathKind == KindOf<gcircle> || pathKind == KindOf<gcentral_conic>) return true;
  if (pathKind != KindOf<gline> && pathKind != KindOf<SymGFunction>) return false;
  // Negative when the extension line runs toward larger y. The answer is true when it does so and
  // the start is not left of the point, or when it runs toward smaller y and the start is left of
  // the point. A level extension line gives false either way.
  const double ey = a.y.value - x1.y.value;
  if (a.x.value >= p.x.value && ey >= 0) return false;
  if (a.x.value < p.x.value && ey <= 0) return false;
  return true;
}

// All points are in model units, with length being one character width. Take a line with start (0,
// 0), point (10, 0), both normals (0, 1) and length 1, the path's end lying to the right. The
// extension lines end at (0, 3) and (10, 3), and the arrows start at their middles, (0, 1.5) and
// (10, 1.5). ArrowsInside is false here, so the arrows run to (2, 1.5) and (8, 1.5).
znPointProportionalImage::Mark znPointProportionalImage::MakeMark(const znPointProportional& item,
                                                                  double length) {
  using namespace znPointProportionalImage_cpp;
  const ZQReal l3(3 * length), l2(2 * length);
  const s_point a = item.GetPathStart();
  const s_vector d = item.GetNormalAtStart();
  const s_point p = item.GetPointPosition();
  const s_vector v = item.GetNormalAtPoint();
  const s_vector n1 = UnitNormal(d), n2 = UnitNormal(v);
  const std::int32_t kind = item.GetPathObject() ? item.GetPathObject()->kind() : -1;
  // On a straight path the mark stays on one side of it.
  const bool straight = family_of_kind(kind) == graph_family::straight;
  // One flag serves both extension lines, so they leave the path on the same side. It is set only
  // when the start has the larger x; equal x values do not flip.
  const bool flip = straight && a.x.value > item.GetPathEnd().x.value;
  const s_point x1 = flip ? a - l3 * d : a + l3 * d;
  const s_point x2 = flip ? p - l3 * v : p + l3 * v;
  const s_point m1 = Midpoint(a, x1), m2 = Midpoint(p, x2);
  const bool inside = ArrowsInside(kind, a, x1, p);
  // The two ends use opposite signs, so with parallel normals the arrows point in opposite
  // directions. Changing one sign alone would break the pair.
  const s_point t1 = inside ? m1 + l2 * n1 : m1 - l2 * n1;
  const s_point t2 = inside ? m2 - l2 * n2 : m2 + l2 * n2;
  return Mark{{a, x1, m1, t1}, {p, x2, m2, t2}};
}

void znPointProportionalImage::LayOut(tqDC* dc, const znViewGeometry* geometry,
                                      const znItemHandle& item) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const auto point = LockAs<znPointProportional>(item);
  if (!point) return;
  // The character width is converted from pixels to model units, so the distance stored in the
  // item has to be set anew when the view's scale changes.
  const double length = geometry->PixelsToModel(GetItemCharWidth(dc, geometry, *point)).value;
  point->SetPresetDistance(ZQReal(5 * length));
}

void znPointProportionalImage::Draw(tqDC* dc, const znViewGeometry* geometry,
                                    const znItemHandle& item) {
  using namespace znPointProportionalImage_cpp;
  if (!dc || !dc->GetDC() || !geometry) return;
  const auto point = LockAs<znPointProportional>(item);
  if (!point) return;
  const int width = GetItemCharWidth(dc, geometry, *point);
  const double length = geometry->PixelsToModel(width).value;
  const Mark mark = MakeMark(*point, length);

  const tqPenBrushScope keep(dc);
  const znResult ratio = point->GetValueResult();
  tqMathStyle style = MakeItemMathStyle(*point, geometry);
  style.mode = point->GetResultMode();
  dc->SetTargetKey(1);
  // Drawn before the hide-symbol check, so hiding the symbol removes the dimension mark and leaves
  // the label and its icon.
  wxRect label = DrawResultLabelAt(
      dc, ratio, geometry->ModelToDeviceReal(point->GetPosition(false)), style, GetLabelFlags());
  DrawIconBeside(dc, point.get(), label);
  dc->SetTargetKey(0);
  const znDisplayProperties& properties = *point->GetDisplayProperties();
  if (properties.GetHideSymbol(point->GetDisplayCategory())) return;
  dc->SetPen(MakeItemPen(properties, point->GetDisplayCategory(), geometry));
  dc->SetBrush(wxBrush(properties.GetLineColour(kConstraintCategory)));
  // Each end is four model points: 0 and 1 are the extension line, 2 and 3 the arrow's shaft. They
  // are converted to device coordinates here, while the arrowhead is sized straight from the
  // character width in pixels, so a width of 9 gives 4 and 9.
  const auto draw = [&](const s_point(&end)[4]) {
    s_point device[4];
    for (int i = 0; i < 4; ++i) device[i] = geometry->ModelToDeviceReal(end[i]);
    dc->DrawSegment(device[0], device[1]);
    dc->DrawSegment(device[2], device[3]);
    dc->DrawArrow(device[2], device[3], 1, width / 2, width);
  };
  draw(mark.point);
  draw(mark.base);
}

void znPointProportionalImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                            const znItemHandle& item, const wxRect& bounds,
                                            int index) {
  // Cleared first, so an item that is gone or of another type leaves no target from an earlier
  // call.
  target.reset();
  const auto point = LockAs<znPointProportional>(item);
  if (!point) return;
  auto request = std::make_shared<znEditRequestSymbolic>();
  request->SetItem(item);
  request->rect = bounds;
  // The edit starts from the ratio's own text, not from the label as drawn.
  request->SetText(point->GetValueText());
  target = std::make_shared<znPointProportionalTarget>(item, index, std::move(request));
}

int znPointProportionalImage::ValidateEdit(znDoc* document, const znItemHandle&,
                                           const SymExpression* value, bool report) {
  // No expression is answered with 1 before any check is set up.
  if (!value) return 1;
  ValidatorManager validators(*value);
  IsScalarValidator scalar;
  IsANumberValidator number;
  ConstraintContentsValidator contents(document);
  IsNotEquality notEquality;
  // The manager is given pointers to these local validators, so they have to live until Validate
  // has returned. The report flag is passed on to it unchanged.
  for (Validator* check :
       std::initializer_list<Validator*>{&scalar, &number, &contents, &notEquality})
    validators.Add(check);
  return validators.Validate(report);
}
