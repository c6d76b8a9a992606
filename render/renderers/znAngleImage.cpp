// The base renderer of the angle items: the value label beside the arc and the mark between
// the two lines (legs, arc or small outer arcs, arrowheads, congruence tics), with the preview
// mark of an arc being dragged.
#include "render/renderers/znAngleImage.h"
#include "render/drawing/tqPenBrushScope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <wx/brush.h>
#include <wx/pen.h>

#include "document/items/znAngle.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/items/znLineLineAngleAttachment.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znAngleTarget.h"
#include "render/renderers/znResultLabel.h"
#include "render/renderers/znTurns.h"

namespace znAngleImage_cpp {

// Draws an angle between two lines: a value label, two legs, one arc or two short ones, heads and
// tics. LayOut settles state kept on the item (orientation, the smallMark and previewSmallMark
// forms, the label extent), and drawing reads it back, so a layout has to come before a draw.
// DrawWithCategory draws the label first, then has BuildMarkGeometry turn a frame into device
// points and DrawMark stroke them. Layout and drawing both measure through MeasureMark, which
// keeps the chosen form and the drawn points in step. While a drag is pending, a second mark is
// built in the dragged frame.
constexpr double kPi = std::numbers::pi;
constexpr double kAngleHeadHalfAngle = 15;
constexpr int kAngleFilledHead = 1;
constexpr int kMeasureCategory = 4;
// The tic strokes' spacing along the arc, in radians.
constexpr double kTicStrokeStep = 0.2;

using AnglePenScope = tqPenBrushScope;

// Rounding puts the mark's corners on whole pixels, so legs and arcs that share a point meet
// exactly.
s_point Pixel(const s_point& p) {
  return s_point(ZQReal(std::round(p.x.value)), ZQReal(std::round(p.y.value)));
}

// The unit vector of a device difference; zero for a zero difference.
s_vector AngleUnit(const s_vector& v) {
  const double length = std::hypot(v.x.value, v.y.value);
  // Written as a negated test so that a NaN length also ends in the zero vector instead of a
  // division.
  if (!(length > 0)) return s_vector(0, 0);
  return s_vector(ZQReal(v.x.value / length), ZQReal(v.y.value / length));
}

// The direction angle in [0, 2 pi) of the model vector of a device difference.
double ModelDirection(const znViewGeometry* geometry, const s_vector& device) {
  const s_vector model = geometry->DeviceToModelVector(device);
  // atan2 answers in [-pi, pi]; a negative angle gets one full turn added, so -pi/2 becomes 3pi/2.
  double angle = std::atan2(model.y.value, model.x.value);
  if (angle < 0) angle += 2 * kPi;
  return angle;
}

// Brings a difference of two directions into [-pi, pi]. ModelDirection wraps at 2 pi, so arms at
// 6.2 and 0.3 differ by -5.9, although the second is just 0.38 further on; adding one turn
// recovers that.
double IntoHalfTurns(double angle) {
  while (angle > kPi) angle -= 2 * kPi;
  while (angle < -kPi) angle += 2 * kPi;
  return angle;
}

// The head points from `from` to `tip`, so swapping the two reverses it. Its length is cut to
// whole pixels: a character width of 7 gives 10.
void AngleHead(tqDC* dc, const s_point& tip, const s_point& from, int charWidth) {
  dc->DrawArrowHead(tip, AngleUnit(tip - from), kAngleHeadHalfAngle,
                    static_cast<int>(1.5 * charWidth), kAngleFilledHead);
}

// Leaves the solid brush selected. A caller that draws another arc afterwards has to select the
// transparent brush again.
void SelectLineBrush(tqDC* dc, znAngle& item) {
  dc->SetBrush(wxBrush(item.GetDisplayProperties()->GetLineColour(item.GetDisplayCategory()),
                       wxBRUSHSTYLE_SOLID));
}

bool ShowsHeads(znAngle& item) {
  return item.GetDisplayProperties()->GetShowArrowheads(item.GetDisplayCategory());
}

// The midpoint of the two lines' reference points; false when either has none.
bool ReferenceMidpoint(const znAngle& item, s_point& midpoint) {
  const std::shared_ptr<znLine> first = item.GetLine(0), second = item.GetLine(1);
  s_point a(0, 0), b(0, 0);
  // The midpoint is written only after both lines have given a point. LabelAnchor relies on this
  // to keep its earlier anchor when the call fails.
  if (!first || !second || !first->FindAnchorPoint(a) || !second->FindAnchorPoint(b)) return false;
  midpoint = s_point((a.x + b.x) * ZQReal(0.5), (a.y + b.y) * ZQReal(0.5));
  return true;
}

}  // namespace znAngleImage_cpp

// The returned pointer keeps the item alive while the caller works on it. It is null for an
// expired handle, so callers test it before use.
std::shared_ptr<znAngle> znAngleImage::LockAngle(const znItemHandle& item) {
  return AsPtr<znAngle>(item.lock());
}

bool znAngleImage::IsDragPending(const znAngle& item) {
  const double sweep = item.pendingSweep.value;
  return !std::isfinite(sweep) || std::fabs(sweep) >= 1e-8;
}

void znAngleImage::Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& handle) {
  DrawWithCategory(dc, geometry, handle, znAngleImage_cpp::kMeasureCategory);
}

void znAngleImage::DrawWithCategory(tqDC* dc, const znViewGeometry* geometry,
                                    const znItemHandle& handle, int category) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const std::shared_ptr<znAngle> item = LockAngle(handle);
  if (!item) return;
  const znAngleImage_cpp::AnglePenScope saved(dc);
  const int charWidth = GetItemCharWidth(dc, geometry, *item);
  const ZQReal radius = GetArcRadius(geometry, dc, *item);
  tqMathStyle style = MakeItemMathStyle(*item, geometry);
  style.mode = item->GetResultMode();
  // The label comes before the hide-symbol test, so an item with a hidden symbol still shows its
  // value and icon.
  wxRect label = DrawValueLabel(dc, geometry, *item, style);
  DrawIconBeside(dc, item.get(), label);
  const znDisplayProperties& properties = *item->GetDisplayProperties();
  if (properties.GetHideSymbol(item->GetDisplayCategory())) return;
  const bool pending = IsDragPending(*item);
  const wxPen pen = MakeItemPen(properties, category, geometry);
  dc->SetTargetKey(1);
  znAngleMark mark;
  // During a drag the main mark already stands in the quadrant a release would choose, while the
  // preview below follows the drag itself.
  if (BuildMarkGeometry(dc, *item, geometry, radius, mark, pending ? proposed : applied)) {
    dc->SetPen(pen);
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    DrawMark(mark, dc, *item, charWidth);
  }
  if (!pending) return;
  dc->SetTargetKey(0);
  znAngleMark preview;
  if (BuildMarkGeometry(dc, *item, geometry, radius, preview, dragged)) {
    dc->SetPen(pen);
    // The first DrawMark leaves the line-coloured brush of its heads selected, so the transparent
    // one must be set again before the preview's arcs.
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    DrawMark(preview, dc, *item, charWidth);
  }
}

ZQReal znAngleImage::GetArcRadius(const znViewGeometry* geometry, tqDC* dc, znAngle& item) {
  if (!geometry) return 0;
  const int w = GetItemCharWidth(dc, geometry, item);
  const znDisplayProperties& properties = *item.GetDisplayProperties();
  const int category = item.GetDisplayCategory();
  const int count = properties.GetTicCount(category);
  // With a character width of 8 the plain radius is 26 pixels. Two tics in style 0 make it 16 + 26
  // = 42, leaving room for further arcs; style 1 adds one width whatever the count, giving 34.
  int pixels = static_cast<int>(3.33 * w);
  if (count > 0) {
    const int style = properties.GetAngleCongruenceStyle(category);
    if (style == 0)
      pixels = static_cast<int>(w * count + pixels);
    else if (style == 1)
      pixels = static_cast<int>(w + pixels);
  }
  return geometry->PixelsToModel(pixels);
}

void znAngleImage::LayOut(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& handle) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const std::shared_ptr<znAngle> item = LockAngle(handle);
  if (!item) return;
  // The label and the arc stand in the sector the item holds.
  const bool orientation = !item->IsOppositeSector();
  if (item->GetOrientation() != orientation) item->SetOrientation(orientation);
  if (!item->GetDisplayProperties()->GetHideSymbol(item->GetDisplayCategory())) {
    // The main mark's form follows the form last built; a drag's preview follows the main mark's.
    const ZQReal radius = GetArcRadius(geometry, dc, *item);
    const bool pending = IsDragPending(*item);
    // The previous form passed in is the preview's, so after a release the main mark carries on
    // from the form last shown under the drag.
    const bool main = NextSmallMark(dc, *item, geometry, radius, pending ? proposed : applied,
                                    item->previewSmallMark);
    item->smallMark = main;
    // Needs the main form computed just above. Without a drag both flags are equal, so the next
    // drag starts from the form on screen.
    item->previewSmallMark =
        pending ? NextSmallMark(dc, *item, geometry, radius, dragged, main) : main;
  }
  // The style Draw draws the label in.
  tqMathStyle style = MakeItemMathStyle(*item, geometry);
  style.mode = item->GetResultMode();
  wxSize size;
  // On failure the attachment's extra radius and the label extent keep the values of an earlier
  // layout.
  if (!ValueLabelSize(dc, geometry, *item, style, size)) return;
  const ZQReal reach = GetArcRadius(geometry, dc, *item) + MarginInModel(geometry);
  if (auto attachment = std::dynamic_pointer_cast<znLineLineAngleAttachment>(item->GetAttachment()))
    attachment->extraRadius = reach;
  // The device's y axis runs against the model's, so a converted size can have a negative part;
  // the extent needs magnitudes. At 0.1 model units per pixel, 40 by 12 becomes (4, -1.2) and is
  // stored as (4, 1.2).
  const s_vector model = geometry->DeviceToModelVector(s_vector(size.x, size.y));
  item->SetLabelExtent(
      s_vector(ZQReal(std::fabs(model.x.value)), ZQReal(std::fabs(model.y.value))));
}

s_point znAngleImage::LabelAnchor(const znAngle& item) {
  s_point anchor = item.GetPosition(false);
  // If the lines do not meet and either lacks a reference point, the attachment's position stays
  // as the anchor.
  if (!item.LinesIntersect()) znAngleImage_cpp::ReferenceMidpoint(item, anchor);
  return anchor;
}

bool znAngleImage::ValueLabelSize(tqDC* dc, const znViewGeometry* geometry, znAngle& item,
                                  tqMathStyle& style, wxSize& size) {
  if (!dc || !dc->GetDC() || !geometry) return false;
  // Has to use the same value, style and flags as DrawValueLabel, or the extent stored by LayOut
  // would not match the drawn label. A subclass that overrides one should override the other to
  // agree.
  size = GetResultLabelSize(dc, item.GetValue(), style, GetLabelFlags());
  return true;
}

wxRect znAngleImage::DrawValueLabel(tqDC* dc, const znViewGeometry* geometry, znAngle& item,
                                    tqMathStyle& style) {
  if (!dc || !dc->GetDC() || !geometry) return wxRect(0, 0, 0, 0);
  const znResult result = item.GetValue();
  const int flags = GetLabelFlags();
  const s_point anchor = LabelAnchor(item);
  dc->SetTargetKey(2);
  // The rectangle is measured at the converted anchor but the text is drawn at the unrounded one.
  // The caller uses the rectangle to place the icon.
  const wxRect rect = MeasureResultLabel(dc, result, geometry->ModelToDevice(anchor), style, flags);
  DrawResultLabelAt(dc, result, geometry->ModelToDeviceReal(anchor), style, flags);
  return rect;
}

bool znAngleImage::GetMarkFrame(znAngle& item, int mode, s_point& vertex, s_vector& first,
                                s_vector& second) {
  using namespace znAngleImage_cpp;
  // Intersecting lines are answered here, with the mode handled by the item; what follows serves
  // lines without a common vertex.
  if (item.GetAngleFrame(mode, first, second, vertex)) return true;
  // Parallel lines have no vertex: their arms still come from the quadrant, about the
  // midpoint of the lines' reference points.
  const std::shared_ptr<znLine> line0 = item.GetLine(0), line1 = item.GetLine(1);
  if (!line0 || !line1 || !ReferenceMidpoint(item, vertex)) return false;
  auto [d1, d2] =
      item.GetQuadrant().GetArmDirections(line0->GetLineGeometry(), line1->GetLineGeometry());
  // Only the dragged frame is turned. An undefined sweep still counts as a pending drag, but the
  // arms then stay where the quadrant puts them.
  if (mode == dragged && std::isfinite(item.pendingSweep.value)) {
    d1 = TurnedBy(d1, item.pendingSweep.value);
    d2 = TurnedBy(d2, item.pendingSweep.value);
  }
  // Swapping the arms reverses the sense of the sweep, which matters because the arc and tics are
  // drawn from one arm towards the other.
  if (!item.GetOrientation()) std::swap(d1, d2);
  first = d1;
  second = d2;
  return true;
}

// What the mark of a mode is built from: its frame, its radius and the lengths that choose its
// form.
struct znAngleImage::MarkFrame {
  s_point o = s_point(0, 0);
  s_vector a = s_vector(1, 0), b = s_vector(1, 0);
  bool alternate = false;
  int w = 0;
  // Mixed units: r, chord and head are model lengths, t1, t2, sweep and beta are radians, while w
  // above is in pixels and p below holds rounded device points.
  double r = 0, chord = 0, t1 = 0, t2 = 0, sweep = 0, head = 0, beta = 0;
  s_point p[3];
};

bool znAngleImage::MeasureMark(tqDC* dc, znAngle& item, const znViewGeometry* geometry,
                               ZQReal radius, int mode, MarkFrame& frame) const {
  using namespace znAngleImage_cpp;
  if (!geometry) return false;
  if (!GetMarkFrame(item, mode, frame.o, frame.a, frame.b)) return false;
  frame.alternate = !item.GetOrientation();
  const int w = frame.w = GetItemCharWidth(dc, geometry, item);
  // The least radius is the margin plus 3.33 character widths, the plain radius of GetArcRadius.
  const double rmin =
      (MarginInModel(geometry) + geometry->PixelsToModel(static_cast<int>(3.33 * w))).value;
  double r = radius.value;
  // With this attachment the passed radius is ignored: its stored radius is added to the minimum
  // instead. The test below then keeps a negative stored value from pulling the arc in too far.
  if (auto attachment = std::dynamic_pointer_cast<znLineLineAngleAttachment>(item.GetAttachment()))
    r = rmin + attachment->radius.value;
  if (r < rmin) r = rmin;
  frame.r = r;
  const auto device = [&](const s_point& model) {
    return Pixel(geometry->ModelToDeviceReal(model));
  };
  // The legs run four character widths past the arc, so the arc crosses them before their ends.
  const double reach = r + geometry->PixelsToModel(4 * w).value;
  const s_point q1 = frame.o + ZQReal(reach) * frame.a, q2 = frame.o + ZQReal(reach) * frame.b;
  frame.p[0] = device(frame.o);
  frame.p[1] = device(q1);
  frame.p[2] = device(q2);
  // The chord joins the legs' outer ends, not the arc's ends, so it is longer than the opening at
  // the arc.
  frame.chord = std::hypot((q1 - q2).x.value, (q1 - q2).y.value);
  // Directions are taken from the rounded points, so the arc's ends follow the legs as drawn
  // rather than the exact arms.
  frame.t1 = ModelDirection(geometry, frame.p[1] - frame.p[0]);
  frame.t2 = ModelDirection(geometry, frame.p[2] - frame.p[0]);
  frame.sweep = IntoHalfTurns(frame.t2 - frame.t1);
  frame.head = geometry->PixelsToModel(static_cast<int>(1.5 * w)).value;
  // The share of the sweep that a head's length takes of the chord: sweep 1, chord 60 and head 12
  // give 0.2 radians. Coincident leg ends give 0 instead of a division by zero.
  frame.beta = frame.chord > 0 ? frame.sweep * frame.head / frame.chord : 0;
  return true;
}

bool znAngleImage::NextSmallMark(tqDC* dc, znAngle& item, const znViewGeometry* geometry,
                                 ZQReal radius, int mode, bool previous) const {
  MarkFrame frame;
  if (!MeasureMark(dc, item, geometry, radius, mode, frame)) return previous;
  bool small = previous;
  // A reversed frame or an angle above 90 degrees takes the single arc whatever the previous form
  // was.
  if (frame.alternate || dot(frame.a, frame.b) < ZQReal(0))
    small = false;
  else if (small)
    small = !(4 * frame.head < frame.chord);
  else
    small = 4 * frame.head > frame.chord;
  // DrawMark returns from the split form before it reaches the tics, so an item with tics must
  // have the single arc.
  if (item.GetDisplayProperties()->GetTicCount(item.GetDisplayCategory()) > 0) small = false;
  return small;
}

bool znAngleImage::BuildMarkGeometry(tqDC* dc, znAngle& item, const znViewGeometry* geometry,
                                     ZQReal radius, znAngleMark& mark, int mode) const {
  using namespace znAngleImage_cpp;
  MarkFrame frame;
  if (!MeasureMark(dc, item, geometry, radius, mode, frame)) return false;
  const s_point o = frame.o;
  const int w = frame.w;
  const double sweep = frame.sweep, beta = frame.beta, t1 = frame.t1, t2 = frame.t2;
  double r = frame.r;
  for (int i = 0; i < 3; ++i) mark.p[i] = frame.p[i];
  const s_vector u1 = UnitAt(t1), u2 = UnitAt(t2);
  // A reversed frame gets a slightly tighter arc, 40 becoming 34.8. The legs were measured before
  // this and keep their length.
  if (frame.alternate) r *= 0.87;
  const auto at = [&](const s_vector& direction) {
    return Pixel(geometry->ModelToDeviceReal(o + ZQReal(r) * direction));
  };
  // Reads the form LayOut stored instead of choosing again; the dragged mark has a flag of its own
  // because its opening can differ from the main mark's.
  if (mode == dragged ? item.previewSmallMark : item.smallMark) {
    double k = 0;
    if (r > 0) {
      k = std::tan(geometry->PixelsToModel(5 * w).value / r);
    } else {
      r *= 1.125;
      k = (kPi / 2 - sweep) / 2;
    }
    // The arcs lie outside the angle: the first ends on the first leg after coming from before it,
    // the second starts on the second leg and runs on beyond it.
    mark.p[3] = at(TurnedBy(u1, -k));
    mark.p[4] = at(u1);
    mark.p[5] = at(u2);
    mark.p[6] = at(TurnedBy(u2, k));
    // The aiming points lie outside the angle too, so the heads point inwards at the legs.
    mark.p[7] = at(UnitAt(t1 - beta));
    mark.p[8] = at(UnitAt(t2 + beta));
    mark.split = true;
  } else {
    mark.p[3] = at(u1);
    mark.p[4] = at(u2);
    // Here the aiming points lie inside: with t1 = 0, t2 = 1 and beta = 0.2 they stand at 0.2 and
    // 0.8, and the heads point outwards at the legs.
    const double d1 = sweep >= 0 ? t1 + beta : t1 - beta;
    const double d2 = sweep >= 0 ? t2 - beta : t2 + beta;
    mark.p[7] = at(UnitAt(d1));
    mark.p[8] = at(UnitAt(d2));
    mark.split = false;
  }
  return true;
}

void znAngleImage::DrawMark(const znAngleMark& mark, tqDC* dc, znAngle& item, int charWidth) {
  using namespace znAngleImage_cpp;
  if (!dc || !dc->GetDC()) return;
  const s_point* p = mark.p;
  dc->DrawSegment(p[0], p[1]);
  dc->DrawSegment(p[0], p[2]);
  dc->DrawArc(p[3], p[4], p[0]);
  const bool heads = ShowsHeads(item);
  if (mark.split) {
    dc->DrawArc(p[5], p[6], p[0]);
    // The solid brush is selected only once both arcs are drawn, so that it serves the heads
    // alone.
    SelectLineBrush(dc, item);
    if (heads) {
      AngleHead(dc, p[4], p[7], charWidth);
      AngleHead(dc, p[5], p[8], charWidth);
    }
    return;
  }
  SelectLineBrush(dc, item);
  if (heads) {
    AngleHead(dc, p[3], p[7], charWidth);
    AngleHead(dc, p[4], p[8], charWidth);
  }
  const znDisplayProperties& properties = *item.GetDisplayProperties();
  const int category = item.GetDisplayCategory();
  const int count = properties.GetTicCount(category);
  if (count < 1) return;
  // Styles 0 and 1 add something to the mark; with another value it stays a plain arc.
  const int style = properties.GetAngleCongruenceStyle(category);
  if (style == 0)
    DrawExtraArcs(mark, dc, item, charWidth, count);
  else if (style == 1)
    DrawTicStrokes(mark, dc, charWidth, count);
}

void znAngleImage::DrawExtraArcs(const znAngleMark& mark, tqDC* dc, znAngle& item, int charWidth,
                                 int count) {
  using namespace znAngleImage_cpp;
  const s_point* p = mark.p;
  const ZQReal w(charWidth);
  // k1 and k2 point from the legs' ends towards the vertex, so subtracting them below moves an arc
  // outwards and adding them moves it inwards.
  const s_vector k1 = AngleUnit(p[0] - p[1]), k2 = AngleUnit(p[0] - p[2]);
  // Head directions are taken once from the main arc and reused, which keeps the heads of all arcs
  // parallel.
  const s_vector e1 = AngleUnit(p[3] - p[7]), e2 = AngleUnit(p[4] - p[8]);
  s_point outerStart = p[3], outerEnd = p[4], innerStart = p[3], innerEnd = p[4];
  const bool heads = ShowsHeads(item);
  const int barb = static_cast<int>(1.5 * charWidth);
  // The main arc counts as the first, so count 3 adds two: i = 1 one width outside, i = 2 one
  // width inside. A fourth would go two widths outside, since each side moves on from its own last
  // arc.
  for (int i = 1; i < count; ++i) {
    s_point *start = &innerStart, *end = &innerEnd;
    if (i % 2 == 1) {
      outerStart = outerStart - w * k1;
      outerEnd = outerEnd - w * k2;
      start = &outerStart;
      end = &outerEnd;
    } else {
      innerStart = innerStart + w * k1;
      innerEnd = innerEnd + w * k2;
    }
    // The heads of the previous pass left the solid brush selected, so it is cleared before each
    // arc.
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    dc->DrawArc(*start, *end, p[0]);
    SelectLineBrush(dc, item);
    if (heads) {
      dc->DrawArrowHead(*start, e1, kAngleHeadHalfAngle, barb, kAngleFilledHead);
      dc->DrawArrowHead(*end, e2, kAngleHeadHalfAngle, barb, kAngleFilledHead);
    }
  }
}

void znAngleImage::DrawTicStrokes(const znAngleMark& mark, tqDC* dc, int charWidth, int count) {
  using namespace znAngleImage_cpp;
  const s_point* p = mark.p;
  const s_vector v1 = p[1] - p[0], v2 = p[2] - p[0];
  const double l1 = std::hypot(v1.x.value, v1.y.value), l2 = std::hypot(v2.x.value, v2.y.value);
  double alpha = 0;
  // A leg of almost no length has no direction; alpha stays 0 and the strokes coincide.
  if (l1 >= 1e-8 && l2 >= 1e-8) {
    const double cosine = (v1.x.value * v2.x.value + v1.y.value * v2.y.value) / (l1 * l2);
    // Rounding can push the cosine just past 1 or -1, where acos would answer NaN, so the ends are
    // handled apart.
    alpha = cosine >= 1 ? 0 : (cosine <= -1 ? kPi : std::acos(cosine));
  }
  // Strokes share the angle evenly when it is narrow: alpha 0.3 with two strokes puts them at 0.1
  // and 0.2.
  const double share = alpha / (count + 1);
  double turn = share, step = share;
  if (share > kTicStrokeStep) {
    // In a wider angle they keep the fixed step and are centred as a group: alpha 1.5 with two
    // strokes gives 0.65 and 0.85, either side of 0.75.
    turn = (alpha - kTicStrokeStep * (count - 1)) / 2;
    step = kTicStrokeStep;
  }
  // Turning starts at the arc's second end. With the device's y axis down, a positive turn is
  // clockwise on screen, which leads back to the first end of a counter-clockwise sweep.
  const double x = (p[4] - p[0]).x.value, y = (p[4] - p[0]).y.value;
  for (int i = 0; i < count; ++i, turn += step) {
    const double c = std::cos(turn), s = std::sin(turn);
    const s_point q = p[0] + s_vector(ZQReal(x * c - y * s), ZQReal(x * s + y * c));
    const s_vector u = AngleUnit(p[0] - q);
    // Each stroke is radial, centred on the arc and two character widths long.
    dc->DrawSegment(q - ZQReal(charWidth) * u, q + ZQReal(charWidth) * u);
  }
}
