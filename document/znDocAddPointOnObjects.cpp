// The point a drawing tool places: at a position, on the objects under the pointer, with its
// name label; the temporary incidence of the hover preview; the shown point inside a region.
#include <cmath>

#include <wx/intl.h>

#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "document/znDocUndo.h"
#include "document/znFindSelectionTypeVisitor.h"
#include "document/znItemVisitor.h"
#include "document/znLabel.h"
#include "document/znPoint.h"
#include "document/znPointAttachment.h"
#include "document/znTempIncidence.h"
#include "geometry/numeric/line_kernels.h"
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
  if (crossing && IsStraight(first) && IsStraight(second) && !AreParallel(first, second)) {
    // Where the two already meet in a shown point, that point is the answer.
    line_meeting status = line_meeting::crossing;
    const s_point at = intersect_lines(first->as_line(), second->as_line(), position, status);
    const auto lookup = CreateItemLookup();
    ShownPointAtVisitor search(at, 1e-6, lookup.get());
    Accept(search, false);
    if (const auto existing = search.found.lock()) return existing;
  }
  znDocUndo undo(this, wxGetTranslation("Add Point"));
  znDocResolveConstraints lock(this);
  const std::size_t before = itemSet->Size();
  const std::shared_ptr<znItem> point = AddPoint(position, 0, tolerance);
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
