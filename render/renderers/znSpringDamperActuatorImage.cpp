// The renderer of the linear spring-damper-actuator: each present part drawn from its icon
// stretched between the two points, side by side, each labelled with its main value; the base
// of the rotational renderer, which finds its ends on two lines instead.
#include "render/renderers/znSpringDamperActuatorImage.h"

#include <cmath>

#include <wx/brush.h>
#include <wx/pen.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znSpringDamperActuator.h"
#include "document/results/znResult.h"
#include "document/results/znValueObject.h"
#include "engine/simplify/SymExpression.h"
#include "geometry/numeric/transform.h"
#include "geometry/solver/gpoint.h"
#include "render/drawing/SvgIcons.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqPenBrushScope.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znEditRequest.h"
#include "render/renderers/znResultLabel.h"
#include "render/renderers/znSpringDamperActuatorTarget.h"
#include "toolkit/ResourcePath.h"

namespace znSpringDamperActuatorImage_cpp {

// Draws the element as one to three parallel icons between two device points, and turns a click on
// a piece into its target. Draw asks the virtual FindEnds for the ends, takes the present parts
// from the item's parameters, and sends each through DrawStretchedIcon and DrawParameterLabel at
// its own offset across the axis. The target key set before each piece uses the same Part numbers
// that CreateTarget tests its index against. CreateTarget also stores the index in the item's
// currentPart, which the next Draw reads to choose the label to frame.
constexpr int kLabelFlags = kLabelCentred;

struct PartToDraw {
  int index;
  const wchar_t* icon;
  SymScalar value;
};

// The present parts in drawing order, each with the value its label shows.
std::vector<PartToDraw> PresentParts(const znSpringDamperActuator& item) {
  znSpringDamperActuatorParams params;
  item.GetParams(params);
  std::vector<PartToDraw> parts;
  // The order here fixes the places across the axis, because Draw pairs entry i with offset i:
  // with all three present the actuator takes -1.5 k, the damper the axis and the spring +1.5 k.
  if (params.actuatorPresent)
    parts.push_back(
        {znSpringDamperActuatorImage::kActuator, L"actuator.svg", params.actuatorForce});
  if (params.damperPresent)
    parts.push_back(
        {znSpringDamperActuatorImage::kDamper, L"damper.svg", params.damperCoefficient});
  if (params.springPresent)
    parts.push_back({znSpringDamperActuatorImage::kSpring, L"spring.svg", params.springConstant});
  return parts;
}

s_vector Scaled(const s_vector& v, double k) {
  return s_vector(ZQReal(v.x.value * k), ZQReal(v.y.value * k));
}

}  // namespace znSpringDamperActuatorImage_cpp

void znSpringDamperActuatorImage::DrawStretchedIcon(tqDC* dc, const wxString& path,
                                                    const s_point& s, const s_point& e,
                                                    double thickness) {
  using znSpringDamperActuatorImage_cpp::Scaled;
  if (!dc) return;
  const s_vector along = e - s;
  const double length = std::hypot(along.x.value, along.y.value);
  if (!std::isfinite(length)) return;
  // Coincident ends have no direction, so the x axis stands in and nothing is divided by zero.
  const s_vector u = length > 0 ? Scaled(along, 1 / length) : s_vector(1, 0);
  LoadSvgIcon(path);
  const wxRect2DDouble box = GetSvgIconBounds(path);
  const double height = box.m_height > 0 ? box.m_height : 1;
  // Truncated to a whole icon unit: a box from y = 0 with height 25 is centred on 12, not 12.5.
  const double centreY = std::trunc((2 * box.m_y + height) / 2);
  const double aspect = box.m_width / height;
  s_point start = s, end = e;
  // The factor applies to an icon already scaled to height 1, whose width is then its aspect. With
  // aspect 4 and thickness 15 the natural width is 60: a length of 100 leaves leads of 20 and the
  // factor 15, while a length of 40 has no leads and the factor 10, so the icon is 40 long but
  // still 15 thick.
  double lengthFactor = aspect > 0 ? length / aspect : 0;
  if (aspect > 0 && length / aspect > thickness) {
    const double lead = (length - aspect * thickness) / 2;
    start = s + Scaled(u, lead);
    end = e - Scaled(u, lead);
    dc->DrawSegment(s, start);
    dc->DrawSegment(e, end);
    lengthFactor = thickness;
  }
  // Read from the right: the icon's left edge and vertical centre go to the origin, its height
  // becomes 1, it is stretched, turned onto u and moved to start. Stretching has to come before
  // the rotation, or a slanted icon would be skewed.
  const transform to = transform::translation(start) * transform::rotation(u.x, u.y) *
                       transform::scaling(lengthFactor, thickness) *
                       transform::uniform_scaling(1 / height) *
                       transform::translation(s_vector(ZQReal(-box.m_x), ZQReal(-centreY)));
  // A broken icon is reported once by the reader; the element still shows as a line.
  if (!DrawSvgIcon(path, dc, to)) dc->DrawSegment(start, end);
}

void znSpringDamperActuatorImage::DrawParameterLabel(tqDC* dc, const znViewGeometry* geometry,
                                                     znSpringDamperActuator& item,
                                                     const s_point& anchor,
                                                     const s_vector& direction,
                                                     const SymScalar& value, bool highlight) {
  using namespace znSpringDamperActuatorImage_cpp;
  tqMathStyle style = MakeItemMathStyle(item, geometry);
  const znResult result(MakeValueObject(SymExpression(value)), znResult::kComplete);
  wxRect rect = MeasureResultLabel(dc, result, wxPoint(0, 0), style, kLabelFlags);
  // No corner lies further from the centre than half the diagonal, so the label clears the anchor
  // in any direction. A 40 x 30 label has the diagonal 50 and its centre 25 pixels out.
  const int diagonal = static_cast<int>(std::hypot(double(rect.width), double(rect.height)));
  const s_point centre = anchor + Scaled(direction, diagonal / 2);
  // The rectangle was measured for a label at (0, 0), so adding the centre puts it where the label
  // is drawn below.
  rect.Offset(static_cast<int>(std::trunc(centre.x.value)),
              static_cast<int>(std::trunc(centre.y.value)));
  DrawIconBeside(dc, &item, rect);
  if (highlight) {
    const tqPenBrushScope saved(dc);
    dc->SetPen(*wxTRANSPARENT_PEN);
    // The frame is drawn with recording off and the flag is put back before the label, so the
    // frame does not count towards what is recorded for this part. It comes first so that the text
    // lies over it.
    const bool recording = dc->IsRecording;
    dc->IsRecording = false;
    rect.Inflate(margin);
    if (dc->IsDrawing) dc->DrawRoundedRectangle(rect, margin);
    dc->IsRecording = recording;
  }
  DrawResultLabelAt(dc, result, centre, style, kLabelFlags);
}

bool znSpringDamperActuatorImage::FindEnds(tqDC*, const znViewGeometry* geometry,
                                           znSpringDamperActuator& item, Ends& ends) const {
  const gpoint* points[2] = {nullptr, nullptr};
  // Holding both parents until the return keeps the geometry behind the raw point pointers alive
  // while it is read.
  std::shared_ptr<znItem> parents[2];
  for (int i = 0; i < 2; ++i) {
    parents[i] = item.GetParent(i).lock();
    if (!parents[i]) return false;
    points[i] = dynamic_cast<const gpoint*>(parents[i]->GetGeometry().Get());
    if (!points[i]) return false;
  }
  ends.p1 = geometry->ModelToDeviceReal(points[0]->position());
  ends.p2 = geometry->ModelToDeviceReal(points[1]->position());
  return true;
}

void znSpringDamperActuatorImage::Draw(tqDC* dc, const znViewGeometry* geometry,
                                       const znItemHandle& handle) {
  using namespace znSpringDamperActuatorImage_cpp;
  if (!dc || !dc->GetDC() || !geometry) return;
  const auto item = LockAs<znSpringDamperActuator>(handle);
  if (!item) return;
  Ends ends;
  if (!FindEnds(dc, geometry, *item, ends)) return;
  const std::vector<PartToDraw> parts = PresentParts(*item);
  const int n = static_cast<int>(parts.size());
  if (n == 0) return;
  // Icon thickness and spacing unit in one, in whole pixels: a character width of 7 gives 21 / 2 =
  // 10.
  const int k = 3 * GetItemCharWidth(dc, geometry, *item) / 2;
  const s_vector along = ends.p2 - ends.p1;
  const double length = std::hypot(along.x.value, along.y.value);
  const s_vector u = length > 0 ? Scaled(along, 1 / length) : s_vector(1, 0);
  const s_vector m = u.unit_normal();
  // Each position's offset across the axis, in units of m; the labels go k further out.
  std::vector<double> across;
  // Neighbours sit 1.5 k apart and are k thick, which leaves half a k between them: with k = 10,
  // two parts lie at -7.5 and 7.5, three at -15, 0 and 15. The offsets must ascend, since the end
  // bars join the first position to the last.
  if (n == 1) across = {0};
  if (n == 2) across = {-0.75 * k, 0.75 * k};
  if (n == 3) across = {-1.5 * k, 0, 1.5 * k};
  const tqPenBrushScope saved(dc);
  dc->SetPen(MakeItemPen(*item->GetDisplayProperties(), item->GetDisplayCategory(), geometry));
  std::vector<s_point> starts, finishes;
  for (int i = 0; i < n; ++i) {
    const double o = across[i];
    // An offset of 0 counts as the negative side, so a lone part or the middle of three has its
    // label anchor at -k; with k = 10 a part at 15 has it at 25.
    const double side = o > 0 ? 1 : -1;
    const s_point s = ends.p1 + Scaled(m, o), e = ends.p2 + Scaled(m, o);
    starts.push_back(s);
    finishes.push_back(e);
    // The icon is drawn under the element's key and the label under the part's own, so the key
    // must change between the two calls.
    dc->SetTargetKey(kElement);
    DrawStretchedIcon(dc, GetResourcePath(parts[i].icon), s, e, k);
    dc->SetTargetKey(parts[i].index);
    // The shift is a model vector and has to be added before the mapping; it stays zero unless
    // FindEnds sets it.
    const s_point position = geometry->ModelToDeviceReal(
        item->GetSymbolPosition(parts[i].index, false) + ends.labelShift);
    const s_point anchor = position + Scaled(m, o + side * k);
    const bool highlight = item->IsSelected() && item->currentPart == parts[i].index;
    DrawParameterLabel(dc, geometry, *item, anchor, Scaled(m, side), parts[i].value, highlight);
  }
  // The bars and levers belong to the element, so a click on them opens its dialog.
  dc->SetTargetKey(kElement);
  if (n > 1) {
    dc->DrawSegment(starts.front(), starts.back());
    dc->DrawSegment(finishes.front(), finishes.back());
  }
  for (const std::vector<s_point>& lever : ends.levers) dc->DrawClippedPolyline(lever);
}

void znSpringDamperActuatorImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                               const znItemHandle& handle, const wxRect& bounds,
                                               int index) {
  target.reset();
  const auto item = LockAs<znSpringDamperActuator>(handle);
  if (!item) return;
  // Set for the element too: 4 equals no part's index, so a click on the icons or bars leaves
  // every label unframed.
  item->currentPart = index;
  auto request = std::make_shared<znEditRequestSymbolic>();
  request->SetItem(handle);
  request->rect = bounds;
  request->index = index;
  znSpringDamperActuatorParams params;
  item->GetParams(params);
  // Stays null for the element, whose request then carries no text. Otherwise it points into the
  // local params, so the text must be made before this method returns.
  const SymScalar* value = nullptr;
  if (index == kActuator) value = &params.actuatorForce;
  if (index == kDamper) value = &params.damperCoefficient;
  if (index == kSpring) value = &params.springConstant;
  if (value) request->SetText(wxString(SymExpression(*value).AsString(15).c_str()));
  target = std::make_shared<znSpringDamperActuatorTarget>(handle, index, request);
}
