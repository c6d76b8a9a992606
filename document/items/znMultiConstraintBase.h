// The base of the group constraints (parallel lines, congruent segments): the engine relations
// that tie the group's members pair by pair, and one selection flag per member.
#pragma once

#include <cstdint>
#include <vector>

#include "document/items/znItem.h"

class znMultiConstraintBase : public znItem {
 public:
  explicit znMultiConstraintBase(const gobject_ptr& firstRelation);
  ~znMultiConstraintBase() override;

  znItemClass GetItemClass() const override { return znItemClass::point; }
  // Any member selected.
  bool IsSelected() const override;
  bool IsShownWithAnyParent() const override { return true; }
  // Every member, one more than the relations.
  void SetSelected(bool selected) override;
  znConstraintKind GetConstraintKind() const override { return znConstraintKind::plain; }
  // The members' items, in the order of their end objects.
  void GetParents(std::list<znItemHandle>& parents, const znItemLookup* lookup) const override;

  // Whether a relation of the group has the object at one of its two ends.
  virtual bool Involves(const gobject* object) const = 0;
  // The relations' end objects in relation order, first end first, each once; the list is
  // cleared first unless kept.
  virtual void CollectEndObjects(std::vector<gobject_ptr>& objects, bool keep) const = 0;
  // The first end of the first relation; empty without one.
  virtual gobject_ptr GetFirstEndObject() const = 0;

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

 protected:
  // The end objects of the relations of the kind (every kind for 0), each once, in order.
  void CollectEnds(std::vector<gobject_ptr>& objects, bool keep, std::int32_t kind) const;
  bool InvolvesEnd(const gobject* object, std::int32_t kind) const;
  gobject_ptr FirstEnd(std::int32_t kind) const;

 private:
  std::vector<gobject_ptr> relations_;
  std::vector<bool> memberSelection_;
};
