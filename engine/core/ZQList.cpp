// The engine's circular list: linking, unlinking, iteration and the sort.
#include "engine/core/ZQList.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/EntityComparison.h"
#include "engine/core/QuirelleAssert.h"
#include "engine/core/WriteStamp.h"

namespace {

constexpr std::int32_t kBubbleLimit = 150;

// A linear, null-terminated run of nodes.
struct Run {
  ZQListNode* head = nullptr;
  ZQListNode* tail = nullptr;
  std::int32_t count = 0;
};

void BubbleSort(Run& run, const EntityComparison& comparison) {
  // Each pass carries the largest item of the unsorted front to its place; the sorted tail
  // grows by one, so every pass makes one comparison fewer.
  for (std::int32_t comparisons = run.count - 1; comparisons > 0; --comparisons) {
    bool exchanged = false;
    ZQListNode* node = run.head;
    for (std::int32_t k = 0; k < comparisons; ++k, node = node->next) {
      if (comparison.compare(node->item, node->next->item) == CompareResult::After) {
        std::swap(node->item, node->next->item);
        exchanged = true;
      }
    }
    if (!exchanged) break;
  }
}

void PushBack(Run& run, ZQListNode* node) {
  node->next = nullptr;
  if (run.tail)
    run.tail->next = node;
  else
    run.head = node;
  run.tail = node;
  ++run.count;
}

void PushFront(Run& run, ZQListNode* node) {
  node->next = run.head;
  run.head = node;
  if (!run.tail) run.tail = node;
  ++run.count;
}

// Unlinks node (whose predecessor in the run is previous, null for the head) from the run.
void Unlink(Run& run, ZQListNode* previous, ZQListNode* node) {
  if (previous)
    previous->next = node->next;
  else
    run.head = node->next;
  if (run.tail == node) run.tail = previous;
  node->next = nullptr;
  --run.count;
}

void SortRun(Run& run, const EntityComparison& comparison);

void QuickSort(Run& run, const EntityComparison& comparison) {
  // Split into the n/2 nodes in front of the middle node, the middle node (the pivot) and the
  // rest.
  const std::int32_t leftCount = run.count / 2;
  Run left;
  Run right;
  ZQListNode* node = run.head;
  for (std::int32_t k = 0; k < leftCount; ++k) {
    ZQListNode* next = node->next;
    PushBack(left, node);
    node = next;
  }
  ZQListNode* pivot = node;
  node = pivot->next;
  pivot->next = nullptr;
  while (node) {
    ZQListNode* next = node->next;
    PushBack(right, node);
    node = next;
  }
  const void* pivotItem = pivot->item;

  // Exchange pairs of misplaced items between the parts, then move the surplus of the side
  // that still has misplaced items across.
  ZQListNode* leftPrevious = nullptr;
  ZQListNode* l = left.head;
  ZQListNode* rightPrevious = nullptr;
  ZQListNode* r = right.head;
  for (;;) {
    while (l && comparison.compare(l->item, pivotItem) != CompareResult::After) {
      leftPrevious = l;
      l = l->next;
    }
    while (r && comparison.compare(r->item, pivotItem) != CompareResult::Before) {
      rightPrevious = r;
      r = r->next;
    }
    if (l && r) {
      std::swap(l->item, r->item);
      leftPrevious = l;
      l = l->next;
      rightPrevious = r;
      r = r->next;
      continue;
    }
    if (l) {
      // No more items before the pivot on the right: every remaining left item after it goes
      // to the end of the right part.
      while (l) {
        ZQListNode* next = l->next;
        if (comparison.compare(l->item, pivotItem) == CompareResult::After) {
          Unlink(left, leftPrevious, l);
          PushBack(right, l);
        } else {
          leftPrevious = l;
        }
        l = next;
      }
    } else if (r) {
      // No more items after the pivot on the left: every remaining right item before it goes
      // to the front of the left part.
      while (r) {
        ZQListNode* next = r->next;
        if (comparison.compare(r->item, pivotItem) == CompareResult::Before) {
          Unlink(right, rightPrevious, r);
          PushFront(left, r);
        } else {
          rightPrevious = r;
        }
        r = next;
      }
    }
    break;
  }

  SortRun(left, comparison);
  SortRun(right, comparison);

  // Join: left part, pivot, right part.
  Run joined = left;
  PushBack(joined, pivot);
  if (right.head) {
    joined.tail->next = right.head;
    joined.tail = right.tail;
    joined.count += right.count;
  }
  run = joined;
}

// The comparison of a sort, polling the cancel hook every so many calls: one sort of a long
// list can take seconds.
class PollingComparison : public EntityComparison {
 public:
  explicit PollingComparison(const EntityComparison& inner) : inner_(inner) {}
  CompareResult compare(const void* a, const void* b) const override {
    if ((++calls_ & 1023u) == 0) AlgebraCancel::CheckCancel();
    return inner_.compare(a, b);
  }
  EntityComparison* Clone() const override { return inner_.Clone(); }

 private:
  const EntityComparison& inner_;
  mutable std::uint32_t calls_ = 0;
};

void SortRun(Run& run, const EntityComparison& comparison) {
  if (run.count < 2) return;
  if (run.count < kBubbleLimit)
    BubbleSort(run, comparison);
  else
    QuickSort(run, comparison);
}

}  // namespace

ZQListIterator::ZQListIterator(const ZQList& list) : current_(list.LastNode()), list_(&list) {}

void* ZQListIterator::First() {
  if (!current_) return nullptr;
  current_ = list_->LastNode();
  if (!current_) return nullptr;
  return Next();
}

void* ZQListIterator::Next() {
  if (!current_) return nullptr;
  current_ = current_->next;
  void* item = current_->item;
  if (current_ == list_->LastNode()) current_ = nullptr;
  return item;
}

ZQList::~ZQList() {
  delete iterator_;
  FreeNodes();
}

void ZQList::Insert(void* item) {
  WriteStamp::Note(this);
  if (!item) return;
  ZQListNode* node = new ZQListNode{nullptr, item};
  if (!last_) {
    node->next = node;
    last_ = node;
  } else {
    node->next = last_->next;
    last_->next = node;
  }
  ++count_;
}

void ZQList::Append(void* item) {
  WriteStamp::Note(this);
  if (!item) return;
  Insert(item);
  last_ = last_->next;
}

void ZQList::InsertAfter(ZQListNode* node, void* item) {
  WriteStamp::Note(this);
  if (!item) return;
  if (!node || !last_) {
    Append(item);
    return;
  }
  node->next = new ZQListNode{node->next, item};
  ++count_;
}

void ZQList::InsertAfterKeepLast(ZQListNode* node, void* item) {
  WriteStamp::Note(this);
  if (!item) return;
  if (!node || !last_) {
    Append(item);
    return;
  }
  InsertAfter(node, item);
  if (node == last_) last_ = node->next;
}

void* ZQList::First() const {
  return last_ ? last_->next->item : nullptr;
}

void* ZQList::Last() const {
  return last_ ? last_->item : nullptr;
}

void* ZQList::SecondItem() const {
  return ItemAt(1);
}

void* ZQList::ThirdItem() const {
  return ItemAt(2);
}

void* ZQList::FourthItem() const {
  return ItemAt(3);
}

ZQListNode* ZQList::NodeAt(std::int32_t index) const {
  if (!last_ || index < 0) return nullptr;
  ZQListNode* node = last_->next;
  // The walk is circular; only the remainder matters.
  for (std::int32_t k = index % count_; k > 0; --k) node = node->next;
  return node;
}

void* ZQList::ItemAt(std::int32_t index) const {
  ZQListNode* node = NodeAt(index);
  return node ? node->item : nullptr;
}

void ZQList::MoveNodeToBack(ZQListNode* previous, ZQListNode* node) {
  WriteStamp::Note(this);
  QUIRELLE_ASSERT(last_ && node != last_ && previous->next == node);
  previous->next = node->next;
  node->next = last_->next;
  last_->next = node;
  last_ = node;
}

void ZQList::MoveLastNodeAfter(ZQListNode* previous, ZQListNode* after) {
  WriteStamp::Note(this);
  QUIRELLE_ASSERT(last_ && previous != last_ && previous->next == last_ && after != previous);
  ZQListNode* node = last_;
  previous->next = node->next;
  last_ = previous;
  if (!after) after = last_;
  node->next = after->next;
  after->next = node;
}

void ZQList::Unlink(ZQListNode* previous, ZQListNode* node) {
  if (node == previous) {
    last_ = nullptr;
  } else {
    previous->next = node->next;
    if (node == last_) last_ = previous;
  }
  delete node;
  --count_;
}

void* ZQList::RemoveFirst() {
  WriteStamp::Note(this);
  if (!last_) return nullptr;
  ZQListNode* first = last_->next;
  void* item = first->item;
  Unlink(last_, first);
  return item;
}

void* ZQList::RemoveLast() {
  WriteStamp::Note(this);
  if (!last_) return nullptr;
  ZQListNode* previous = last_;
  while (previous->next != last_) previous = previous->next;
  void* item = last_->item;
  Unlink(previous, last_);
  return item;
}

void ZQList::Remove(const void* item) {
  WriteStamp::Note(this);
  if (!last_) return;
  ZQListNode* previous = last_;
  ZQListNode* node = last_->next;
  for (std::int32_t k = 0; k < count_; ++k) {
    if (node->item == item) {
      Unlink(previous, node);
      return;
    }
    previous = node;
    node = node->next;
  }
}

void ZQList::SwapPositions(std::int32_t i, std::int32_t j) {
  WriteStamp::Note(this);
  if (i == j || i < 0 || j < 0 || i >= count_ || j >= count_) return;
  if (i > j) std::swap(i, j);
  // Open the circle at the last node, relink the linear run, then close it again.
  ZQListNode* head = last_->next;
  ZQListNode* tail = last_;
  tail->next = nullptr;
  ZQListNode* aPrevious = nullptr;
  ZQListNode* a = head;
  for (std::int32_t k = 0; k < i; ++k) {
    aPrevious = a;
    a = a->next;
  }
  ZQListNode* bPrevious = a;
  ZQListNode* b = a->next;
  for (std::int32_t k = i + 1; k < j; ++k) {
    bPrevious = b;
    b = b->next;
  }
  if (aPrevious)
    aPrevious->next = b;
  else
    head = b;
  if (bPrevious == a) {
    a->next = b->next;
    b->next = a;
  } else {
    bPrevious->next = a;
    std::swap(a->next, b->next);
  }
  if (tail == b) tail = a;
  tail->next = head;
  last_ = tail;
}

void ZQList::Splice(ZQList& other) {
  WriteStamp::Note(this);
  WriteStamp::Note(&other);
  if (&other == this || !other.last_) return;
  if (last_) {
    // Open both circles after their last nodes and close them as one.
    ZQListNode* first = last_->next;
    last_->next = other.last_->next;
    other.last_->next = first;
  }
  last_ = other.last_;
  count_ += other.count_;
  other.last_ = nullptr;
  other.count_ = 0;
}

void ZQList::Clear() {
  WriteStamp::Note(this);
  FreeNodes();
}

void ZQList::FreeNodes() {
  if (last_) {
    ZQListNode* node = last_->next;
    last_->next = nullptr;
    while (node) {
      ZQListNode* next = node->next;
      delete node;
      node = next;
    }
  }
  last_ = nullptr;
  count_ = 0;
}

void ZQList::ClearDeleting(void (*deleteItem)(void*), void (*prefetchItem)(const void*)) {
  WriteStamp::Note(this);
  FreeDeleting(deleteItem, prefetchItem);
}

void ZQList::FreeDeleting(void (*deleteItem)(void*), void (*prefetchItem)(const void*)) {
  if (last_) {
    ZQListNode* node = last_->next;
    last_->next = nullptr;
    last_ = nullptr;
    count_ = 0;
    while (node) {
      ZQListNode* next = node->next;
      // Long lists of freed trees wait on memory: the next link and item are fetched while
      // this one is deleted.
      if (next) {
        __builtin_prefetch(next->next);
        if (prefetchItem) prefetchItem(next->item);
      }
      deleteItem(node->item);
      delete node;
      node = next;
    }
  }
}

void* ZQList::Rewind() {
  delete iterator_;
  iterator_ = new ZQListIterator(*this);
  return iterator_->First();
}

void* ZQList::Next() {
  return iterator_ ? iterator_->Next() : nullptr;
}

void ZQList::SortItems(const EntityComparison& comparison) {
  WriteStamp::Note(this);
  if (count_ < 2) return;
  Run run;
  run.head = last_->next;
  run.tail = last_;
  run.count = count_;
  // The sort relinks nodes into runs of its own; a comparison that throws (a cancel, a tree
  // too deep to compare) must not leave the list half linked. The nodes in their first order
  // make it whole again, with its items in whatever order the sort had reached.
  std::vector<ZQListNode*> nodes;
  nodes.reserve(static_cast<std::size_t>(count_));
  for (ZQListNode* node = last_->next; nodes.size() < static_cast<std::size_t>(count_);
       node = node->next)
    nodes.push_back(node);
  last_->next = nullptr;
  try {
    SortRun(run, PollingComparison(comparison));
  } catch (...) {
    for (std::size_t k = 0; k + 1 < nodes.size(); ++k) nodes[k]->next = nodes[k + 1];
    nodes.back()->next = nodes.front();
    last_ = nodes.back();
    throw;
  }
  run.tail->next = run.head;
  last_ = run.tail;
}
