// The drawing view's snapping: what a new point under the pointer would attach to, where it
// would lie, the highlight of those objects, the label of a new point and the incidence preview.
#include <algorithm>
#include <cmath>

#include "document/items/znFunction.h"
#include "document/items/znItemCast.h"
#include "document/items/znItemVisitor.h"
#include "document/items/znLabel.h"
#include "document/znDoc.h"
#include "geometry/numeric/s_region.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/gobjectVisitor.h"
#include "geometry/solver/gobject_cast.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/FindNearestOnCurve.h"
#include "render/renderers/znFunctionImage.h"
#include "render/renderers/znItemTarget.h"
#include "render/renderers/znLabelImage.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"

namespace znDrawViewSnappingFile {

// The mask bit that admits the object; 0 for objects nothing snaps to. Families say what an
// object is; lines, segments, vectors and each transform have bits of their own.
class SnapBitVisitor final : public gobjectVisitor {
 public:
  int bit = 0;
  void visit(gobject&) override { bit = 0; }
  void visit_point_family(gobject&) override { bit = 0x2; }
  void visit_round_family(gobject&) override { bit = 0x10; }
  void visit_conic_family(gobject&) override { bit = 0x20; }
  void visit_curve_family(gobject&) override { bit = 0x20; }
  void visit_line(gobject&) override { bit = 0x4; }
  void visit_segment(gobject&) override { bit = 0x8; }
  void visit_vector(gobject&) override { bit = 0x40; }
  void visit_rotation(gobject&) override { bit = 0x80; }
  void visit_translation(gobject&) override { bit = 0x100; }
  void visit_dilatation(gobject&) override { bit = 0x200; }
  void visit_reflection(gobject&) override { bit = 0x400; }
};

// Uses a fresh visitor for each object, so its bit starts at 0. ClassifySnapTargets tests the
// result against its mask: a line gives 0x4, which a mask of 0x6 admits and a mask of 0x8 does
// not.
int SnapBit(gobject& object) {
  SnapBitVisitor snap;
  object.Accept(snap);
  return snap.bit;
}

// Lines, segments, vectors and circles: the objects whose crossings a point can take.
bool IsCrossable(const gobject_ptr& object) {
  if (!object) return false;
  const graph_family family = family_of_kind(object->kind());
  return family == graph_family::straight || family == graph_family::round;
}

bool IsStraight(const gobject_ptr& object) {
  return object && family_of_kind(object->kind()) == graph_family::straight;
}

gobject_ptr ObjectOf(const std::shared_ptr<znItemTarget>& target) {
  if (!target) return gobject_ptr();
  const auto item = target->item.lock();
  return item ? item->GetGeometry() : gobject_ptr();
}

// The selected items that can carry an incidence with the preview point, each drawn with it.
class IncidenceToSelectedVisitor final : public znItemVisitor {
 public:
  IncidenceToSelectedVisitor(znDrawView* view, tqDC* dc, std::shared_ptr<znItem> preview,
                             const s_line& line)
      : view_(view), dc_(dc), preview_(std::move(preview)), line_(line) {}
  void VisitItem(znItem& item, const znItemHandle& self) override {
    if (!item.IsSelected()) return;
    znDoc* document = view_->GetDoc();
    const auto mark = document ? document->MakeTempIncidence(preview_, self, line_) : nullptr;
    if (!mark) return;
    ++made;
    if (znItemImage* renderer = view_->images.Get(znRendererKind::Incidence))
      renderer->Draw(dc_, view_->GetGeometry(), mark);
  }
  int made = 0;

 private:
  // The view and the device context are plain pointers that the visitor does not own, so it must
  // not outlive the drawing call that created it.
  znDrawView* view_;
  tqDC* dc_;
  std::shared_ptr<znItem> preview_;
  s_line line_;
};

}  // namespace znDrawViewSnappingFile

// Fits one more straight or round object into the result. The first one takes the free place.
// After that, bit 0x1 of the mask decides: when set, a second object makes a pair and count
// becomes 2; when clear, count stays 1 and a segment may take the place of the first.
void znDrawView::AddSnapCurve(const gobject_ptr& object, int& count, gobject_ptr& first,
                              gobject_ptr& second, const s_region& region, int mask) {
  using namespace znDrawViewSnappingFile;
  if (count == 0) {
    first = object;
    count = 1;
  } else if (count == 1) {
    if (mask & 0x1) {
      if (IsCrossable(first) && IsCrossable(object)) {
        second = object;
        count = 2;
      }
    } else if (Is<gsegment>(object) && region.contains(object->point_at(ZQReal(0.5)))) {
      // The segment aimed at, by its middle, is the one the point goes onto.
      first = object;
    }
  }
}

// Walks the targets in their given order and reduces them to a code: 0 nothing, 1 a point, 3 one
// line or circle, 4 two of them, 5 a conic or other curve, 6 a transform. A point or transform
// ends the walk at once, so a line followed by a point gives 1. With bit 0x1 set, a line, a circle
// and then a point give 4, as the walk stops before the point.
int znDrawView::ClassifySnapTargets(const TargetList& targets, gobject_ptr& first,
                                    gobject_ptr& second, const s_region& region, int mask) const {
  using namespace znDrawViewSnappingFile;
  first = gobject_ptr();
  second = gobject_ptr();
  int count = 0;
  bool curve = false;
  for (auto target = targets.begin(); target != targets.end() && count < 2; ++target) {
    const gobject_ptr object = ObjectOf(*target);
    if (!object) continue;
    const int bit = SnapBit(*object);
    if (!bit || !(mask & bit)) continue;
    switch (family_of_kind(object->kind())) {
      // `second` is still null here, since the walk goes on only while count is below 2. A line or
      // circle noted earlier in `first` is overwritten.
      case graph_family::point: first = object; return 1;
      case graph_family::transform: first = object; return 6;
      case graph_family::round:
      case graph_family::straight: AddSnapCurve(object, count, first, second, region, mask); break;
      case graph_family::conic: {
        curve = true;
        gobject_ptr partner;
        if (count == 0) {
          // The target after the conic is its partner at once.
          auto next = std::next(target);
          if (next != targets.end()) {
            partner = ObjectOf(*next);
            // Moves the walk onto the partner, so that the loop's own increment steps past it and
            // it is not classified a second time.
            target = next;
          }
        } else {
          // When the conic comes second the roles turn round: the earlier object becomes the
          // partner and the conic takes `first`. A line then a conic gives conic and line; a
          // circle then a conic drops the circle.
          partner = first;
        }
        first = object;
        count = 1;
        if (IsStraight(partner)) {
          second = partner;
          count = 2;
        } else {
          second = gobject_ptr();
        }
        break;
      }
      case graph_family::curve:
        // A general curve counts just when nothing was found before it; after a line it is passed
        // over and the line stays.
        if (count == 0) {
          first = object;
          count = 1;
          curve = true;
        }
        break;
      default: break;
    }
    if (target == targets.end()) break;
  }
  if (count == 0) return 0;
  // Tested before the count, so a conic paired with a line gives 5 and not 4.
  if (curve) return 5;
  return count == 1 ? 3 : 4;
}

// `snapLine` is handed to FindNearestOnCurve alone; on the other paths it keeps the value the
// caller gave it.
s_point znDrawView::SnapPoint(const TargetList& targets, const s_point& at, const s_region& region,
                              s_line& snapLine, bool onCurves) {
  gobject_ptr first, second;
  const int code = ClassifySnapTargets(targets, first, second, region, kPlacementSnapMask);
  // A function graph snaps onto the curve it draws: the nearest point of its sampled cache.
  // The piece's line goes with it, the tangent of the incidence preview.
  if (code == 5 && onCurves && !targets.empty() && targets.front()) {
    const znItemHandle item = targets.front()->item;
    const auto function = AsPtr<znFunction>(item.lock());
    if (function && dynamic_cast<znFunctionImage*>(images.GetFor(*function))) {
      // When the search finds no foot, control falls through to the general snap below, which
      // still gets code 5.
      s_point foot = at;
      if (FindNearestOnCurve(item, at, &foot, &snapLine)) return foot;
    }
  }
  return znDoc::SnapPoint(at, region, code, first.Get(), second.Get());
}

// Picks in device coordinates but snaps in model coordinates. The line found on a function graph
// is discarded here, and without a geometry the point comes back unchanged.
s_point znDrawView::SnapModelPoint(const s_point& at, const s_region& region) {
  znViewGeometry* geometry = GetGeometry();
  if (!geometry) return at;
  const TargetList targets = PickClosestTargets(geometry->ModelToDevice(at), 10, 0);
  s_line line;
  return SnapPoint(targets, at, region, line, true);
}

// Undoes HighlightSnapTargets. An item that has taken another highlight category since then keeps
// it, and one that no longer exists is skipped.
void znDrawView::ClearSnapHighlight() {
  for (const znItemHandle& handle : snapHighlighted)
    if (const auto item = handle.lock())
      if (item->highlight == kSnapHighlightCategory) item->highlight = -1;
  snapHighlighted.clear();
}

void znDrawView::HighlightSnapTargets(const TargetList& targets, const s_region& region, int mask) {
  ClearSnapHighlight();
  znDoc* document = GetDoc();
  if (!document) return;
  gobject_ptr first, second;
  ClassifySnapTargets(targets, first, second, region, mask);
  for (const gobject_ptr& object : {first, second}) {
    if (!object) continue;
    const znItemHandle handle = document->FindItem(object.Get(), false);
    const auto item = handle.lock();
    // A highlight of -1 means none. An item highlighted for another reason is neither changed nor
    // recorded, so clearing the snap highlight later leaves it alone.
    if (!item || item->highlight != -1) continue;
    item->highlight = kSnapHighlightCategory;
    snapHighlighted.push_back(handle);
  }
}

// Puts the label on the side of the point that faces away from the middle of the window, at a
// distance that follows the size of its text.
void znDrawView::PlaceNewPointLabel(const std::shared_ptr<znItem>& point, const s_point& position) {
  znDoc* document = GetDoc();
  znViewGeometry* geometry = GetGeometry();
  if (!document || !geometry || !point || !canvas) return;
  const auto label = AsPtr<znLabel>(document->FindLabelForPoint(point).lock());
  if (!label) return;
  const wxRect window = canvas->GetRect();
  // The mean of the first and last pixel: with x 0 and width 801 it is (0 + 801 - 1) / 2 = 400.
  const wxPoint middle((2 * window.x + window.width - 1) / 2,
                       (2 * window.y + window.height - 1) / 2);
  s_vector away = position - geometry->DeviceToModel(middle);
  // At the centre itself the label goes to the right.
  away = away.length().value > 1e-12 ? away.normalized() : s_vector(1, 0);
  const std::shared_ptr<tqDC> dc = CreateClientDC(true, true);
  if (!dc) return;
  // The font has to be set before the text is measured, because GetTextExtent uses the font the
  // device context holds.
  SetLabelFont(*label, geometry, dc.get());
  wxCoord width = 0, height = 0;
  dc->GetTextExtent(label->GetParentName(), &width, &height);
  const s_vector extent = geometry->DeviceToModelVector(wxSize(width, height));
  // This is the middle of the text box; the next step moves to its corner. An extent of (4, 3) has
  // length 5, so a point at the origin with `away` (1, 0) gives the middle (3.75, 0) and the
  // corner (1.75, -1.5). The middle lies farther off than half the diagonal, 2.5, so the box does
  // not cover the point.
  s_point placed = position + away * (0.75 * extent.length().value);
  placed = placed - extent * 0.5;
  label->SetPosition(placed, false);
}

void znDrawView::DrawIncidenceToSelected(tqDC* dc, const std::shared_ptr<znItem>& preview,
                                         const s_line& line) {
  znDoc* document = GetDoc();
  if (!document || !dc || !preview) return;
  znDrawViewSnappingFile::IncidenceToSelectedVisitor visitor(this, dc, preview, line);
  document->Accept(visitor, false);
}
