// The base of the group constraints.
#include "document/items/znMultiConstraintBase.h"

#include <algorithm>
#include <unordered_set>

#include "document/items/znItemLookup.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gcongruence.h"

// Holds a group as a list of pairwise relations plus selection flags indexed by member. The
// members are not stored: CollectEndObjects derives them from the ends that RelationEnds reports,
// and GetParents maps them to items. Relations of another kind stay in the list but are passed
// over by the queries about ends. Replacing the relations also drops the flags, since their
// indices refer to the previous members.
znMultiConstraintBase::znMultiConstraintBase(const gobject_ptr& firstRelation, std::int32_t kind)
    : kind_(kind) {
  relations_.push_back(firstRelation);
}

znMultiConstraintBase::~znMultiConstraintBase() = default;

void znMultiConstraintBase::GetParents(std::list<znItemHandle>& parents,
                                       const znItemLookup* lookup) const {
  parents.clear();
  std::vector<gobject_ptr> members;
  CollectEndObjects(members, false);
  // Without a lookup each member still adds an empty handle, so the list keeps one entry per
  // member.
  for (const gobject_ptr& member : members)
    parents.push_back(lookup ? lookup->Lookup(member.Get()) : znItemHandle());
}

bool znMultiConstraintBase::IsSelected() const {
  return std::find(memberSelection_.begin(), memberSelection_.end(), true) !=
         memberSelection_.end();
}

void znMultiConstraintBase::SetSelected(bool selected) {
  if (selected) znSelectionSerial::Bump();
  // Relations that chain the members number one fewer than the members, so 3 relations give 4
  // flags.
  memberSelection_.assign(relations_.size() + 1, selected);
}

void znMultiConstraintBase::GetEdges(std::vector<gobject_ptr>& edges, bool append) const {
  // Given its own list, the method would clear the relations or insert the vector into itself,
  // which the standard does not allow.
  if (&edges == &relations_) return;
  if (!append) edges.clear();
  edges.insert(edges.end(), relations_.begin(), relations_.end());
}

void znMultiConstraintBase::SetEdges(const std::vector<gobject_ptr>& edges) {
  if (&edges != &relations_) relations_ = edges;
  ClearMemberSelection();
}

void znMultiConstraintBase::ClearMemberSelection() {
  // An empty flag list means nothing is selected, because IsMemberSelected reads an index past the
  // end as false.
  memberSelection_.clear();
  for (const gobject_ptr& relation : relations_)
    if (relation) relation->set_c(gobject::c_flagged, false);
}

bool znMultiConstraintBase::IsMemberSelected(int index) const {
  return index >= 0 && index < static_cast<int>(memberSelection_.size()) &&
         memberSelection_[static_cast<std::size_t>(index)];
}

void znMultiConstraintBase::SetMemberSelected(int index, bool selected) {
  if (index < 0) return;
  if (selected) znSelectionSerial::Bump();
  // The list grows on demand, even when deselecting. Setting index 4 on 2 flags makes 5, with the
  // skipped 2 and 3 false.
  if (static_cast<int>(memberSelection_.size()) <= index)
    memberSelection_.resize(static_cast<std::size_t>(index) + 1, false);
  memberSelection_[static_cast<std::size_t>(index)] = selected;
}

bool znMultiConstraintBase::RelationEnds(const gobject* relation, gobject*& first,
                                         gobject*& second) {
  // Both ends are reset first, so a caller finds null rather than old pointers when the relation
  // is of neither type.
  first = second = nullptr;
  if (const auto* joined = dynamic_cast<const edge*>(relation)) {
    first = joined->first_end();
    second = joined->second_end();
    return true;
  }
  if (const auto* congruence = dynamic_cast<const gcongruence*>(relation)) {
    first = congruence->first_segment();
    second = congruence->second_segment();
    return true;
  }
  return false;
}

void znMultiConstraintBase::CollectEndObjects(std::vector<gobject_ptr>& objects, bool keep) const {
  if (!keep) objects.clear();
  // A group of n members lists each once without comparing every pair.
  std::unordered_set<const gobject*> listed;
  // Objects kept from the caller are entered first, so a member already in the list is not added
  // again.
  for (const gobject_ptr& object : objects) listed.insert(object.Get());
  const auto add = [&objects, &listed](gobject* object) {
    // The insertion reports true only the first time an object is seen. Relations A-B and B-C
    // therefore list A, B, C.
    if (object && listed.insert(object).second) objects.emplace_back(object);
  };
  for (const gobject_ptr& relation : relations_) {
    if (!OfKind(relation)) continue;
    gobject *first = nullptr, *second = nullptr;
    if (!RelationEnds(relation.Get(), first, second)) continue;
    add(first);
    add(second);
  }
}

bool znMultiConstraintBase::Involves(const gobject* object) const {
  // A relation may have a null end, which a null argument would otherwise match.
  if (!object) return false;
  for (const gobject_ptr& relation : relations_) {
    if (!OfKind(relation)) continue;
    gobject *first = nullptr, *second = nullptr;
    if (RelationEnds(relation.Get(), first, second) && (first == object || second == object))
      return true;
  }
  return false;
}

gobject_ptr znMultiConstraintBase::GetFirstEndObject() const {
  // Only the front relation is considered; when it is of another kind, the later ones are not
  // searched.
  if (relations_.empty() || !OfKind(relations_.front())) return gobject_ptr();
  const gobject_ptr& relation = relations_.front();
  gobject *first = nullptr, *second = nullptr;
  return RelationEnds(relation.Get(), first, second) ? gobject_ptr(first) : gobject_ptr();
}
