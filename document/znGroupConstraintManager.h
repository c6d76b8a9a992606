// What the congruence and parallel managers share: groups of members tied pair by pair by
// engine relations, merged as pairs are added, shrunk as members are removed, numbered oldest
// first.
#pragma once

#include <cstdint>
#include <vector>

#include "document/items/znMultiConstraintBase.h"
#include "document/znItemManager.h"

class figure_engine;

class znGroupConstraintManager : public znItemManager {
 public:
  explicit znGroupConstraintManager(znDoc* document) : document_(document) {}
  ~znGroupConstraintManager() override;

  void BeforeRemoveItems(znDoc& document, const std::list<znItemHandle>& selection,
                         const std::shared_ptr<znDocUndo>& undo) override;
  void AfterRemoveItems(znDoc& document) override;
  void OnItemRemoved(znDoc& document, const std::shared_ptr<znItem>& item) override;
  // The group whose relations hold the object.
  std::shared_ptr<znItem> FindItem(const gobject* object) override;
  void OnSelectionCleared(znDoc& document) override;

  // The group that now holds the pair of the two items' objects; empty when nothing was added
  // (the same group already, an item or object missing, the engine refusing).
  std::shared_ptr<znMultiConstraintBase> AddPair(znDoc& document, const znItemHandle& first,
                                                 const znItemHandle& second, bool renumberFirst);
  // The groups' numbers become 1 to n in the order of their numbers (ties in item-set order).
  void Renumber(znDoc& document);
  // The groups in item-set order.
  std::vector<std::shared_ptr<znMultiConstraintBase>> GetGroups(znDoc& document) const;

  std::int32_t nextOrdinal = 1;

 protected:
  // The relation between two members; empty when the engine refused it.
  virtual gobject_ptr MakeRelation(figure_engine& engine, gobject* a, gobject* b) const = 0;
  virtual std::shared_ptr<znMultiConstraintBase> MakeGroup(const gobject_ptr& relation) const = 0;
  // Whether the item is a group of this manager's kind.
  virtual znMultiConstraintBase* AsGroup(znItem& item) const = 0;

 private:
  // The members in member order, the relations' gone ends skipped.
  static std::vector<gobject_ptr> Members(const znMultiConstraintBase& group);
  // The group's relations leave the engine without a solve and without notifying anyone, and
  // the chain over the members takes their place; the caller's scope solves once.
  void Rebuild(znDoc& document, znMultiConstraintBase& group,
               const std::vector<gobject_ptr>& members) const;
  bool RemoveSelectedMembers(znDoc& document, znMultiConstraintBase& group) const;
  bool RemoveMembers(znDoc& document, znMultiConstraintBase& group,
                     const std::vector<const gobject*>& removed) const;
  std::shared_ptr<znMultiConstraintBase> MergeGroups(
      znDoc& document, const std::shared_ptr<znMultiConstraintBase>& a,
      const std::shared_ptr<znMultiConstraintBase>& b);

  znDoc* document_;
  // The removed items' objects, held from the removal's start to its after-step so that no new
  // object takes their address; not the items, so that what hangs on them goes in the removal.
  std::vector<gobject_ptr> removed_;
  // Every group this manager made (the only way a group enters a figure), so that clearing the
  // selection, which each add does, need not walk the items for them.
  std::vector<std::weak_ptr<znMultiConstraintBase>> made_;
};

// The manager of the groups of one class, each tied by the engine's relation of that class.
template <class Group>
class znGroupConstraintManagerOf : public znGroupConstraintManager {
 public:
  using znGroupConstraintManager::znGroupConstraintManager;

 protected:
  gobject_ptr MakeRelation(figure_engine& engine, gobject* a, gobject* b) const override;
  std::shared_ptr<znMultiConstraintBase> MakeGroup(const gobject_ptr& relation) const override;
  znMultiConstraintBase* AsGroup(znItem& item) const override;
};

// Made in znGroupConstraintManagers.cpp.
template <>
gobject_ptr znGroupConstraintManagerOf<znCongruenceConstraint>::MakeRelation(figure_engine& engine,
                                                                             gobject* a,
                                                                             gobject* b) const;
template <>
gobject_ptr znGroupConstraintManagerOf<znParallelConstraint>::MakeRelation(figure_engine& engine,
                                                                           gobject* a,
                                                                           gobject* b) const;
extern template class znGroupConstraintManagerOf<znCongruenceConstraint>;
extern template class znGroupConstraintManagerOf<znParallelConstraint>;
