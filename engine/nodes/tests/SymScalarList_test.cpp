// Tests of the scalar lists: ownership, popping, ordered insertion, merge walks, sorting, text and
// streams.
#include "engine/nodes/SymScalarList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "engine/core/ZQReadFile.h"
#include "engine/core/ZQWriteFile.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/tests/support/TestNodes.h"

namespace SymScalarList_test {

namespace {

// Keeps the given order and any duplicates, in contrast to OrderedInts below.
SymScalarList Ints(std::initializer_list<int> values) {
  SymScalarList list;
  for (int v : values) list.Append(TestInt(v));
  return list;
}

// Inserts one value at a time, so the arguments may come in any order and equal ones collapse to a
// single item.
OrderedSymScalarList OrderedInts(std::initializer_list<int> values) {
  OrderedSymScalarList list;
  for (int v : values) list.InsertSorted(TestInt(v));
  return list;
}

TEST(SymScalarList, PoppingAndRemovingItems) {
  SymScalarList list = Ints({1, 2, 3});
  SymScalar out(0);
  ASSERT_TRUE(list.PopBack(out));
  EXPECT_EQ(out.AsString(15), L"3");
  EXPECT_EQ(list.AsString(15), L"{1,2}");
  ASSERT_TRUE(list.PopFront(out));
  EXPECT_EQ(out.AsString(15), L"1");
  EXPECT_EQ(list.AsString(15), L"{2}");

  // With one item every index wraps to it: 7 mod 1 is 0.
  EXPECT_EQ(list.RemoveAt(7).AsString(15), L"2") << "a one-item list loses it whatever the index";
  // On an empty list the pops report failure through their result, while the indexed calls below
  // return a zero scalar. A caller of those cannot tell an empty list from a stored zero without
  // checking the count.
  EXPECT_FALSE(list.PopFront(out));
  EXPECT_FALSE(list.PopBack(out));
  EXPECT_TRUE(list.RemoveAt(0).IsZero());
  EXPECT_TRUE(list.ItemAt(0).IsZero());

  SymScalarList three = Ints({4, 5, 6});
  EXPECT_EQ(three.RemoveAt(1).AsString(15), L"5");
  EXPECT_EQ(three.AsString(15), L"{4,6}");
  // Two items are left, so index 3 wraps to 3 mod 2 = 1, the second item.
  EXPECT_EQ(three.ItemAt(3).AsString(15), L"6") << "indexes wrap around";
}

TEST(SymScalarList, ItemsAreOwnedCopiesSharingTheirNodes) {
  // Nodes are counted relative to this starting number, so nodes alive elsewhere do not disturb
  // the check.
  const int before = TestNode::alive;
  {
    SymScalar x = Var(L"x");
    SymScalarList list;
    list.Append(x);
    list.Append(x);
    // One reference for x and one for each of the two entries; the list does not merge repeated
    // items.
    EXPECT_EQ(x.Node()->ReferenceCount(), 3);
    SymScalarList copy(list);
    EXPECT_EQ(x.Node()->ReferenceCount(), 5);
    copy = Ints({1});
    // Assigning over the copy releases its two handles to x, taking the count from 5 back to 3.
    EXPECT_EQ(x.Node()->ReferenceCount(), 3);
  }
  EXPECT_EQ(TestNode::alive, before);
}

TEST(SymScalarList, TextOfTheItems) {
  EXPECT_EQ(SymScalarList().AsString(15), L"{}");
  SymScalarList list;
  list.Append(TestInt(1));
  list.Append(Var(L"x"));
  EXPECT_EQ(list.AsString(15), L"{1,x}");
  SymScalarList reals;
  reals.Append(Real(2.5));
  // The list passes the format word on to its items: 2.5 comes out with two decimals, trailing
  // zero included.
  EXPECT_EQ(reals.AsString(0x20 | 2), L"{2.50}") << "with the digits given";
}

TEST(SymScalarList, EqualityIdentityAndType) {
  SymScalar x = Var(L"x");
  OrderedSymScalarList list;
  list.Append(x);
  list.Append(TestInt(3));
  // ContainsEqual compares what the scalars are, so a newly made x matches. ContainsNode below
  // compares the node itself, so it does not.
  EXPECT_TRUE(list.ContainsEqual(Var(L"x")));
  EXPECT_FALSE(list.ContainsNode(Var(L"x"))) << "another node";
  EXPECT_TRUE(list.ContainsNode(x));
  // The integer 3 has type code 1; nothing in the list has code 12.
  EXPECT_TRUE(list.ContainsType(1));
  EXPECT_FALSE(list.ContainsType(12));

  SymScalarList more;
  more.Append(x);
  more.Append(Var(L"x"));
  // What counts as new is decided by node, not by equality: the shared x is skipped, and the
  // second x is appended although an equal item is present.
  list.AddAllNew(more);
  EXPECT_EQ(list.Count(), 3) << "only the other x node is new";
}

TEST(OrderedSymScalarList, InsertingSortedSkipsEqualItems) {
  // The second 3 and the second 1 find an equal item in place and are dropped, leaving four items
  // of the six given.
  OrderedSymScalarList list = OrderedInts({5, 1, 3, 3, 9, 1});
  EXPECT_EQ(list.AsString(15), L"{1,3,5,9}");
  list.InsertSorted(TestInt(5));
  EXPECT_EQ(list.AsString(15), L"{1,3,5,9}");
  // The source is a plain list, and its items land at both ends and in the middle: 0 before 1, 4
  // between 3 and 5, 10 after 9.
  list.InsertAllSorted(Ints({0, 4, 10}));
  EXPECT_EQ(list.AsString(15), L"{0,1,3,4,5,9,10}");

  OrderedSymScalarList reversed{ReverseCanonicalComparison()};
  for (int v : {2, 7, 4}) reversed.InsertSorted(TestInt(v));
  EXPECT_EQ(reversed.AsString(15), L"{2,4,7}") << "integers of one kind compare by value";
}

TEST(OrderedSymScalarList, MergeWalks) {
  const OrderedSymScalarList a = OrderedInts({1, 2, 3, 5});
  const OrderedSymScalarList b = OrderedInts({2, 3, 4, 5});
  // A merge walk relies on both lists being in the same order. Here 1 is passed over as smaller
  // than 2, and the first equal pair is 2.
  EXPECT_EQ(a.FirstCommon(b).AsString(15), L"2");
  // With nothing in common the result is still a scalar with a node, recognised by type code 46,
  // so callers test the code rather than a null pointer.
  EXPECT_EQ(OrderedInts({1, 3}).FirstCommon(OrderedInts({2, 4})).Node()->TypeCode(), 46);
  OrderedSymScalarList both;
  a.IntersectInto(b, both);
  // 1 occurs only in a and 4 only in b, so both are stepped over; the result goes to the list
  // passed in.
  EXPECT_EQ(both.AsString(15), L"{2,3,5}");
}

TEST(SymScalarList, SortingGivesOneOrderOnBothSidesOfTheBubbleLimit) {
  // A fixed seed makes the shuffles repeatable from run to run.
  std::mt19937 random(11);
  const CanonicalComparison canonical;
  // The two sizes lie on either side of the length at which the sort changes its method; both have
  // to give the same order.
  for (int n : {149, 150}) {
    std::vector<int> values(static_cast<std::size_t>(n));
    std::iota(values.begin(), values.end(), 0);
    std::shuffle(values.begin(), values.end(), random);
    SymScalarList list;
    for (int v : values) list.Append(TestInt(v));
    EXPECT_FALSE(list.IsSorted(canonical));
    list.Sort(canonical);
    EXPECT_TRUE(list.IsSorted(canonical)) << n;
    // The values are a permutation of 0 to n-1, so after sorting the item at position k must be k
    // itself.
    for (int k = 0; k < n; ++k) EXPECT_EQ(list.ItemAt(k).Value(), ZQReal(k)) << n << " at " << k;
  }
  // Variables and numbers: the numbers first, then the variables by name.
  SymScalarList mixed;
  for (const wchar_t* name : {L"y", L"b", L"x"}) mixed.Append(Var(name));
  mixed.Append(TestInt(2));
  mixed.Sort(canonical);
  EXPECT_EQ(mixed.AsString(15), L"{2,b,x,y}");
}

TEST(SymScalarList, IgnoreNumbersIteratorSkipsNumbers) {
  SymScalarList list;
  list.Append(TestInt(1));
  list.Append(Var(L"x"));
  list.Append(Real(2.0));
  list.Append(Var(L"y"));
  list.Append(TestInt(3));
  // Numbers stand at the head, in the middle and at the end of the list, so First must skip as
  // well as Next, and the walk must still end with null after the last variable. Integers and
  // reals both count as numbers.
  IgnoreNumbersListIterator walk(list);
  CEString seen;
  for (SymScalar* item = walk.First(); item; item = walk.Next()) seen += item->AsString(15);
  EXPECT_EQ(seen, L"xy");
  SymScalarListIterator all(list);
  int count = 0;
  for (SymScalar* item = all.First(); item; item = all.Next()) ++count;
  EXPECT_EQ(count, 5);
}

TEST(SymScalarList, StreamBodyKeepsSharing) {
  SymScalar x = Var(L"x", 1.5);
  SymScalarList list;
  list.Append(x);
  list.Append(Sum({x, TestInt(2)}));
  ZQMemWriteFile writer;
  // The same content is written twice, once before BeginWrite and once after it. Node indexes are
  // cleared before each pass, since a node that already has one would be written as a mere
  // reference.
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) writer.BeginWrite();
    ZQListIterator walk(list);
    for (void* item = walk.First(); item; item = walk.Next())
      static_cast<SymScalar*>(item)->ZeroIndexes();
    list.Write(writer);
  }
  RefCountPtr<ZQBufObject> buffer = writer.Buffer();
  ASSERT_TRUE(buffer);

  TestNodeFactory factory;
  ZQMemReadFile reader(buffer->Data(), buffer->Size(), &factory);
  SymScalarList read;
  read.Read(reader);
  ASSERT_FALSE(reader.Failed());
  EXPECT_EQ(read.AsString(15), L"{x,(x+2)}");
  // The x in the list and the x inside the sum must come back as one node, not as two equal ones.
  EXPECT_EQ(read.First()->Node(), NodeAs<TestOperator>(*read.Last()).operands[0].Node());
  EXPECT_EQ(read.First()->Value(), ZQReal(1.5));
}

TEST(SymScalarList, StreamBodyWithAnImpossibleCountFails) {
  // The total size of 12 covers the two header words and the count alone, and the table size of 1
  // means no objects. A count of 1000 therefore has no bytes behind it.
  const std::int32_t bytes[] = {8 + 4, 1, 1000};  // header, then a count no stream this size holds
  TestNodeFactory factory;
  ZQMemReadFile reader(bytes, sizeof bytes, &factory);
  SymScalarList read;
  read.Read(reader);
  EXPECT_TRUE(reader.Failed());
  // The count is refused before any item is added, so the list stays empty.
  EXPECT_EQ(read.Count(), 0);
}

}  // namespace

}  // namespace SymScalarList_test
