// The engine's list: a circular singly linked list of untyped item pointers that keeps only its
// last node.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/SmallBlockCache.h"

class EntityComparison;
class ZQList;

// One link. The list never looks inside its items and never stores a null item.
struct ZQListNode {
  // Links come and go by the thousand in long sums: from the thread's small-block lists.
  static void* operator new(std::size_t size) { return small_block_cache::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept {
    small_block_cache::Free(block, size);
  }

  ZQListNode* next = nullptr;
  void* item = nullptr;
};

// Walks a list from its first item. The end test compares with the list's last node at the
// moment of each step, so an item appended before the step that returns the then last item is
// reached, one appended after that is not. Unlinking the node whose item was returned before
// the current one is allowed; no other change while walking is supported.
class ZQListIterator {
 public:
  explicit ZQListIterator(const ZQList& list);
  ZQListIterator(const ZQListIterator&) = default;
  ZQListIterator& operator=(const ZQListIterator&) = default;

  // The first item, and the walk goes on from it; null for a list that was empty when the
  // iterator was made and for a walk that has ended.
  void* First();
  // The next item, null after the last.
  void* Next();

 protected:
  // The node of the item returned last; null at the end.
  ZQListNode* current_;
  const ZQList* list_;
};

// Appending and prepending are constant time through the single last pointer. Items are not
// owned: the subclasses that own theirs free them.
class ZQList {
 public:
  ZQList() = default;
  ZQList(const ZQList&) = delete;
  ZQList& operator=(const ZQList&) = delete;
  // Frees the nodes and the internal iterator, not the items.
  virtual ~ZQList();

  // At the front. A null item is ignored.
  virtual void Insert(void* item);
  // At the end.
  void Append(void* item);
  // After the given node; at the end when the node is null or the list empty. After the last
  // node the item becomes the first one and the last node stays.
  void InsertAfter(ZQListNode* node, void* item);
  // The same, but an item inserted after the last node becomes the last.
  void InsertAfterKeepLast(ZQListNode* node, void* item);

  // Null for an empty list.
  void* First() const;
  void* Last() const;
  // Indexes 1, 2 and 3; the walk is circular, so on a shorter list it wraps around; null for
  // an empty list.
  void* SecondItem() const;
  void* ThirdItem() const;
  void* FourthItem() const;
  // 0-based from the first item; indexes at or above the count wrap around; null for an empty
  // list or a negative index.
  void* ItemAt(std::int32_t index) const;

  // Unlink and return the item (null when empty); the item is not freed.
  void* RemoveFirst();
  void* RemoveLast();
  // Unlinks the first node holding exactly that pointer; nothing when none does.
  void Remove(const void* item);
  // Exchanges the nodes at two 0-based positions by relinking; positions outside the list and
  // equal positions do nothing.
  void SwapPositions(std::int32_t i, std::int32_t j);
  // Relinks node, which follows previous (the last node for the first one) and is not the
  // last, to the end; no node is made or freed.
  void MoveNodeToBack(ZQListNode* previous, ZQListNode* node);
  // Relinks the last node, which follows previous, after the node after (at the front for
  // null), which is not previous; undoes MoveNodeToBack.
  void MoveLastNodeAfter(ZQListNode* previous, ZQListNode* after);
  // Moves every node of the other list, in order, to the end of this one, in constant time;
  // the other list is left empty. A list spliced into itself is left as it is.
  void Splice(ZQList& other);
  // Frees every node, not the items.
  void Clear();
  // Frees every node in one walk from the first, handing its item to deleteItem just before.
  // The list is empty from the start of the walk, so an item's deletion that reaches it sees
  // it empty, and what it appends stays. prefetchItem, when given, sees the next item before
  // the current one is deleted, so that it can fetch ahead what deleting that item will read.
  void ClearDeleting(void (*deleteItem)(void*), void (*prefetchItem)(const void*) = nullptr);

  // The internal iterator: Rewind replaces it by a new one at the start and returns the first
  // item; Next steps it and returns null after the last item or when there is none.
  void* Rewind();
  void* Next();

  std::int32_t Count() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }
  ZQListNode* LastNode() const { return last_; }
  ZQListNode* FirstNode() const { return last_ ? last_->next : nullptr; }

  // Sorts the items by the comparison by exchanging item pointers
  // and relinking nodes, without allocating: bubble sort below 150 items, otherwise quicksort
  // by partition around the middle item, its parts sorted by the same rule. Not stable.
  void SortItems(const EntityComparison& comparison);

 protected:
  // Clear and ClearDeleting for a list that is going: they note no write (WriteStamp.h), as
  // only a list its holder let go dies.
  void FreeNodes();
  void FreeDeleting(void (*deleteItem)(void*), void (*prefetchItem)(const void*) = nullptr);

 private:
  void Unlink(ZQListNode* previous, ZQListNode* node);
  ZQListNode* NodeAt(std::int32_t index) const;

  ZQListNode* last_ = nullptr;
  std::int32_t count_ = 0;
  ZQListIterator* iterator_ = nullptr;
};
