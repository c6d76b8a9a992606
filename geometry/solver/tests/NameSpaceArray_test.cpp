// Tests of name spaces: owners, reference counts and arrays of spaces.
#include "geometry/solver/NameSpaceArray.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/nodes/SimpleNameGenerator.h"
#include "engine/nodes/ZQName.h"
#include "geometry/solver/ReferenceCountedNameSpace.h"
#include "geometry/solver/SimpleNameSpace.h"
#include "geometry/solver/SymScalarLookupMapNameSpace.h"
#include "geometry/solver/VariableEngine.h"

namespace {

// These tests drive spaces that record which names are taken, first one at a time and then
// gathered in an array. Generators act as owner keys: a take, release or clear made with another
// generator leaves a space unchanged. The array passes such calls on to its members and reports a
// name as taken when one of them holds it. The later tests cover the look-up by text and the
// generation stamps, which let a repeated look-up skip stamped members that have not changed.
TEST(SimpleNameSpace, OnlyItsOwnerTakesReleasesAndClears) {
  SimpleNameGenerator owner(L"a", nullptr), other(L"b", nullptr);
  SimpleNameSpace space(&owner);
  const ZQName a(L"a"), sub(L"x", L"0");
  space.take(a, &other);
  EXPECT_FALSE(space.contains(a));
  space.take(a, &owner);
  space.take(sub, &owner);
  EXPECT_TRUE(space.contains(a));
  EXPECT_TRUE(space.contains(ZQName(L"x[0]"))) << "compared by text";
  space.release(a, &other);
  space.clear(&other);
  EXPECT_TRUE(space.contains(a));
  // Even the owner is refused: this kind keeps names without counting references.
  EXPECT_FALSE(space.add_reference(a, &owner));
  space.release(a, &owner);
  EXPECT_FALSE(space.contains(a));
  space.clear(&owner);
  EXPECT_FALSE(space.contains(sub));
  space.take(a, &owner);
  // Unlike clear, this takes no generator, so ownership plays no part.
  space.clear_all();
  EXPECT_FALSE(space.contains(a));
}

TEST(ReferenceCountedNameSpace, ANameStaysTakenUntilItsLastReferenceGoes) {
  SimpleNameGenerator owner(L"z", nullptr), other(L"q", nullptr);
  ReferenceCountedNameSpace space(&owner);
  const ZQName z(L"z", L"0");
  space.take(z, &owner);
  EXPECT_TRUE(space.add_reference(z, &owner));
  // The count runs 1 after the first take, 2 after add_reference, and still 2 here. The foreign
  // calls below leave it alone, so the owner needs two releases to free the name.
  space.take(z, &owner);
  EXPECT_EQ(space.references(z), 2) << "a second take leaves the count";
  EXPECT_FALSE(space.add_reference(z, &other));
  space.release(z, &other);
  space.release(z, &owner);
  EXPECT_TRUE(space.contains(z));
  space.release(z, &owner);
  EXPECT_FALSE(space.contains(z));
  // Releasing a name that is already free must not push its count below zero, or the next
  // reference would not start at 1.
  space.release(z, &owner);
  EXPECT_TRUE(space.add_reference(z, &owner)) << "a free name is taken with one reference";
  EXPECT_EQ(space.references(z), 1);
  space.clear(&owner);
  EXPECT_FALSE(space.contains(z));
  space.take(z, &owner);
  EXPECT_EQ(space.references(z), 1) << "taken again after clearing, from one";
}

TEST(NameSpaceArray, ANameTakenInOneMemberIsTakenInTheArray) {
  SimpleNameGenerator first(L"p", nullptr), second(L"q", nullptr);
  NameSpaceArray array(2);
  array.push(std::make_unique<SimpleNameSpace>(&first));
  array.push(std::make_unique<ReferenceCountedNameSpace>(&second));
  array.push(std::make_unique<SimpleNameSpace>(&second));
  EXPECT_EQ(array.count(), 2) << "a full array drops further spaces";

  const ZQName p(L"p"), q(L"q");
  array.take(p, &first);
  EXPECT_TRUE(array.contains(p));
  // The member holding p does not count, and the one that counts belongs to the other generator,
  // so both refuse.
  EXPECT_FALSE(array.add_reference(p, &first)) << "no member counts references for it";
  EXPECT_TRUE(array.add_reference(q, &second));
  EXPECT_TRUE(array.contains(q));
  array.release(p, &second);
  EXPECT_TRUE(array.contains(p)) << "released by a generator that does not own it";
  array.clear(&first);
  EXPECT_FALSE(array.contains(p));
  EXPECT_TRUE(array.contains(q));
  array.clear_all();
  EXPECT_FALSE(array.contains(q));
}

TEST(NameSpaceArray, GeneratorsSharingAnArrayNeverHandOutOneNameTwice) {
  NameSpaceArray array(2);
  // Both generators build names from the same prefix and consult the array. They differ only in
  // the member space each one owns, so right skips n0, held by left, and left then skips n1.
  SimpleNameGenerator left(L"n", &array), right(L"n", &array);
  array.push(std::make_unique<SimpleNameSpace>(&left));
  array.push(std::make_unique<SimpleNameSpace>(&right));
  EXPECT_EQ(left.next_free_name().ToString(), L"n0");
  EXPECT_EQ(right.next_free_name().ToString(), L"n1");
  EXPECT_EQ(left.next_free_name().ToString(), L"n2");
  right.release(ZQName(L"n0"));
  EXPECT_TRUE(array.contains(ZQName(L"n0"))) << "only its taker gives a name back";
  left.release(ZQName(L"n0"));
  // The reset makes right search from the start again, where n0 is free once left has released it.
  right.reset();
  EXPECT_EQ(right.next_free_name().ToString(), L"n0");
}

// A kind that knows only contains: the array's spelled look-up must still reach it.
class OddSubscripts : public NameSpace {
 public:
  bool contains(const ZQName& name) const override {
    CEString base, subscript;
    // The subscript is read only once the name is known to have one, so m0 is rejected before
    // back() is called. For k[3] the last digit gives 3 % 2 == 1, taken; k[4] gives 0.
    return name->GetSubscriptParts(base, subscript) && (subscript.back() - L'0') % 2 == 1;
  }
};

TEST(NameSpaceArray, EveryMemberAnswersTheSpelledLookUpAsItsOwn) {
  SimpleNameGenerator owner(L"m", nullptr);
  auto inner = std::make_unique<NameSpaceArray>(2);
  inner->push(std::make_unique<SimpleNameSpace>(&owner));
  inner->push(std::make_unique<OddSubscripts>());
  NameSpaceArray outer(2);
  outer.push(std::move(inner));
  const struct {
    ZQName name;
    bool taken;
  } cases[] = {{ZQName(L"m", L"0"), true},  {ZQName(L"m[0]"), true}, {ZQName(L"k", L"3"), true},
               {ZQName(L"k", L"4"), false}, {ZQName(L"m0"), false},  {ZQName(L"m", L"2"), false}};
  // The take passes through two arrays before it reaches the space that owner may write to.
  outer.take(ZQName(L"m", L"0"), &owner);
  for (const auto& c : cases) {
    EXPECT_EQ(outer.contains(c.name), c.taken) << c.name.ToString();
    EXPECT_EQ(outer.contains_text(c.name, c.name.ToString()), c.taken) << c.name.ToString();
  }
}

// A stamped space of texts that counts how often it is asked.
class CountedTexts : public NameSpace {
 public:
  bool contains_text(const ZQName&, const CEString& text) const override {
    ++asked;
    return texts_.count(text) != 0;
  }
  std::uint64_t generation() const override { return generation_; }
  void Add(const CEString& text) {
    texts_.insert(text);
    // A new stamp must follow every insertion; with the old one, a text found absent before would
    // still be skipped.
    generation_ = NameSpace::NewGeneration();
  }
  mutable int asked = 0;

 private:
  std::set<CEString> texts_;
  std::uint64_t generation_ = NameSpace::NewGeneration();
};

// The look-up with a stamp answers as the plain one after every kind of change, and skips the
// stamped members only while none of them changed.
TEST(NameSpaceArray, ATextFoundAbsentIsLookedUpAgainOnceAStampedMemberChanges) {
  SimpleNameGenerator owner(L"u", nullptr);
  VariableEngine variables;
  // Its stamps are drawn before those of the member pushed below. Pushed last, it checks that the
  // array notices a new member whose own stamp is old.
  auto older = std::make_unique<CountedTexts>();
  older->Add(L"w");
  // The raw pointer stays valid after the move in case 10, because the array then owns the object.
  CountedTexts* late = older.get();
  NameSpaceArray array(4);
  array.push(std::make_unique<SimpleNameSpace>(&owner));
  auto counted = std::make_unique<CountedTexts>();
  CountedTexts* stamped = counted.get();
  array.push(std::move(counted));
  array.push(std::make_unique<SymScalarLookupMapNameSpace>(&variables));
  EXPECT_EQ(array.generation(), 0u) << "a member keeps no stamp";

  const ZQName u(L"u"), w(L"w");
  // Each text needs its own stamp, since the absence of u says nothing about w. Zero means not yet
  // looked up.
  std::uint64_t absentU = 0, absentW = 0;
  const struct {
    const char* change;
    const ZQName* name;
    bool taken;
    bool asked;
  } cases[] = {
      {"first look-up", &u, false, true},
      {"nothing changed", &u, false, false},
      {"the unstamped member takes it", &u, true, false},
      {"the unstamped member gives it back", &u, false, false},
      {"the stamped member gets another text", &u, false, true},
      {"nothing changed again", &u, false, false},
      {"a user variable bears it", &u, true, true},
      {"the variables cleared", &u, false, true},
      {"the stamped member gets it", &u, true, true},
      {"another text, first look-up", &w, false, true},
      {"a member made earlier pushed", &w, true, true},
  };
  int step = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    // The labels are row indexes of the table above, so inserting or moving a row means
    // renumbering them.
    switch (step++) {
      case 2: array.take(u, &owner); break;
      case 3: array.release(u, &owner); break;
      case 4: stamped->Add(L"v"); break;
      case 6: variables.variables().Add(SymScalar(u, ZQReal(1), true)); break;
      case 7: variables.clear(); break;
      case 8: stamped->Add(L"u"); break;
      case 10: array.push(std::move(older)); break;
      default: break;
    }
    const int before = stamped->asked;
    std::uint64_t& absent = c.name == &u ? absentU : absentW;
    EXPECT_EQ(array.contains_text_since(*c.name, c.name->ToString(), absent), c.taken);
    // This check must come before the plain look-up below, which asks the stamped member too and
    // would raise the count.
    EXPECT_EQ(stamped->asked - before, c.asked ? 1 : 0);
    EXPECT_EQ(array.contains_text(*c.name, c.name->ToString()), c.taken);
  }
  // Both calls come from the last row: one from the look-up with a stamp, one from the plain one.
  EXPECT_EQ(late->asked, 2);
}

TEST(SymScalarLookupMapNameSpace, ItsStampMovesWithEachRegistrationAndEachMap) {
  VariableEngine variables;
  SymScalarLookupMapNameSpace space(&variables);
  const std::uint64_t first = space.generation();
  EXPECT_NE(first, 0u);
  variables.variables().Add(SymScalar(ZQName(L"a"), ZQReal(1), true));
  const std::uint64_t added = space.generation();
  EXPECT_NE(added, first);
  variables.variables().Add(SymScalar(ZQName(L"a"), ZQReal(2), true));
  EXPECT_EQ(space.generation(), added) << "a text already registered changes nothing";
  variables.clear();
  EXPECT_NE(space.generation(), added);
  // The map is empty again as at the start, yet the first stamp must not return: an absence
  // recorded under it would wrongly look current.
  EXPECT_NE(space.generation(), first);
  EXPECT_EQ(SymScalarLookupMapNameSpace(nullptr).generation(), 0u);
}

}  // namespace
