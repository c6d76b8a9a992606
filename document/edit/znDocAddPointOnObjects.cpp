// The point a drawing tool places: at a position, on the objects under the pointer, with its
// name label; the temporary incidence of the hover preview; the shown point inside a region.
#include "document/edit/znDocAddPointOnObjects.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <wx/intl.h>

#include "document/edit/znDocAddPoint.h"
#include "document/edit/znDocAddRelation.h"
#include "document/edit/znEditAddContext.h"
#include "document/edit/znEditSolveLock.h"
#include "document/items/znItemLookup.h"
#include "document/items/znItemVisitor.h"
#include "document/items/znLabel.h"
#include "document/items/znPoint.h"
#include "document/items/znPointAttachment.h"
#include "document/items/znTempIncidence.h"
#include "document/model/znDocUndo.h"
#include "document/model/znFindSelectionTypeVisitor.h"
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

// The first shown point whose position passes the test.
class ShownPointVisitor final : public znItemVisitor {
 public:
  ShownPointVisitor(std::function<bool(const s_point&)> test, const znItemLookup* lookup)
      : test_(std::move(test)), lookup_(lookup) {}
  void VisitPoint(znPoint& item, const znItemHandle& self) override {
    if (!found.expired() || !item.IsShown(lookup_, false)) return;
    s_vector p(0, 0);
    if (item.GetNumericPosition(p) && test_(s_point(p.x, p.y))) found = self;
  }
  znItemHandle found;

 private:
  std::function<bool(const s_point&)> test_;
  const znItemLookup* lookup_;
};

// The first shown point in the document that passes the test.
znItemHandle FindShownPoint(znEditAddContext& context, std::function<bool(const s_point&)> test) {
  znItemLookup lookup(&context.ItemDocument());
  ShownPointVisitor search(std::move(test), &lookup);
  context.VisitItems(search);
  return search.found;
}

}  // namespace znDocAddPointOnObjectsFile

void znDocAddPointOnObjects::AddLabel(const std::shared_ptr<znItem>& point) {
  if (!context_.HasItemSet() || !point || !context_.FindLabelForPoint(point).expired()) return;
  auto label = std::make_shared<znLabel>();
  context_.AddItem(label);
  label->SetParent(point, 0);
  label->SetAttachment(std::make_shared<znPointAttachment>());
}

std::shared_ptr<znItem> znDocAddPointOnObjects::Add(const s_point& position,
                                                    const gobject_ptr& first,
                                                    const gobject_ptr& second,
                                                    const ZQReal& tolerance, bool* made) {
  using namespace znDocAddPointOnObjectsFile;
  if (made) *made = false;
  if (!context_.HasItemSet() || !context_.FigureEngine()) return nullptr;
  const znItemHandle firstItem = first ? context_.FindOwnItem(first.Get()) : znItemHandle();
  const znItemHandle secondItem = second ? context_.FindOwnItem(second.Get()) : znItemHandle();
  const bool crossing = first && second && IsCrossable(first) && IsCrossable(second);
  s_point at = position;
  if (crossing && NearestCrossing(first, second, position, at)) {
    // Where the two already meet in a shown point, that point is the answer.
    const znItemHandle existing =
        FindShownPoint(context_, [&](const s_point& p) { return (p - at).length().value <= 1e-6; });
    if (const auto shown = existing.lock()) return shown;
  }
  znDocUndo undo(context_.StepDocument(), wxGetTranslation("Add Point"));
  znEditSolveLock lock(&context_);
  const std::size_t before = context_.ItemCount();
  // Made where it already lies on both, so the solve moves neither of them.
  const std::shared_ptr<znItem> point = znDocAddPoint(context_).Add(at, 0, tolerance);
  if (!point) return nullptr;
  // A reused hidden point is shown again; a new one grows the item set.
  if (made) *made = context_.ItemCount() > before;
  AddLabel(point);
  znDocAddRelation relations(context_);
  if (!firstItem.expired()) relations.AddIncidence(point, firstItem);
  if (!secondItem.expired() && !(crossing && AreParallel(first, second)))
    relations.AddIncidence(point, secondItem);
  context_.MarkModified();
  undo.discard = 0;
  return point;
}

std::shared_ptr<znItem> znDocAddPointOnObjects::MakeTempIncidence(const znItemHandle& a,
                                                                  const znItemHandle& b,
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

znItemHandle znDocAddPointOnObjects::FindPointInRegion(const s_region& region) {
  return znDocAddPointOnObjectsFile::FindShownPoint(
      context_, [&](const s_point& p) { return region.contains(p); });
}
