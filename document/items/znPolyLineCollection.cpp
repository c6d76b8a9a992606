// The base of items that stand for one engine object shown as a chain of point and segment
// items made with it (regular polygons, curve approximations), with its label placement.
#include "document/items/znPolyLineCollection.h"

#include <cmath>

#include "document/items/znItemCast.h"
#include "document/items/znItemDocument.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "engine/nodes/RValue.h"
#include "geometry/solver/edge.h"

namespace znPolyLineCollectionLocal {

// Picks the segment about halfway along the chain: a count of 7.9 is cut to 7 and gives index 3.
// Without an expression, or with a count that is cut to 1 or less, the index is 1.
int LabelSegmentIndex(const SymScalar& count) {
  if (!count.Node()) return 1;
  const double n = std::trunc(count.Value().value);
  return n > 1 ? static_cast<int>(n) / 2 : 1;
}

}  // namespace znPolyLineCollectionLocal

// The copy has its own offset but refers to the same collection, which neither of them keeps
// alive.
std::shared_ptr<znAttachedItemBehavior> znPolyLineCollection::AttachmentBehavior::Clone() const {
  return std::make_shared<AttachmentBehavior>(*this);
}

bool znPolyLineCollection::AttachmentBehavior::GetPlacementFrame(s_point& origin, s_vector& axis,
                                                                 s_vector& normal) const {
  const auto collection = collection_.lock();
  s_point first, second;
  if (!collection || !collection->GetLabelSegment(first, second)) return false;
  origin = s_point(0.5 * (first.x + second.x), 0.5 * (first.y + second.y));
  const s_vector direction = second - first;
  axis = direction.normalized();
  normal = -axis.unit_normal();
  return true;
}

// The offset is kept in the segment's own frame, so the label follows when the segment moves or
// turns. The axis has unit length, so stretching the segment does not stretch the offset.
s_point znPolyLineCollection::AttachmentBehavior::GetPosition(const znAttachedItem&, bool) {
  s_point origin;
  s_vector axis, normal;
  if (!GetPlacementFrame(origin, axis, normal)) return s_point(0, 0);
  return origin + offset.x * axis + offset.y * normal;
}

// The inverse of GetPosition: axis and normal are perpendicular unit vectors, so two dot products
// recover the offset. With axis (1, 0) and normal (0, -1), a point 3 to the right of the midpoint
// and 2 below it gives (3, 2). Without a frame the old offset stays.
void znPolyLineCollection::AttachmentBehavior::SetPosition(const znAttachedItem&,
                                                           const s_point& point, bool) {
  s_point origin;
  s_vector axis, normal;
  if (!GetPlacementFrame(origin, axis, normal)) return;
  const s_vector d = point - origin;
  offset = s_vector(dot(d, axis), dot(d, normal));
}

// The label segment is chosen once from the count given here; if the count changes later, the
// index changes only through SetLabelSegmentIndex.
znPolyLineCollection::znPolyLineCollection(const gobject_ptr& object, const gobject_ptr& companion,
                                           znItemDocument* document, const SymScalar& count)
    : count_(count),
      object_(object),
      companion_(companion),
      document_(document),
      labelSegmentIndex_(znPolyLineCollectionLocal::LabelSegmentIndex(count)) {}

znPolyLineCollection::~znPolyLineCollection() {
  SetMembersPermanent(false);
}

bool znPolyLineCollection::ReplaceGeometry(const gobject_ptr& object) {
  object_ = object;
  return true;
}

// Members are held by weak handles, so those already gone are passed over.
void znPolyLineCollection::SetMembersPermanent(bool permanent) {
  for (auto* members : {&pointMembers, &segmentMembers})
    for (const znItemHandle& handle : *members)
      if (const auto member = handle.lock())
        member->GetDisplayProperties()->SetPermanent(permanent);
}

// Selection lives in several places: the base item, the flag on the engine object, the flag on the
// companion and ownSelected. All are set together here because IsSelected answers true as soon as
// one of the last three is set.
void znPolyLineCollection::SetSelected(bool selected) {
  if (selected) znSelectionSerial::Bump();
  SetMembersPermanent(!selected);
  znAttachedItem::SetSelected(selected);
  if (object_) object_->set_c(gobject::c_flagged, selected);
  SetCompanionSelected(selected);
  ownSelected = selected;
}

bool znPolyLineCollection::IsSelected() const {
  return IsCompanionSelected() || ownSelected || (object_ && object_->is_flagged());
}

void znPolyLineCollection::DragFromTo(const s_point& from, const s_point& to, int movedCount,
                                      int reserved) {
  if (movedCount != 1 || !IsCompanionSelected()) return;
  // Only the collection's own mark is cleared. The companion's flag, which the test above needs,
  // is not touched here, so the next step of the same drag can pass it too.
  ownSelected = false;
  znAttachedItem::DragBy(to - from, 1, reserved);
}

// Only event 1 reaches the base class, and only while the companion is selected; other events end
// here.
void znPolyLineCollection::Notify(int event) {
  if (event == 1 && IsCompanionSelected()) znAttachedItem::Notify(event);
}

znResult znPolyLineCollection::GetValueResult() const {
  return znResult(MakeValueObject(SymExpression(GetCount())), znResult::kComplete);
}

// A numeric count is cut toward zero, so 6.9 reads "6"; a count without an expression gives an
// empty text.
wxString znPolyLineCollection::GetCountText() const {
  const SymScalar count = GetCount();
  if (!count.Node()) return wxString();
  if (IsCountSymbolic()) return wxString(count.AsString(15));
  return wxString::Format("%d", static_cast<int>(std::trunc(count.Value().value)));
}

bool znPolyLineCollection::GetLabelSegment(s_point& first, s_point& second) const {
  // The cached ends come before the members, so they answer even when the collection has no
  // segment items.
  if (cacheValid) {
    first = cachedFirst;
    second = cachedSecond;
    return true;
  }
  if (labelSegmentIndex_ < 0 || labelSegmentIndex_ >= static_cast<int>(segmentMembers.size()))
    return false;
  const auto segment = AsPtr<znLineSegment>(segmentMembers[labelSegmentIndex_].lock());
  // The first point may already be written when the second one fails, so the outputs count only
  // when the result is true.
  return segment && segment->GetFirstPoint(first) && segment->GetSecondPoint(second);
}

void znPolyLineCollection::SetCompanionSelected(bool selected) {
  if (selected) znSelectionSerial::Bump();
  if (companion_) companion_->set_c(gobject::c_flagged, selected);
}

bool znPolyLineCollection::IsCompanionSelected() const {
  return companion_ && companion_->is_flagged();
}

void znPolyLineCollection::Delete(znItemDocument&) {}

// Goes through the document's selected items, keeps the point items and flags the edges that lead
// from their geometry to object_. Nothing is removed here.
void znPolyLineCollection::ReleaseSelectedVertices(znItemDocument& document) {
  if (!object_) return;
  for (const znItemHandle& handle : document.SelectedItems()) {
    const auto point = AsPtr<znPoint>(handle.lock());
    const gobject_ptr vertex = point ? point->GetGeometry() : gobject_ptr();
    const sorted_by_ce_type_gob_list* edges = vertex ? vertex->incident_edges() : nullptr;
    if (!edges) continue;
    // Only the links between this collection's object and the point; the point stays.
    for (gob_cursor walk = edges->cursor(); gobject* o = gob_list::first_unlocked(walk);) {
      const auto* link = dynamic_cast<const edge*>(o);
      if (link && link->other_end(vertex.Get()) == object_.Get()) {
        znSelectionSerial::Bump();
        o->set_c(gobject::c_flagged, true);
      }
    }
  }
}

// A missing expression counts as not symbolic, so ShowLabelSegment does nothing for it, just as
// for a plain number.
bool znPolyLineCollection::IsCountSymbolic() const {
  const SymScalar count = GetCount();
  return count.Node() && !count.Node()->IsNumber();
}

void znPolyLineCollection::ShowLabelSegment(bool show) {
  if (!IsCountSymbolic() || labelSegmentIndex_ < 0 ||
      labelSegmentIndex_ >= static_cast<int>(segmentMembers.size()))
    return;
  const auto segment = segmentMembers[labelSegmentIndex_].lock();
  if (!segment) return;
  segment->SetSelected(show);
  // Visibility is changed on a copy and handed back through the setter, so the segment's other
  // display properties stay as they were.
  znDisplayProperties properties = *segment->GetDisplayProperties();
  properties.SetVisible(show);
  segment->SetDisplayProperties(properties);
}

// The order of the points does not matter. A handle whose item is gone matches nothing and makes
// the answer false.
bool znPolyLineCollection::HasSameVertices(const std::vector<znItemHandle>& points) const {
  if (points.size() != pointMembers.size()) return false;
  for (const znItemHandle& handle : points) {
    const auto item = handle.lock();
    bool found = false;
    for (const znItemHandle& member : pointMembers)
      if (item && member.lock() == item) found = true;
    if (!found) return false;
  }
  return true;
}

bool znPolyLineCollection::MatchesSides(const std::vector<znPolygonSideRecord>& sides) const {
  // The edges are the segment members; a collection read from a file has its corners only,
  // joined in order around.
  std::vector<std::pair<gobject_ptr, gobject_ptr>> edges;
  for (const znItemHandle& member : segmentMembers)
    if (const auto segment = AsPtr<znLineSegment>(member.lock()))
      edges.emplace_back(segment->GetFirstPointObject(), segment->GetSecondPointObject());
  if (segmentMembers.empty())
    for (std::size_t i = 0; i < pointMembers.size(); ++i) {
      // The remainder closes the ring: four corners give the pairs 0-1, 1-2, 2-3 and 3-0.
      const auto a = pointMembers[i].lock(), b = pointMembers[(i + 1) % pointMembers.size()].lock();
      if (a && b) edges.emplace_back(a->GetGeometry(), b->GetGeometry());
    }
  // A segment or corner that is gone has added no edge, so the sides are counted against the edges
  // still alive. An empty list of sides never matches.
  if (sides.empty() || sides.size() != edges.size()) return false;
  for (const znPolygonSideRecord& side : sides) {
    const auto from = side.from.lock(), to = side.to.lock();
    if (!from || !to) return false;
    const gobject_ptr a = from->GetGeometry(), b = to->GetGeometry();
    bool found = false;
    // Direction is ignored: a side from B to A matches an edge stored from A to B.
    for (const auto& [p, q] : edges)
      if ((p == a && q == b) || (p == b && q == a)) found = true;
    if (!found) return false;
  }
  return true;
}

// The behavior gets a weak handle because the collection holds the behavior; a shared pointer back
// would keep both alive for good. A second call leaves the present placement and its offset alone.
bool znPolyLineCollection::AttachLabelBehavior(const std::weak_ptr<znPolyLineCollection>& self) {
  if (GetAttachment()) return false;
  SetAttachment(std::make_shared<AttachmentBehavior>(self));
  return true;
}
