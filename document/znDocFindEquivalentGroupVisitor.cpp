// The congruence and parallel lookups.
#include "document/znDocFindEquivalentGroupVisitor.h"

#include "document/items/znCongruenceAnnotation.h"
#include "document/items/znCongruenceConstraint.h"
#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/items/znParallelAnnotation.h"
#include "document/items/znParallelConstraint.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"

namespace znDocFindEquivalentGroupFile {

// A segment item with the key's end points.
bool SameSegment(const gobject_ptr& key, const std::shared_ptr<znItem>& item) {
  if (!key || !Is<gsegment>(key) || !Is<znLineSegment>(item)) return false;
  // The key is wrapped in a temporary segment item so that end points are compared, which lets two
  // distinct segment objects between the same points count as equal.
  return znLineSegment(key).HasSameEndPoints(*item);
}

// For a segment key its equal segments; for another line-like key the line item on it.
bool SameLine(const gobject_ptr& key, const std::shared_ptr<znItem>& item) {
  if (!key || !item) return false;
  // Segments are settled here by their end points; the object comparison below would miss a second
  // segment drawn between the same points.
  if (Is<gsegment>(key)) return SameSegment(key, item);
  if (!Is<gline>(key) && !Is<gvector>(key)) return false;
  // Lines and vectors match only through the item on the key object itself, so another line object
  // that merely coincides is not found.
  return Is<znLine>(item) && item->GetGeometry() == key;
}

// Goes from the group's geometry objects to their items and stops at the first that satisfies the
// match, which may be any callable taking an item pointer.
template <class Match>
bool AnyMember(znDoc* document, const znMultiConstraintBase& group, const Match& match) {
  // Without a document there is no way from objects to items, so a group cannot match, though an
  // annotation still can.
  if (!document) return false;
  // One lookup is created per group and reused for all its members.
  const auto lookup = document->CreateItemLookup();
  std::vector<gobject_ptr> members;
  group.CollectEndObjects(members, false);
  // A member with no live item reaches the match as a null pointer, so the match has to accept
  // null.
  for (const gobject_ptr& member : members)
    if (match(lookup->Lookup(member.Get()).lock())) return true;
  return false;
}

}  // namespace znDocFindEquivalentGroupFile

// An annotation carries its item directly, so no document lookup is needed here.
void znDoc::FindEquivalentCongruenceVisitor::VisitCongruenceAnnotation(znCongruenceAnnotation& item,
                                                                       const znItemHandle& self) {
  if (found_.lock() || !key_) return;
  if (znDocFindEquivalentGroupFile::SameSegment(key_, item.GetItem().lock())) found_ = self;
}

void znDoc::FindEquivalentCongruenceVisitor::VisitCongruenceConstraint(znCongruenceConstraint& item,
                                                                       const znItemHandle& self) {
  if (found_.lock() || !key_) return;
  const gobject_ptr key = key_;
  if (znDocFindEquivalentGroupFile::AnyMember(
          document_, item, [&key](const std::shared_ptr<znItem>& member) {
            // Capturing by reference is sound because AnyMember calls the match before it returns
            // and does not keep it.
            return znDocFindEquivalentGroupFile::SameSegment(key, member);
          }))
    found_ = self;
}

void znDoc::FindEquivalentParallelVisitor::VisitParallelAnnotation(znParallelAnnotation& item,
                                                                   const znItemHandle& self) {
  if (found_.lock() || !key_) return;
  if (znDocFindEquivalentGroupFile::SameLine(key_, item.GetItem().lock())) found_ = self;
}

// Works like the congruence group visit, but with SameLine, so the key may also be a line or a
// vector.
void znDoc::FindEquivalentParallelVisitor::VisitParallelConstraint(znParallelConstraint& item,
                                                                   const znItemHandle& self) {
  if (found_.lock() || !key_) return;
  const gobject_ptr key = key_;
  if (znDocFindEquivalentGroupFile::AnyMember(
          document_, item, [&key](const std::shared_ptr<znItem>& member) {
            return znDocFindEquivalentGroupFile::SameLine(key, member);
          }))
    found_ = self;
}
