// The base renderer of the distance items: the value label, and the dimension between the two
// measured ends, laid out with the label inside it or, when the label does not fit, outside.
#include "render/renderers/znDistanceImage.h"
#include "render/drawing/tqPenBrushScope.h"

#include <cmath>

#include <wx/brush.h>
#include <wx/pen.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znDistance.h"
#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/items/znTwoPointAttachment.h"
#include "geometry/numeric/s_segment.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/znLabelImageBuffer.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znResultLabel.h"

namespace znDistanceImage_cpp {

constexpr double kHeadHalfAngle = 30;
constexpr int kFilledHead = 1;

// The context's pen and brush, put back (after the null pen) when the scope ends.
struct DistancePenScope : tqPenBrushScope {
  explicit DistancePenScope(tqDC* dc) : tqPenBrushScope(dc, true) {}
};

// The model frame of one dimension: the measured ends, their direction, the normal turned to
// the anchor's side and the dimension's offset along it.
struct DimensionFrame {
  // For ends (0, 0) and (10, 0) and an anchor at (4, -3), u is (1, 0), n is turned to (0, -1), the
  // offset is 3 and e is (0, -3). The dimension line then runs from p0 + e to p1 + e.
  DimensionFrame(znDistance& item, const s_point& anchor) {
    p0 = item.GetEndPoint(0);
    p1 = item.GetEndPoint(1);
    u = (p1 - p0).normalized();
    n = u.unit_normal();
    const s_point middle((p0.x + p1.x) / ZQReal(2), (p0.y + p1.y) / ZQReal(2));
    // An anchor level with the measured ends gives a zero product and keeps the normal as
    // unit_normal returned it.
    if (dot(n, (anchor - middle).normalized()) < ZQReal(0)) n = -n;
    offset = distance_to_segment(anchor, p0, p1);
    e = offset * n;
  }

  s_point p0, p1;
  s_vector u, n, e;
  ZQReal offset;
};

// Rounds to whole pixels through wxPoint, so nearby model points can fall together; DrawInside
// tests for that.
s_point Device(const znViewGeometry* geometry, const s_point& model) {
  const wxPoint p = geometry->ModelToDevice(model);
  return s_point(p.x, p.y);
}

// Converts the vector itself instead of subtracting two rounded points, so short dimensions do not
// get tilted heads.
s_vector DeviceDirection(const znViewGeometry* geometry, const s_vector& model) {
  return geometry->ModelToDeviceExact(model).normalized();
}

// The model length that one character width spans along a pixel's diagonal.
ZQReal ExtensionLength(const znViewGeometry* geometry, double charWidth) {
  // If a pixel spans 0.1 model units each way, the diagonal is about 0.141, and a character width
  // of 8 gives about 1.13.
  const s_point a = geometry->DeviceToModel(wxPoint(0, 0));
  const s_point b = geometry->DeviceToModel(wxPoint(1, 1));
  const s_vector step(ZQReal(std::fabs((b.x - a.x).value)), ZQReal(std::fabs((b.y - a.y).value)));
  return ZQReal(charWidth) * step.length();
}

double Length(const s_vector& v) {
  return std::hypot(v.x.value, v.y.value);
}

// The magnitudes given the signs of d's components (a zero component counts as positive).
s_vector WithSignsOf(double x, double y, double dx, double dy) {
  return s_vector(ZQReal(dx < 0 ? -std::fabs(x) : std::fabs(x)),
                  ZQReal(dy < 0 ? -std::fabs(y) : std::fabs(y)));
}

// The measured end's extension, or the measured line drawn on to the dimension end.
void DrawEndExtension(tqDC* dc, const znViewGeometry* geometry, znDistance& item, int index,
                      const s_point& end, const s_point& from, const s_point& to,
                      ZQReal extensionLength) {
  // With a measured line as parent, from and to are not used: the line is drawn on past end by the
  // extension length, if it does not already reach that far.
  if (const std::shared_ptr<znLine> line = znDistanceImage::GetParentLine(item, index))
    znDistanceImage::DrawLineExtension(dc, geometry, *line, end, extensionLength);
  else
    dc->DrawSegment(Device(geometry, from), Device(geometry, to));
}

// The item's style of its value label, as DrawWithCategory draws it.
tqMathStyle LabelStyle(znDistance& distance, const znViewGeometry* geometry) {
  // Shared by LayOut and DrawWithCategory so that the extent stored for placement matches the
  // label painted.
  tqMathStyle style = MakeItemMathStyle(distance, geometry);
  style.mode = distance.GetResultMode();
  return style;
}

}  // namespace znDistanceImage_cpp

// Null when the parent is gone or is not a line, which DrawEndExtension takes as the case of a
// plain measured point.
std::shared_ptr<znLine> znDistanceImage::GetParentLine(const znDistance& item, int index) {
  return AsPtr<znLine>(item.GetParent(index).lock());
}

void znDistanceImage::Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  if (!dc || !geometry) return;
  DrawWithCategory(dc, geometry, item, 4);
}

// The category chooses just the fill colour of the heads; visibility and pen follow the item's own
// category. The label comes first because its rectangle decides where the dimension line is
// broken, and because it is shown even when the symbol is hidden.
void znDistanceImage::DrawWithCategory(tqDC* dc, const znViewGeometry* geometry,
                                       const znItemHandle& item, int category) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const std::shared_ptr<znDistance> distance = LockQuantity(item);
  if (!distance) return;
  tqMathStyle style = znDistanceImage_cpp::LabelStyle(*distance, geometry);
  wxRect label = DrawLabel(dc, geometry, item, style);
  DrawIconBeside(dc, distance.get(), label);
  const znDisplayProperties& properties = *distance->GetDisplayProperties();
  if (properties.GetHideSymbol(distance->GetDisplayCategory())) return;
  const s_point anchor = distance->GetPosition(false);
  if (style.font && style.font->IsOk()) dc->SetFont(*style.font);
  dc->SetTargetKey(0);
  const znDistanceImage_cpp::DistancePenScope saved(dc);
  dc->SetPen(MakeItemPen(properties, distance->GetDisplayCategory(), geometry));
  dc->SetBrush(wxBrush(properties.GetLineColour(category), wxBRUSHSTYLE_SOLID));
  // DrawInside answers false before it has drawn anything, so the outside form never lands on top
  // of a partial inside one.
  if (!DrawInside(dc, *distance, geometry, anchor, label))
    DrawOutside(dc, *distance, geometry, anchor, label);
}

// Stores the label extent and, for a two-point attachment, the gap of half a character width, cut
// to whole pixels: a width of 7 gives 3. Nothing is painted on the dimension here.
void znDistanceImage::LayOut(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const std::shared_ptr<znDistance> distance = LockQuantity(item);
  if (!distance) return;
  tqMathStyle style = znDistanceImage_cpp::LabelStyle(*distance, geometry);
  const znResult result = distance->GetValue();
  const int flags = GetLabelFlags();
  // The picture the paint then copies, when the context keeps pictures; else measured.
  const std::shared_ptr<znLabelImageBuffer> picture = ResultLabelPicture(dc, result, style, flags);
  const wxSize size =
      (picture ? PartsOf(*picture) : MeasureResultLabelParts(dc, result, style, flags)).Size();
  const s_vector model = geometry->DeviceToModelVector(s_vector(size.x, size.y));
  const int charWidth = GetItemCharWidth(dc, geometry, *distance);
  if (auto attachment = std::dynamic_pointer_cast<znTwoPointAttachment>(distance->GetAttachment()))
    attachment->gap = geometry->PixelsToModel(static_cast<int>(0.5 * charWidth));
  distance->SetLabelExtent(
      s_vector(ZQReal(std::fabs(model.x.value)), ZQReal(std::fabs(model.y.value))));
}

// Takes the same picture or measurement as LayOut, so the painted size agrees with the stored
// extent as long as result, style and flags are unchanged.
wxRect znDistanceImage::DrawLabel(tqDC* dc, const znViewGeometry* geometry,
                                  const znItemHandle& item, tqMathStyle& style) {
  if (!dc || !dc->GetDC() || !geometry) return wxRect(0, 0, 0, 0);
  const std::shared_ptr<znDistance> distance = LockQuantity(item);
  if (!distance) return wxRect(0, 0, 0, 0);
  const znResult result = distance->GetValue();
  const int flags = GetLabelFlags();
  // Copied from one picture while nothing it shows changes; else measured once, as the name's
  // typesetting is most of a label's cost.
  const std::shared_ptr<znLabelImageBuffer> picture = ResultLabelPicture(dc, result, style, flags);
  const znResultLabelParts parts =
      picture ? PartsOf(*picture) : MeasureResultLabelParts(dc, result, style, flags);
  dc->SetTargetKey(1);
  const s_point at = geometry->ModelToDeviceReal(distance->GetPosition(false));
  if (picture) return DrawResultLabelPictureAt(dc, *picture, result, at, style, flags);
  return DrawResultLabelAt(dc, result, at, style, flags, parts);
}

// Draws the dimension line in two pieces on either side of the label, with heads at both ends
// pointing outwards. Returns false when the label leaves too little room.
bool znDistanceImage::DrawInside(tqDC* dc, znDistance& item, const znViewGeometry* geometry,
                                 const s_point& anchor, const wxRect& label) {
  using namespace znDistanceImage_cpp;
  const int charWidth = GetItemCharWidth(dc, geometry, item);
  const int gap = static_cast<int>(1.5 * charWidth);
  const DimensionFrame frame(item, anchor);
  const s_point d0 = Device(geometry, frame.p0 + frame.e);
  const s_point d1 = Device(geometry, frame.p1 + frame.e);
  // Both ends on one pixel count as done: there is no direction to normalize below, and answering
  // true also keeps DrawOutside from running.
  if (d0.x == d1.x && d0.y == d1.y) return true;
  const s_vector h = LabelGap(item, d0, d1, label, charWidth);
  const s_point centre((d0.x + d1.x) / ZQReal(2), (d0.y + d1.y) / ZQReal(2));
  const s_vector w = (d0 - d1).normalized();
  const s_point a = geometry->ModelToDeviceReal(anchor);
  // The anchor's offset from the centre, projected on the dimension line, so the break follows the
  // label when it is moved along the line.
  const s_vector r = dot(a - centre, w) * w;
  const s_point middle = centre + r;
  // Half the line must hold the label's shift, its half-gap and room for a head. On a line of 100
  // pixels with h of 25 and a gap of 10, a shift of 10 needs 45 and fits, while a shift of 20
  // needs 55 and does not.
  if (Length(r) + Length(h) + gap > Length(d0 - d1) / 2) return false;
  // h points from d1 towards d0, so the piece at d0 stops at middle + h and the one at d1 at
  // middle - h.
  dc->DrawSegment(d0, middle + h);
  dc->DrawSegment(d1, middle - h);
  const ZQReal extension = ExtensionLength(geometry, charWidth);
  const s_vector ext = extension * frame.n;
  // For a plain point the extension starts one extension length away from the measured end and
  // runs the same length past the dimension line.
  DrawEndExtension(dc, geometry, item, 0, frame.p0 + frame.e, frame.p0 + ext,
                   frame.p0 + frame.e + ext, extension);
  DrawEndExtension(dc, geometry, item, 1, frame.p1 + frame.e, frame.p1 + ext,
                   frame.p1 + frame.e + ext, extension);
  const s_vector uDev = DeviceDirection(geometry, frame.u);
  dc->DrawArrowHead(d0, -uDev, kHeadHalfAngle, charWidth, kFilledHead);
  dc->DrawArrowHead(d1, uDev, kHeadHalfAngle, charWidth, kFilledHead);
  return true;
}

// Used when the label does not fit: the heads point at each other from outside the measured span,
// each on a short leader, and no line is drawn between them.
void znDistanceImage::DrawOutside(tqDC* dc, znDistance& item, const znViewGeometry* geometry,
                                  const s_point& anchor, const wxRect&) {
  using namespace znDistanceImage_cpp;
  const int charWidth = GetItemCharWidth(dc, geometry, item);
  const DimensionFrame frame(item, anchor);
  // With an offset of two character widths or less no symbol is drawn. The negated comparison also
  // stops on a NaN length.
  if (!(Length(geometry->ModelToDeviceExact(frame.e)) > 2.0 * charWidth)) return;
  const ZQReal extension = ExtensionLength(geometry, charWidth);
  const s_vector ext = extension * frame.n;
  // The arrows sit two extension lengths short of the label's offset. With offset 10 and extension
  // 1.5 they lie 7 from the measured ends, and the extension lines run from 1.5 to 8.5.
  const s_vector back = frame.e - ZQReal(2) * ext;
  const s_point e0 = frame.p0 + back, e1 = frame.p1 + back;
  DrawEndExtension(dc, geometry, item, 0, e0, frame.p0 + ext, frame.p0 + frame.e - ext, extension);
  DrawEndExtension(dc, geometry, item, 1, e1, frame.p1 + ext, frame.p1 + frame.e - ext, extension);
  const s_vector uDev = DeviceDirection(geometry, frame.u);
  const s_vector leader = ZQReal(2.0 * charWidth) * uDev;
  const s_point d0 = Device(geometry, e0), d1 = Device(geometry, e1);
  dc->DrawSegment(d0 - leader, d0);
  dc->DrawArrowHead(d0, uDev, kHeadHalfAngle, charWidth, kFilledHead);
  dc->DrawSegment(d1, d1 + leader);
  dc->DrawArrowHead(d1, -uDev, kHeadHalfAngle, charWidth, kFilledHead);
}

// Returns the vector from the label's centre to where the dimension line leaves the label's box,
// widened by a margin m and with rounded corners. For a label of 40 by 20 with m = 4 and a
// horizontal line, the result is 24 pixels long. An empty label gives m along the line.
s_vector znDistanceImage::LabelGap(znItem& item, const s_point& d0, const s_point& d1,
                                   const wxRect& label, double charWidth) {
  using namespace znDistanceImage_cpp;
  const double hx = label.width / 2.0, hy = label.height / 2.0;
  const int lineWidth = item.GetDisplayProperties()->GetLineWidth(item.GetDisplayCategory());
  const double m = static_cast<int>(charWidth / 2 + lineWidth);
  const s_vector d = (d0 - d1).normalized();
  const double dx = d.x.value, dy = d.y.value;
  // Compares the line's slope with the box's diagonal to tell whether it leaves through the top or
  // bottom or through a side. The inner test then checks that it crosses the flat part of that
  // edge and not a corner.
  if (std::fabs(hx * dy) > std::fabs(hy * dx)) {
    const double top = hy + m;
    if (std::fabs(hx * dy) > std::fabs(top * dx)) {
      if (std::fabs(dy) < 1e-8) return s_vector(0, 0);
      return WithSignsOf(dx * top / dy, top, dx, dy);
    }
  } else {
    const double side = hx + m;
    if (std::fabs(side * dy) < std::fabs(hy * dx)) {
      if (std::fabs(dx) < 1e-8) return s_vector(0, 0);
      return WithSignsOf(side, dy * side / dx, dx, dy);
    }
  }
  // Through a rounded corner.
  const s_vector corner = WithSignsOf(hx, hy, dx, dy);
  // q is the distance from the corner to the line, and t goes to the corner's foot on the line
  // plus half the chord through a circle of radius m. With corner (21, 12), d = (0.8, 0.6) and m =
  // 5, q is 3 and t is 24 + 4 = 28. When q reaches m there is no crossing, and the square root
  // would have no positive argument.
  const double q = std::fabs(cross(corner, d).value);
  if (!(q < m)) return s_vector(0, 0);
  const double t = std::fabs(dot(corner, d).value) + std::sqrt(m * m - q * q);
  return ZQReal(t) * d;
}

void znDistanceImage::DrawLineExtension(tqDC* dc, const znViewGeometry* geometry, znLine& line,
                                        const s_point& end, ZQReal length) {
  using namespace znDistanceImage_cpp;
  s_point first, second;
  const bool hasFirst = line.GetFirstPoint(first), hasSecond = line.GetSecondPoint(second);
  // A line without either end point has nothing to be drawn on from.
  if (!hasFirst && !hasSecond) return;
  const s_vector v = line.GetDirection();
  // Picks the end nearer to the dimension end; a tie goes to the first. A line with a single end
  // point uses that one.
  const bool fromFirst =
      hasFirst && (!hasSecond || !((end - first).length() > (end - second).length()));
  const s_point base = fromFirst ? first : second;
  const s_vector outward = fromFirst ? -v : v;
  const s_point reach = end + length * outward;
  // Skips the segment when the line already covers the reach. For a line from 0 to 10 along (1, 0)
  // and length 1, an end at 12 draws from 10 to 13, while an end at 8 reaches just 9 and draws
  // nothing.
  if (dot(reach - base, outward) > ZQReal(0))
    dc->DrawSegment(Device(geometry, base), Device(geometry, reach));
}
