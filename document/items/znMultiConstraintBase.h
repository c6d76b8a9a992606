// The base of the group constraints (parallel lines, congruent segments): the engine relations
// that tie the group's members pair by pair, and one selection flag per member.
#pragma once

#include <cstdint>
#include <vector>

#include "document/items/znItem.h"

class znMultiConstraintBase : public znItem {
 public:
  // The relations of the group are of the kind, or of every kind for 0.
  znMultiConstraintBase(const gobject_ptr& firstRelation, std::int32_t kind);
  ~znMultiConstraintBase() override;

  int GetDisplayCategory() const override { return 3; }
  znItemClass GetItemClass() const override { return znItemClass::point; }
  // Any member selected.
  bool IsSelected() const override;
  bool IsShownWithAnyParent() const override { return true; }
  // Every member, one more than the relations.
  void SetSelected(bool selected) override;
  znConstraintKind GetConstraintKind() const override { return znConstraintKind::plain; }
  // The members' items, in the order of their end objects.
  void GetParents(std::list<znItemHandle>& parents, const znItemLookup* lookup) const override;

  // Whether a relation of the group's kind has the object at one of its two ends.
  bool Involves(const gobject* object) const;
  // The end objects of the relations of the group's kind in relation order, first end first,
  // each once; the list is cleared first unless kept.
  void CollectEndObjects(std::vector<gobject_ptr>& objects, bool keep) const;
  // The first end of the first relation when it is of the group's kind; empty otherwise.
  gobject_ptr GetFirstEndObject() const;

  void GetEdges(std::vector<gobject_ptr>& edges, bool append) const;
  const std::vector<gobject_ptr>& Edges() const { return relations_; }
  // The relations replaced, then every member deselected.
  void SetEdges(const std::vector<gobject_ptr>& edges);
  // No member flag set, and no relation object selected.
  void ClearMemberSelection();
  bool IsMemberSelected(int index) const;
  void SetMemberSelected(int index, bool selected);

  // The two objects a group relation ties: an edge's ends, a congruence's segments; false for
  // anything else.
  static bool RelationEnds(const gobject* relation, gobject*& first, gobject*& second);

  // Set by the group's manager (1, 2, 3 ... oldest first) and by the reader.
  std::int32_t markNumber = 0;

 private:
  // Whether the relation counts for the group's kind.
  bool OfKind(const gobject_ptr& relation) const {
    return relation && (kind_ == 0 || relation->kind() == kind_);
  }

  std::int32_t kind_;
  std::vector<gobject_ptr> relations_;
  std::vector<bool> memberSelection_;
};
