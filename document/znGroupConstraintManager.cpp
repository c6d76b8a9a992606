// The group constraints' managers' shared part.
#include "document/znGroupConstraintManager.h"

#include <algorithm>

#include "document/edit/znDocItemRemover.h"
#include "document/items/znItemCast.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"

namespace znGroupConstraintManagerFile {

// Keeps each group as a chain of engine relations between neighbouring members. Changes to the
// members of an existing group go through Rebuild, which replaces the whole chain, while AddPair
// decides whether to make, extend or merge groups. A removal runs in three steps that share
// removed_: BeforeRemoveItems fills it, OnItemRemoved adds to it, and AfterRemoveItems takes those
// objects out of the groups and renumbers them. AsGroup, MakeRelation and MakeGroup are the points
// where one kind of group differs from another.
class CollectGroupsVisitor : public znItemVisitor {
 public:
  CollectGroupsVisitor(const std::function<znMultiConstraintBase*(znItem&)>& asGroup,
                       std::vector<std::shared_ptr<znMultiConstraintBase>>& groups)
      : asGroup_(asGroup), groups_(groups) {}
  void VisitItem(znItem& item, const znItemHandle& self) override {
    if (!asGroup_(item)) return;
    if (auto shared = AsPtr<znMultiConstraintBase>(self.lock()))
      groups_.push_back(std::move(shared));
  }

 private:
  const std::function<znMultiConstraintBase*(znItem&)>& asGroup_;
  std::vector<std::shared_ptr<znMultiConstraintBase>>& groups_;
};

bool Contains(const std::vector<gobject_ptr>& list, const gobject* object) {
  return std::any_of(list.begin(), list.end(),
                     [object](const gobject_ptr& o) { return o.Get() == object; });
}

// The engine numbers congruence groups after each insertion; a rebuild adding a whole chain
// has it number once, at the end.
class NumberingHold {
 public:
  explicit NumberingHold(figure_engine& engine) : engine_(engine) {
    engine_.hold_congruence_numbering(true);
  }
  // A copy would end the hold in its own destructor while the first object still counts on it.
  NumberingHold(const NumberingHold&) = delete;
  NumberingHold& operator=(const NumberingHold&) = delete;
  ~NumberingHold() { engine_.hold_congruence_numbering(false); }

 private:
  figure_engine& engine_;
};

}  // namespace znGroupConstraintManagerFile

znGroupConstraintManager::~znGroupConstraintManager() = default;

std::vector<std::shared_ptr<znMultiConstraintBase>> znGroupConstraintManager::GetGroups(
    znDoc& document) const {
  std::vector<std::shared_ptr<znMultiConstraintBase>> groups;
  // Stored in a named std::function because the visitor keeps only a reference; a lambda passed
  // straight to the constructor would be converted to a temporary that is gone before Accept runs.
  const std::function<znMultiConstraintBase*(znItem&)> asGroup = [this](znItem& item) {
    return AsGroup(item);
  };
  znGroupConstraintManagerFile::CollectGroupsVisitor visitor(asGroup, groups);
  document.Accept(visitor, 0);
  return groups;
}

std::vector<gobject_ptr> znGroupConstraintManager::Members(const znMultiConstraintBase& group) {
  std::vector<gobject_ptr> members;
  group.CollectEndObjects(members, false);
  return members;
}

// Replaces the group's relations with a new chain over the given members, in their order. The old
// relations leave the engine first, except those already removed from it.
void znGroupConstraintManager::Rebuild(znDoc& document, znMultiConstraintBase& group,
                                       const std::vector<gobject_ptr>& members) const {
  figure_engine* engine = document.GetEngine();
  if (!engine) return;
  std::vector<gobject*> old;
  for (const gobject_ptr& relation : group.Edges())
    if (relation && !relation->is_removed()) old.push_back(relation.Get());
  if (!old.empty()) engine->remove_objects(old, nullptr, false);
  const znGroupConstraintManagerFile::NumberingHold hold(*engine);
  std::vector<gobject_ptr> chain;
  // Three members A, B, C give the relations A-B and B-C; one member or none gives an empty chain.
  // Writing i + 1 on the left avoids size() - 1, which would wrap around for an empty list.
  for (std::size_t i = 0; i + 1 < members.size(); ++i)
    if (gobject_ptr relation = MakeRelation(*engine, members[i].Get(), members[i + 1].Get()))
      chain.push_back(relation);
  group.SetEdges(chain);
}

bool znGroupConstraintManager::RemoveSelectedMembers(znDoc& document,
                                                     znMultiConstraintBase& group) const {
  if (!document.GetEngine()) return false;
  const std::vector<gobject_ptr> members = Members(group);
  std::vector<gobject_ptr> kept;
  // The index into the members is also the index of the selection flag. With B selected in A, B,
  // C, the kept list is A, C, and the rebuild links them by a new relation A-C.
  for (std::size_t i = 0; i < members.size(); ++i)
    if (!group.IsMemberSelected(static_cast<int>(i))) kept.push_back(members[i]);
  const bool removed = kept.size() != members.size();
  if (!removed) return false;
  Rebuild(document, group, kept);
  document.MarkResultsDirty();
  return true;
}

bool znGroupConstraintManager::RemoveMembers(znDoc& document, znMultiConstraintBase& group,
                                             const std::vector<const gobject*>& removed) const {
  if (!document.GetEngine()) return false;
  const std::vector<gobject_ptr> members = Members(group);
  std::vector<gobject_ptr> kept;
  for (const gobject_ptr& member : members)
    if (std::find(removed.begin(), removed.end(), member.Get()) == removed.end())
      kept.push_back(member);
  // A group that holds none of the removed objects keeps its relations untouched.
  if (kept.size() == members.size()) return false;
  Rebuild(document, group, kept);
  document.MarkResultsDirty();
  return true;
}

std::shared_ptr<znMultiConstraintBase> znGroupConstraintManager::MergeGroups(
    znDoc& document, const std::shared_ptr<znMultiConstraintBase>& a,
    const std::shared_ptr<znMultiConstraintBase>& b) {
  // The members of a come first, then those of b not yet listed. Groups A, B and C, D become A, B,
  // C, D, joined by B-C even if the pair picked was A and D.
  std::vector<gobject_ptr> members = Members(*a);
  for (const gobject_ptr& member : Members(*b))
    if (!znGroupConstraintManagerFile::Contains(members, member.Get())) members.push_back(member);
  // The older group survives with the whole chain; the other one's relations go too.
  const auto& survivor = a->markNumber < b->markNumber ? a : b;
  const auto& other = survivor == a ? b : a;
  if (figure_engine* engine = document.GetEngine()) {
    std::vector<gobject*> old;
    for (const gobject_ptr& relation : other->Edges())
      if (relation && !relation->is_removed()) old.push_back(relation.Get());
    if (!old.empty()) engine->remove_objects(old, nullptr, false);
  }
  // Emptied before the item is removed, so that it no longer lists relations just taken out of the
  // engine.
  other->SetEdges({});
  Rebuild(document, *survivor, members);
  if (const auto remover = document.GetItemRemover()) remover->RemoveItem(other, false);
  Renumber(document);
  return survivor;
}

// Closes gaps while keeping the order: marks 2, 5, 7 become 1, 2, 3, and nextOrdinal ends at 4 for
// the next new group.
void znGroupConstraintManager::Renumber(znDoc& document) {
  std::vector<std::shared_ptr<znMultiConstraintBase>> groups = GetGroups(document);
  std::stable_sort(groups.begin(), groups.end(),
                   [](const auto& x, const auto& y) { return x->markNumber < y->markNumber; });
  nextOrdinal = 1;
  for (const auto& group : groups) group->markNumber = nextOrdinal++;
}

std::shared_ptr<znMultiConstraintBase> znGroupConstraintManager::AddPair(znDoc& document,
                                                                         const znItemHandle& first,
                                                                         const znItemHandle& second,
                                                                         bool renumberFirst) {
  const auto a = first.lock();
  const auto b = second.lock();
  if (!a || !b) return nullptr;
  figure_engine* engine = document.GetEngine();
  if (!engine || !document.GetItemRemover()) return nullptr;
  if (renumberFirst) Renumber(document);
  const gobject_ptr x = a->GetGeometry();
  const gobject_ptr y = b->GetGeometry();
  if (!x || !y) return nullptr;
  std::shared_ptr<znMultiConstraintBase> groupOfX, groupOfY;
  for (const auto& group : GetGroups(document)) {
    if (group->Involves(x.Get())) groupOfX = group;
    if (group->Involves(y.Get())) groupOfY = group;
  }
  // Both objects already belong to one group, so there is nothing to add and the caller gets null.
  if (groupOfX && groupOfX == groupOfY) return nullptr;
  if (groupOfX && groupOfY) return MergeGroups(document, groupOfX, groupOfY);
  if (groupOfX || groupOfY) {
    const auto& group = groupOfX ? groupOfX : groupOfY;
    std::vector<gobject_ptr> members = Members(*group);
    // Only the object that is not yet in the group is appended, at the end of its chain.
    members.push_back(groupOfX ? y : x);
    Rebuild(document, *group, members);
    document.MarkResultsDirty();
    return group;
  }
  const gobject_ptr relation = MakeRelation(*engine, x.Get(), y.Get());
  // Checked before the group is made, so a failed relation uses up no ordinal.
  if (!relation) return nullptr;
  const std::shared_ptr<znMultiConstraintBase> group = MakeGroup(relation);
  group->markNumber = nextOrdinal++;
  document.itemSet->Add(group);
  made_.push_back(group);
  return group;
}

// Looks for a relation in the chains, not for a member: a member object passed here is not matched
// as such.
std::shared_ptr<znItem> znGroupConstraintManager::FindItem(const gobject* object) {
  if (!document_ || !object) return nullptr;
  for (const auto& group : GetGroups(*document_))
    if (znGroupConstraintManagerFile::Contains(group->Edges(), object)) return group;
  return nullptr;
}

void znGroupConstraintManager::OnSelectionCleared(znDoc&) {
  std::size_t kept = 0;
  for (const auto& handle : made_) {
    const auto group = handle.lock();
    if (!group) continue;
    group->ClearMemberSelection();
    // Packs the live handles to the front while reading. With the second of three expired, slots 0
    // and 1 hold the first and third, and the resize drops the rest.
    made_[kept++] = handle;
  }
  made_.resize(kept);
}

void znGroupConstraintManager::BeforeRemoveItems(znDoc& document,
                                                 const std::list<znItemHandle>& selection,
                                                 const std::shared_ptr<znDocUndo>& undo) {
  removed_.clear();
  for (const znItemHandle& handle : selection) {
    const auto item = handle.lock();
    if (!item) continue;
    znMultiConstraintBase* group = AsGroup(*item);
    if (!group) {
      // The geometry is noted now, while the item can still be asked; AfterRemoveItems compares
      // the group members with it.
      removed_.push_back(item->GetGeometry());
      continue;
    }
    // Losing members counts as a change of its own, even when the group item itself stays.
    if (RemoveSelectedMembers(document, *group) && undo) undo->discard = 0;
    // A group that keeps relations stays; one left without any goes with the selection, so
    // that no group lists relations the engine no longer holds.
    if (!group->Edges().empty()) {
      group->SetSelected(false);
      document.OnSelectionChanged();
    } else {
      group->SetSelected(true);
    }
  }
}

void znGroupConstraintManager::OnItemRemoved(znDoc&, const std::shared_ptr<znItem>& item) {
  if (item) removed_.push_back(item->GetGeometry());
}

void znGroupConstraintManager::AfterRemoveItems(znDoc& document) {
  const auto remover = document.GetItemRemover();
  if (!remover) {
    removed_.clear();
    return;
  }
  // A separate list, so that it stays as it is if OnItemRemoved adds to removed_ during the loop.
  // Its raw pointers rely on removed_ to hold the objects, which is why that is cleared last.
  std::vector<const gobject*> objects;
  for (const gobject_ptr& object : removed_) objects.push_back(object.Get());
  if (!objects.empty()) {
    for (const auto& group : GetGroups(document)) {
      RemoveMembers(document, *group, objects);
      // A group of two that loses one member has no relation left and is removed; a group of three
      // that loses one keeps a single relation and stays.
      if (group->Edges().empty()) remover->RemoveItem(group, false);
    }
  }
  Renumber(document);
  removed_.clear();
}
