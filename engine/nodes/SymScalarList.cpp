// Lists of owned symbolic scalars: ownership, ordered insertion, merge walks, sorting and stream
// bodies.
#include "engine/nodes/SymScalarList.h"

#include "engine/core/ZQReadFile.h"
#include "engine/core/ZQWriteFile.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/NodeMakers.h"
#include "engine/nodes/RValue.h"

namespace {

// The smallest SymScalar body: value kind, value, node reference.
constexpr std::int32_t kMinScalarBodyBytes = 4 + 8 + 4;

SymScalar* ItemOf(ZQListNode* node) {
  return static_cast<SymScalar*>(node->item);
}

void DeleteItem(void* item) {
  delete static_cast<SymScalar*>(item);
}

// The node's reference count is read first when its handle is deleted.
void PrefetchItem(const void* item) {
  __builtin_prefetch(static_cast<const SymScalar*>(item)->Node());
}

}  // namespace

SymScalarList::SymScalarList(const SymScalarList& other) : ZQList() {
  AppendAll(other);
}

SymScalarList& SymScalarList::operator=(const SymScalarList& other) {
  if (this == &other) return *this;
  DeleteAll();
  AppendAll(other);
  return *this;
}

SymScalarList::~SymScalarList() {
  FreeDeleting(DeleteItem, PrefetchItem);
}

void SymScalarList::Append(const SymScalar& scalar) {
  ZQList::Append(new SymScalar(scalar));
}

void SymScalarList::AppendAll(const SymScalarList& other) {
  ZQListIterator walk(other);
  for (void* item = walk.First(); item; item = walk.Next()) Append(*static_cast<SymScalar*>(item));
}

SymScalar SymScalarList::ItemAt(std::int32_t index) const {
  const SymScalar* item = static_cast<const SymScalar*>(ZQList::ItemAt(index));
  return item ? *item : SymScalar(0);
}

bool SymScalarList::PopFront(SymScalar& out) {
  SymScalar* item = static_cast<SymScalar*>(RemoveFirst());
  if (!item) return false;
  out = *item;
  delete item;
  return true;
}

bool SymScalarList::PopBack(SymScalar& out) {
  SymScalar* item = static_cast<SymScalar*>(RemoveLast());
  if (!item) return false;
  out = *item;
  delete item;
  return true;
}

SymScalar SymScalarList::RemoveAt(std::int32_t index) {
  if (Count() == 0) return SymScalar(0);
  if (Count() == 1) index = 0;
  if (index < 0 || index >= Count()) return SymScalar(0);
  SymScalar* item = static_cast<SymScalar*>(ZQList::ItemAt(index));
  Remove(item);
  SymScalar result = *item;
  delete item;
  return result;
}

void SymScalarList::DeleteAll() {
  ClearDeleting(DeleteItem, PrefetchItem);
}

void SymScalarList::CopyTreeAll() {
  ZQListIterator walk(*this);
  for (void* item = walk.First(); item; item = walk.Next())
    static_cast<SymScalar*>(item)->CopyTree();
}

void SymScalarList::DeepCopyAll() {
  ZQListIterator walk(*this);
  for (void* item = walk.First(); item; item = walk.Next())
    static_cast<SymScalar*>(item)->DeepCopy();
}

bool SymScalarList::ContainsEqual(const SymScalar& scalar) const {
  const CanonicalComparison canonical;
  ZQListIterator walk(*this);
  for (void* item = walk.First(); item; item = walk.Next())
    if (static_cast<SymScalar*>(item)->Compare(scalar, canonical) == CompareResult::Equal)
      return true;
  return false;
}

bool SymScalarList::ContainsType(std::int32_t code) const {
  ZQListIterator walk(*this);
  for (void* item = walk.First(); item; item = walk.Next())
    if (static_cast<SymScalar*>(item)->Node()->TypeCode() == code) return true;
  return false;
}

bool SymScalarList::IsSorted(const SymScalarComparison& comparison) const {
  if (Count() < 2) return true;
  ZQListNode* node = FirstNode();
  for (std::int32_t k = 1; k < Count(); ++k, node = node->next)
    if (ItemOf(node)->Compare(*ItemOf(node->next), comparison) == CompareResult::After)
      return false;
  return true;
}

void SymScalarList::Sort(const SymScalarComparison& comparison) {
  if (IsSorted(comparison)) return;
  SortItems(SymScalarAsEntityComparison(&comparison));
}

CEString SymScalarList::AsString(int digits) const {
  CEString text = L"{";
  ZQListIterator walk(*this);
  bool first = true;
  for (void* item = walk.First(); item; item = walk.Next()) {
    if (!first) text += L",";
    first = false;
    text += static_cast<SymScalar*>(item)->AsString(digits);
  }
  return text + L"}";
}

void SymScalarList::Write(ZQWriteFile& out) const {
  out.WriteInt(Count());
  ZQListIterator walk(*this);
  for (void* item = walk.First(); item; item = walk.Next())
    static_cast<SymScalar*>(item)->Write(out);
}

void SymScalarList::Read(ZQReadFile& in) {
  const std::int32_t count = in.ReadCount(kMinScalarBodyBytes);
  for (std::int32_t k = 0; k < count && !in.Failed(); ++k) {
    SymScalar item(nullptr);
    item.Read(in);
    if (in.Failed()) break;
    Append(item);
  }
}

SymScalar* SymScalarListIterator::Next() {
  return static_cast<SymScalar*>(ZQListIterator::Next());
}

SymScalar* SymScalarListIterator::First() {
  return static_cast<SymScalar*>(ZQListIterator::First());
}

SymScalar* IgnoreNumbersListIterator::Next() {
  SymScalar* item = SymScalarListIterator::Next();
  while (item && item->Node()->IsNumber()) item = SymScalarListIterator::Next();
  return item;
}

SymScalar* IgnoreNumbersListIterator::First() {
  SymScalar* item = SymScalarListIterator::First();
  while (item && item->Node()->IsNumber()) item = SymScalarListIterator::Next();
  return item;
}

OrderedSymScalarList::OrderedSymScalarList() : comparison_(new CanonicalComparison) {}

OrderedSymScalarList::OrderedSymScalarList(const SymScalarComparison& comparison)
    : comparison_(comparison.Clone()) {}

OrderedSymScalarList::OrderedSymScalarList(const OrderedSymScalarList& other)
    : SymScalarList(other), comparison_(other.comparison_->Clone()) {}

OrderedSymScalarList& OrderedSymScalarList::operator=(const OrderedSymScalarList& other) {
  if (this == &other) return *this;
  SymScalarList::operator=(other);
  SymScalarComparison* comparison = other.comparison_->Clone();
  delete comparison_;
  comparison_ = comparison;
  return *this;
}

OrderedSymScalarList::~OrderedSymScalarList() {
  delete comparison_;
}

void OrderedSymScalarList::InsertSorted(const SymScalar& scalar) {
  ZQListNode* previous = nullptr;
  ZQListNode* node = FirstNode();
  for (std::int32_t k = 0; k < Count(); ++k, previous = node, node = node->next) {
    const CompareResult r = scalar.Compare(*ItemOf(node), *comparison_);
    if (r == CompareResult::Equal) return;
    if (r == CompareResult::Before) {
      if (previous)
        InsertAfter(previous, new SymScalar(scalar));
      else
        ZQList::Insert(new SymScalar(scalar));
      return;
    }
  }
  Append(scalar);
}

void OrderedSymScalarList::InsertAllSorted(const SymScalarList& other) {
  ZQListIterator walk(other);
  for (void* item = walk.First(); item; item = walk.Next())
    InsertSorted(*static_cast<SymScalar*>(item));
}

bool OrderedSymScalarList::ContainsNode(const SymScalar& scalar) const {
  ZQListIterator walk(*this);
  for (void* item = walk.First(); item; item = walk.Next())
    if (static_cast<SymScalar*>(item)->Node() == scalar.Node()) return true;
  return false;
}

void OrderedSymScalarList::AddAllNew(const SymScalarList& other) {
  ZQListIterator walk(other);
  for (void* item = walk.First(); item; item = walk.Next()) {
    const SymScalar& scalar = *static_cast<SymScalar*>(item);
    if (!ContainsNode(scalar)) Append(scalar);
  }
}

SymScalar OrderedSymScalarList::FirstCommon(const OrderedSymScalarList& other) const {
  ZQListIterator mine(*this);
  ZQListIterator theirs(other);
  SymScalar* a = static_cast<SymScalar*>(mine.First());
  SymScalar* b = static_cast<SymScalar*>(theirs.First());
  while (a && b) {
    const CompareResult r = a->Compare(*b, *comparison_);
    if (r == CompareResult::Equal) return *a;
    if (r == CompareResult::After)
      b = static_cast<SymScalar*>(theirs.Next());
    else
      a = static_cast<SymScalar*>(mine.Next());
  }
  return MakeErrorNode(0);
}

void OrderedSymScalarList::IntersectInto(const OrderedSymScalarList& other,
                                         OrderedSymScalarList& out) const {
  ZQListIterator mine(*this);
  ZQListIterator theirs(other);
  SymScalar* a = static_cast<SymScalar*>(mine.First());
  SymScalar* b = static_cast<SymScalar*>(theirs.First());
  while (a && b) {
    const CompareResult r = a->Compare(*b, *comparison_);
    if (r == CompareResult::Equal) {
      out.InsertSorted(*a);
      a = static_cast<SymScalar*>(mine.Next());
      b = static_cast<SymScalar*>(theirs.Next());
    } else if (r == CompareResult::After) {
      b = static_cast<SymScalar*>(theirs.Next());
    } else {
      a = static_cast<SymScalar*>(mine.Next());
    }
  }
}
