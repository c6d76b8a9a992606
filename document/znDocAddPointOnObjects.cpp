// The point a drawing tool places: at a position, on the objects under the pointer, with its
// name label; the temporary incidence of the hover preview; the shown point inside a region.
#include <algorithm>
#include <cmath>

#include <wx/intl.h>

#include "document/items/znItemVisitor.h"
#include "document/items/znLabel.h"
#include "document/items/znPoint.h"
#include "document/items/znPointAttachment.h"
#include "document/items/znTempIncidence.h"
#include "document/model/znDocUndo.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "geometry/numeric/line_kernels.h"
#include "geometry/numeric/s_circle.h"
#include "geometry/numeric/s_region.h"
#include "geometry/solver/gincidence.h"
#include "geometry/solver/gobject_kind.h"

namespace znDocAddPointOnObjectsFile {

// Lines, segments, vectors and circles: the objects whose crossing a new point can take.
bool IsCrossable(const gobject_ptr& object) {
  if (!object) return false;
  const graph_family family = family_of_kind(object->kind());
  return family == graph_family::straight || family == graph_family::round;
}

bool IsStraight(const gobject_ptr& object) {
  return object && family_of_kind(object->kind()) == graph_family::straight;
}

// Parallel carriers have no crossing: a point on both could only be on one of them.
bool AreParallel(const gobject_ptr& a, const gobject_ptr& b) {
  if (!IsStraight(a) || !IsStraight(b)) return false;
  const s_line la = a->as_line(), lb = b->as_line();
  const double scale = la.normal.length().value * lb.normal.length().value;
  return std::abs(cross(la.normal, lb.normal).value) <= 1e-12 * scale;
}

// The crossing of a line with a circle, or of two circles, nearest the position; false when
// they do not meet.
bool NearestRoundCrossing(const s_line& line, const s_circle& circle, const s_point& near,
                          s_point& out) {
  const double n = line.normal.length().value;
  if (n <= 0) return false;
  const s_point foot = foot_of_perpendicular(circle.centre, line);
  const double apart = (circle.centre - foot).length().value;
  const double r = std::abs(circle.radius.value);
  if (apart > r * (1 + 1e-12)) return false;
  const double half = std::sqrt(std::max(0.0, r * r - apart * apart));
  const s_vector along(-line.normal.y.value / n, line.normal.x.value / n);
  const s_point first = foot + along * half, second = foot - along * half;
  out = (first - near).length().value <= (second - near).length().value ? first : second;
  return true;
}

bool NearestRoundCrossing(const s_circle& a, const s_circle& b, const s_point& near, s_point& out) {
  const s_vector between = b.centre - a.centre;
  const double d = between.length().value;
  const double ra = std::abs(a.radius.value), rb = std::abs(b.radius.value);
  if (d <= 0 || d > ra + rb || d < std::abs(ra - rb)) return false;
  // The radical line of the two circles carries both crossings.
  const double along = (d * d + ra * ra - rb * rb) / (2 * d);
  const s_point base = a.centre + between * (along / d);
  const s_line radical(between * (1 / d), base);
  return NearestRoundCrossing(radical, a, near, out);
}

// Where the two crossable objects meet nearest the position; false when they do not.
bool NearestCrossing(const gobject_ptr& a, const gobject_ptr& b, const s_point& near,
                     s_point& out) {
  if (IsStraight(a) && IsStraight(b)) {
    if (AreParallel(a, b)) return false;
    line_meeting status = line_meeting::crossing;
    out = intersect_lines(a->as_line(), b->as_line(), near, status);
    return status == line_meeting::crossing;
  }
  if (IsStraight(a)) return NearestRoundCrossing(a->as_line(), b->as_circle(), near, out);
  if (IsStraight(b)) return NearestRoundCrossing(b->as_line(), a->as_circle(), near, out);
  return NearestRoundCrossing(a->as_circle(), b->as_circle(), near, out);
}

class ShownPointAtVisitor final : public znItemVisitor {
 public:
  ShownPointAtVisitor(const s_point& at, double tolerance, const znItemLookup* lookup)
      : at_(at), tolerance_(tolerance), lookup_(lookup) {}
  void VisitPoint(znPoint& item, const znItemHandle& self) override {
    if (!found.expired() || !item.IsShown(lookup_, false)) return;
    s_vector p(0, 0);
    if (!item.GetNumericPosition(p)) return;
    if ((s_point(p.x, p.y) - at_).length().value <= tolerance_) found = self;
  }
  znItemHandle found;

 private:
  s_point at_;
  double tolerance_;
  const znItemLookup* lookup_;
};

class ShownPointInRegionVisitor final : public znItemVisitor {
 public:
  ShownPointInRegionVisitor(const s_region& region, const znItemLookup* lookup)
      : region_(region), lookup_(lookup) {}
  void VisitPoint(znPoint& item, const znItemHandle& self) override {
    if (!found.expired() || !item.IsShown(lookup_, false)) return;
    s_vector p(0, 0);
    if (item.GetNumericPosition(p) && region_.contains(s_point(p.x, p.y))) found = self;
  }
  znItemHandle found;

 private:
  s_region region_;
  const znItemLookup* lookup_;
};

}  // namespace znDocAddPointOnObjectsFile

void znDoc::AddPointLabel(const std::shared_ptr<znItem>& point) {
  if (!itemSet || !point || !FindLabelForPoint(point).expired()) return;
  auto label = std::make_shared<znLabel>();
  itemSet->Add(label);
  label->SetParent(point, 0);
  label->SetAttachment(std::make_shared<znPointAttachment>());
}

std::shared_ptr<znItem> znDoc::AddPointOnObjects(const s_point& position, const gobject_ptr& first,
                                                 const gobject_ptr& second, const ZQReal& tolerance,
                                                 bool* made) {
  using namespace znDocAddPointOnObjectsFile;
  if (made) *made = false;
  if (!itemSet || !GetEngine()) return nullptr;
  const znItemHandle firstItem = first ? FindItem(first.Get(), false) : znItemHandle();
  const znItemHandle secondItem = second ? FindItem(second.Get(), false) : znItemHandle();
  const bool crossing = first && second && IsCrossable(first) && IsCrossable(second);
  s_point at = position;
  if (crossing && NearestCrossing(first, second, position, at)) {
    // Where the two already meet in a shown point, that point is the answer.
    const auto lookup = CreateItemLookup();
    ShownPointAtVisitor search(at, 1e-6, lookup.get());
    Accept(search, false);
    if (const auto existing = search.found.lock()) return existing;
  }
  znDocUndo undo(this, wxGetTranslation("Add Point"));
  znDocResolveConstraints lock(this);
  const std::size_t before = itemSet->Size();
  // Made where it already lies on both, so the solve moves neither of them.
  const std::shared_ptr<znItem> point = AddPoint(at, 0, tolerance);
  if (!point) return nullptr;
  // A reused hidden point is shown again; a new one grows the item set.
  if (made) *made = itemSet->Size() > before;
  AddPointLabel(point);
  if (!firstItem.expired()) AddIncidence(point, firstItem);
  if (!secondItem.expired() && !(crossing && AreParallel(first, second)))
    AddIncidence(point, secondItem);
  Modify(true);
  undo.discard = 0;
  return point;
}

std::shared_ptr<znItem> znDoc::MakeTempIncidence(const znItemHandle& a, const znItemHandle& b,
                                                 const s_line& line) {
  const auto first = a.lock(), second = b.lock();
  if (!first || !second) return nullptr;
  znSelectionType type;
  ClassifyItems(type, a, b);
  if (!type.Has(19) && !type.Has(20)) return nullptr;
  const gobject_ptr p = first->GetGeometry(), q = second->GetGeometry();
  if (!p || !q) return nullptr;
  const gobject_ptr relation(new gincidence(p.Get(), q.Get()));
  return std::make_shared<znTempIncidence>(relation, line);
}

znItemHandle znDoc::FindPointInRegion(const s_region& region) {
  using namespace znDocAddPointOnObjectsFile;
  const auto lookup = CreateItemLookup();
  ShownPointInRegionVisitor search(region, lookup.get());
  Accept(search, false);
  return search.found;
}
