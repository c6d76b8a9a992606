// Tests of the engine's circular list: linking, the iteration protocol, removal, swapping and
// sorting.
#include "engine/core/ZQList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "engine/core/EntityComparison.h"

namespace {

// Items are chars of a fixed alphabet, so that lists print as strings.
char kItems[] = "abcdefghijklmnopqrstuvwxyz";
void* ListItem(char c) {
  return &kItems[c - 'a'];
}

std::string Walk(const ZQList& list) {
  std::string s;
  ZQListIterator walk(list);
  for (void* item = walk.First(); item; item = walk.Next()) s += *static_cast<char*>(item);
  return s;
}

void Fill(ZQList& list, const std::string& items) {
  for (char c : items) list.Append(ListItem(c));
}

TEST(ZQList, SpliceMovesEveryNodeInOrder) {
  struct Case {
    const char* into;
    const char* from;
  };
  const Case cases[] = {{"abc", "de"}, {"", "de"}, {"abc", ""}, {"", ""}, {"a", "b"}};
  for (const Case& c : cases) {
    ZQList into;
    ZQList from;
    Fill(into, c.into);
    Fill(from, c.from);
    into.Splice(from);
    EXPECT_EQ(Walk(into), std::string(c.into) + c.from);
    EXPECT_EQ(into.Count(),
              static_cast<std::int32_t>(std::string(c.into).size() + std::string(c.from).size()));
    EXPECT_TRUE(from.IsEmpty());
    EXPECT_EQ(Walk(from), "");
    into.Append(ListItem('z'));
    EXPECT_EQ(Walk(into).back(), 'z') << "the last node moved with the splice";
  }
  ZQList self;
  Fill(self, "ab");
  self.Splice(self);
  EXPECT_EQ(Walk(self), "ab");
}

TEST(ZQList, OneItemIsFirstAndLastAndIsWalkedOnce) {
  ZQList list;
  list.Append(ListItem('a'));
  EXPECT_EQ(list.First(), list.Last());
  EXPECT_EQ(Walk(list), "a");
  EXPECT_EQ(list.Count(), 1);
}

TEST(ZQList, InsertingAtTheFrontAndAfterNodes) {
  ZQList insert;
  Fill(insert, "ab");
  insert.Insert(ListItem('x'));
  EXPECT_EQ(Walk(insert), "xab");

  ZQList after;
  Fill(after, "ab");
  after.InsertAfter(after.LastNode(), ListItem('x'));
  EXPECT_EQ(Walk(after), "xab") << "after the last node comes the first";

  ZQList keepLast;
  Fill(keepLast, "ab");
  keepLast.InsertAfterKeepLast(keepLast.LastNode(), ListItem('x'));
  EXPECT_EQ(Walk(keepLast), "abx");

  ZQList middle;
  Fill(middle, "ab");
  middle.InsertAfter(middle.FirstNode(), ListItem('x'));
  middle.InsertAfter(nullptr, ListItem('y'));
  middle.Insert(nullptr);
  EXPECT_EQ(Walk(middle), "axby");
  EXPECT_EQ(middle.Count(), 4);
}

TEST(ZQList, AppendingWhileWalking) {
  ZQList list;
  Fill(list, "ab");
  ZQListIterator walk(list);
  std::string seen(1, *static_cast<char*>(walk.First()));
  list.Append(ListItem('c'));  // after a was returned: reached after b
  for (void* item = walk.Next(); item; item = walk.Next()) {
    seen += *static_cast<char*>(item);
    if (seen == "abc") list.Append(ListItem('d'));  // after the last was returned: not reached
  }
  EXPECT_EQ(seen, "abc");
  EXPECT_EQ(Walk(list), "abcd");
  EXPECT_EQ(walk.First(), nullptr) << "the walk has ended";
}

TEST(ZQList, UnlinkingTheItemBeforeTheCurrentOneWhileWalking) {
  // The flattening walk: fetch the next item first, then unlink the one examined.
  ZQList list;
  Fill(list, "abcd");
  ZQListIterator walk(list);
  std::string seen;
  void* item = walk.First();
  while (item) {
    void* next = walk.Next();
    seen += *static_cast<char*>(item);
    if (item == ListItem('b') || item == ListItem('d')) list.Remove(item);
    item = next;
  }
  EXPECT_EQ(seen, "abcd");
  EXPECT_EQ(Walk(list), "ac");
}

TEST(ZQList, FixedIndexesWrapAround) {
  ZQList list;
  Fill(list, "abc");
  EXPECT_EQ(list.SecondItem(), ListItem('b'));
  EXPECT_EQ(list.FourthItem(), ListItem('a'));
  EXPECT_EQ(list.ItemAt(4), ListItem('b'));
  ZQList empty;
  EXPECT_EQ(empty.First(), nullptr);
  EXPECT_EQ(empty.SecondItem(), nullptr);
  EXPECT_EQ(empty.ItemAt(0), nullptr);
}

TEST(ZQList, RemovingNodes) {
  ZQList list;
  Fill(list, "abcd");
  EXPECT_EQ(list.RemoveFirst(), ListItem('a'));
  EXPECT_EQ(list.RemoveLast(), ListItem('d'));
  list.Remove(ListItem('z'));
  EXPECT_EQ(Walk(list), "bc");
  list.Remove(ListItem('c'));
  EXPECT_EQ(list.Last(), ListItem('b'));
  list.Remove(ListItem('b'));
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.RemoveFirst(), nullptr);
  EXPECT_EQ(list.RemoveLast(), nullptr);
}

TEST(ZQList, SwappingPositions) {
  struct Case {
    int i, j;
    const char* want;
  };
  const Case cases[] = {{0, 4, "ebcda"}, {4, 0, "ebcda"}, {1, 2, "acbde"}, {0, 1, "bacde"},
                        {3, 4, "abced"}, {1, 3, "adcbe"}, {2, 2, "abcde"}, {0, 5, "abcde"}};
  for (const Case& c : cases) {
    ZQList list;
    Fill(list, "abcde");
    list.SwapPositions(c.i, c.j);
    EXPECT_EQ(Walk(list), c.want) << c.i << "," << c.j;
    EXPECT_EQ(list.Last(), ListItem(c.want[4])) << c.i << "," << c.j;
    EXPECT_EQ(list.Count(), 5);
  }
  ZQList two;
  Fill(two, "ab");
  two.SwapPositions(0, 1);
  EXPECT_EQ(Walk(two), "ba");
}

TEST(ZQList, InternalIteratorAndClear) {
  ZQList list;
  EXPECT_EQ(list.Next(), nullptr) << "no iterator yet";
  Fill(list, "ab");
  EXPECT_EQ(list.Rewind(), ListItem('a'));
  EXPECT_EQ(list.Next(), ListItem('b'));
  EXPECT_EQ(list.Next(), nullptr);
  EXPECT_EQ(list.Rewind(), ListItem('a'));
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.First(), nullptr);
  EXPECT_EQ(list.Rewind(), nullptr);
}

// Each item goes in order, with the list already empty, and an item appended meanwhile stays.
TEST(ZQList, ClearingWithADeleterHandsOverEveryItemInOrderFromAnEmptyList) {
  static ZQList* list;
  static std::string handed;
  ZQList own;
  list = &own;
  handed.clear();
  Fill(own, "abcd");
  own.ClearDeleting([](void* item) {
    const bool first = item == ListItem('a');
    EXPECT_EQ(list->Count(), first ? 0 : 1);
    EXPECT_EQ(list->First(), first ? nullptr : ListItem('z'));
    if (first) list->Append(ListItem('z'));
    handed += *static_cast<char*>(item);
  });
  EXPECT_EQ(handed, "abcd");
  EXPECT_EQ(Walk(own), "z");
  own.ClearDeleting([](void* item) { handed += *static_cast<char*>(item); });
  EXPECT_EQ(handed, "abcdz");
  EXPECT_EQ(own.Count(), 0);
  own.ClearDeleting([](void*) { ADD_FAILURE() << "an empty list has no items"; });
}

class IntComparison : public EntityComparison {
 public:
  CompareResult compare(const void* a, const void* b) const override {
    const int x = *static_cast<const int*>(a), y = *static_cast<const int*>(b);
    return CompareOrdered(x, y);
  }
  EntityComparison* Clone() const override { return new IntComparison; }
};

TEST(ZQList, SortingOnBothSidesOfTheBubbleLimitAndWithRepeats) {
  std::mt19937 random(7);
  for (int n : {0, 1, 2, 3, 149, 150, 151, 400, 2000}) {
    for (bool repeats : {false, true}) {
      std::vector<int> values(static_cast<std::size_t>(n));
      std::iota(values.begin(), values.end(), 0);
      if (repeats)
        for (int& v : values) v %= 7;
      std::shuffle(values.begin(), values.end(), random);
      ZQList list;
      for (int& v : values) list.Append(&v);
      list.SortItems(IntComparison());

      std::vector<int> sorted;
      ZQListIterator walk(list);
      for (void* item = walk.First(); item; item = walk.Next())
        sorted.push_back(*static_cast<int*>(item));
      std::vector<int> want = values;
      std::sort(want.begin(), want.end());
      EXPECT_EQ(sorted, want) << n << (repeats ? " with repeats" : "");
      if (n) {
        EXPECT_EQ(*static_cast<int*>(list.Last()), want.back());
      }
      EXPECT_EQ(list.Count(), n);
    }
  }
}

// Throws from the given call on, as a cancel or a tree too deep to compare does.
class ThrowingComparison : public IntComparison {
 public:
  explicit ThrowingComparison(int calls) : left_(calls) {}
  CompareResult compare(const void* a, const void* b) const override {
    if (--left_ < 0) throw 1;
    return IntComparison::compare(a, b);
  }

 private:
  mutable int left_;
};

TEST(ZQList, ASortStoppedByAThrowLeavesEveryItemLinked) {
  std::mt19937 random(11);
  for (int n : {5, 149, 400, 2000}) {
    for (int calls : {0, 1, 7, 100, 1000, 5000}) {
      std::vector<int> values(static_cast<std::size_t>(n));
      std::iota(values.begin(), values.end(), 0);
      std::shuffle(values.begin(), values.end(), random);
      ZQList list;
      for (int& v : values) list.Append(&v);
      try {
        list.SortItems(ThrowingComparison(calls));
      } catch (int) {
      }
      // The same items, each once, in some order; walking, appending and sorting work again.
      std::vector<int> seen;
      ZQListIterator walk(list);
      for (void* item = walk.First(); item; item = walk.Next())
        seen.push_back(*static_cast<int*>(item));
      std::sort(seen.begin(), seen.end());
      std::vector<int> want(static_cast<std::size_t>(n));
      std::iota(want.begin(), want.end(), 0);
      EXPECT_EQ(seen, want) << n << " items, thrown at call " << calls;
      EXPECT_EQ(list.Count(), n);
      list.SortItems(IntComparison());
      EXPECT_EQ(*static_cast<int*>(list.Last()), n - 1);
    }
  }
}

}  // namespace
