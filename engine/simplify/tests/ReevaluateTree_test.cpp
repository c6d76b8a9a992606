// Tests that the stack walk of SymScalar::Reevaluate refreshes large trees exactly as the
// recursive functional does.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AlgebraException.h"
#include "engine/nodes/NodeMakers.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/TestNodes.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"
#include "engine/simplify/ZQRealReevaluateFunctional.h"

namespace {

using variable_test::IntermediateOf;
using variable_test::UserVariable;

// A one-operand test sum that counts its value computations, so that a walk that descends into
// a shared node twice (or skips it) shows in the counts even where the numbers agree.
class CountingSum : public TestOperator {
 public:
  explicit CountingSum(std::vector<SymScalar> ops) : TestOperator(12, std::move(ops)) {}
  ZQReal ComputeValue() const override {
    ++computes;
    return TestOperator::ComputeValue();
  }
  mutable int computes = 0;
};

SymScalar Counted(std::vector<SymScalar> ops) {
  return SymScalar(new CountingSum(std::move(ops)));
}

// One generated formula: its root and the variables whose values the test changes.
struct Formula {
  SymScalar root;
  std::vector<SymScalar> variables;
};

SymScalar Var(Formula& f, const std::wstring& name, double value) {
  f.variables.push_back(UserVariable(CEString(name.c_str()), value));
  return f.variables.back();
}

// An intermediate variable whose name variable the test changes too, through a handle of its
// own: the variable's handle on it then holds the old number until a walk refreshes it.
SymScalar Intermediate(Formula& f, const std::wstring& name, const SymScalar& definition) {
  SymScalar v = IntermediateOf(CEString(name.c_str()), definition);
  f.variables.push_back(*v.Node()->IntermediateNameHandle());
  return v;
}

// A chain of intermediate variables, each defined by the one before and used twice.
Formula IntermediateChain() {
  Formula f;
  const SymScalar x = Var(f, L"x", 0.7), y = Var(f, L"y", -1.3);
  SymScalar v = x;
  for (int i = 0; i < 150; ++i) {
    SymScalar definition = (i % 3 == 0) ? v * x + y : (i % 3 == 1 ? sin(v) + v * y : v * v - x);
    v = Intermediate(f, L"v" + std::to_wstring(i), definition);
  }
  f.root = v * y + cos(v);
  return f;
}

// Levels that each use the level below twice, through counting nodes: 2^30 paths.
Formula SharedSubtrees() {
  Formula f;
  const SymScalar x = Var(f, L"x", 0.3);
  SymScalar e = Counted({x});
  for (int level = 0; level < 30; ++level) {
    const SymScalar product(new TestOperator(13, {e, x}));
    e = Counted({SymScalar(new TestOperator(12, {product, e}))});
  }
  f.root = e;
  return f;
}

// Bound variables inside and around intermediate variables: one bound to an expression of
// others, an intermediate variable defined by a bound variable, one defined by another
// intermediate variable, and counting nodes shared between them.
Formula BoundVariables() {
  Formula f;
  SymScalar a = Var(f, L"a", 2.0), b = Var(f, L"b", 0.5), t = Var(f, L"t", 0.25);
  const SymScalar shared = Counted({a * b + SymScalar(1)});
  t.Node()->BindValue(a * SymScalar(3) + b);
  const SymScalar u = Intermediate(f, L"u", t);
  const SymScalar w = Intermediate(f, L"w", u);
  const SymScalar z = Intermediate(f, L"z", Counted({shared, w}));
  SymScalar sum = SymScalar(0);
  for (int i = 0; i < 40; ++i) sum = sum + (i % 2 ? z * t : w * shared + u);
  f.root = sum * z + t;
  return f;
}

// Long lists of operands: a sum of many products sharing an intermediate variable.
Formula LongLists() {
  Formula f;
  const SymScalar x = Var(f, L"x", 1.1), y = Var(f, L"y", 0.9);
  const SymScalar v = Intermediate(f, L"v", x * y + sin(x));
  SymScalar sum = SymScalar(0);
  for (int i = 0; i < 300; ++i) {
    const SymScalar k(i + 2);
    SymScalar term = (i % 2) ? k * v * x : k * y * v + cos(x * k);
    sum = sum + term;
  }
  f.root = sum * v;
  return f;
}

// A number's kind and bits, so that equal means bit-equal.
void Put(std::vector<std::uint64_t>& out, const ZQReal& value) {
  std::uint64_t bits = 0;
  static_assert(sizeof(value.value) == sizeof(bits));
  std::memcpy(&bits, &value.value, sizeof(bits));
  out.push_back(static_cast<std::uint64_t>(value.kind));
  out.push_back(bits);
}

// Gathers the operand handles a node hands to walks that enter intermediate variables.
class Operands : public SymScalarFunctional {
 public:
  bool EntersIntermediateVariables() override { return true; }
  void Visit(SymScalar& handle) override { handles.push_back(&handle); }
  void Apply(SymScalar&) override {}
  std::vector<SymScalar*> handles;
};

// Every handle's cached number as met in a plain recursive listing, with each node's cache, a
// variable's own number and a counting node's count at its first meeting.
void List(SymScalar& handle, std::set<const RValue*>& met, std::vector<std::uint64_t>& out) {
  RValue* node = handle.Node();
  Put(out, handle.Value());
  if (!met.insert(node).second) return;
  Put(out, node->CachedValue());
  if (const auto* variable = dynamic_cast<const RVVariable*>(node)) Put(out, variable->OwnValue());
  if (const auto* counting = dynamic_cast<const CountingSum*>(node))
    out.push_back(static_cast<std::uint64_t>(counting->computes));
  Operands operands;
  node->ForEachOperand(operands);
  for (SymScalar* operand : operands.handles) List(*operand, met, out);
  if (SymScalar* definition = node->IntermediateDefinitionHandle()) List(*definition, met, out);
  if (SymScalar* name = node->IntermediateNameHandle()) List(*name, met, out);
}

std::vector<std::uint64_t> Listing(SymScalar& root) {
  std::set<const RValue*> met;
  std::vector<std::uint64_t> out;
  List(root, met, out);
  return out;
}

TEST(ReevaluateTree, EveryHandleAndNodeTakesTheRecursiveWalksNumbers) {
  const struct {
    const char* name;
    Formula (*make)();
  } cases[] = {
      {"intermediate chain", IntermediateChain},
      {"shared subtrees", SharedSubtrees},
      {"bound variables", BoundVariables},
      {"long lists", LongLists},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Formula recursive = c.make(), stacked = c.make();
    ASSERT_EQ(Listing(recursive.root), Listing(stacked.root)) << "the twins are built alike";
    // Two rounds: new numbers, then new numbers again over the first round's caches.
    for (int round = 0; round < 2; ++round) {
      for (Formula* f : {&recursive, &stacked}) {
        for (std::size_t i = 0; i < f->variables.size(); ++i) {
          SymScalar& variable = f->variables[i];
          variable.SetValue(ZQReal(0.37 * static_cast<double>(i + 1) - 0.61 * round));
        }
      }
      ZQRealReevaluateFunctional reevaluate;
      reevaluate.Visit(recursive.root);
      stacked.root.Reevaluate();
      const std::vector<std::uint64_t> expected = Listing(recursive.root);
      EXPECT_NE(Listing(stacked.root).size(), 0u);
      ASSERT_EQ(Listing(stacked.root), expected) << "round " << round;
    }
  }
}

// Roots the walk refreshes without its stack, and two it must still walk: each handle made
// stale by a write through another handle of its node, or through itself.
TEST(ReevaluateTree, ALeafRootTakesTheRecursiveWalksNumbers) {
  const struct {
    const char* name;
    SymScalar (*make)(std::vector<SymScalar>& keep);
  } cases[] = {
      {"integer", [](std::vector<SymScalar>&) { return SymScalar(7); }},
      {"real", [](std::vector<SymScalar>&) { return MakeRealNode(ZQReal(0.3)); }},
      {"rational", [](std::vector<SymScalar>&) { return SymScalar(2) / SymScalar(3); }},
      {"pi", [](std::vector<SymScalar>&) { return Pi(); }},
      {"variable",
       [](std::vector<SymScalar>& keep) {
         keep.push_back(UserVariable(L"x", 0.5));
         return keep.back();
       }},
      {"bound variable",
       [](std::vector<SymScalar>& keep) {
         keep.push_back(UserVariable(L"y", 0.5));
         SymScalar t = UserVariable(L"t", 0.25);
         t.Node()->BindValue(keep.back() * SymScalar(3) + SymScalar(1));
         return t;
       }},
      {"intermediate",
       [](std::vector<SymScalar>& keep) {
         keep.push_back(UserVariable(L"z", 0.5));
         return IntermediateOf(CEString(L"v"), keep.back() * keep.back());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<SymScalar> recursive_inputs, stacked_inputs;
    SymScalar recursive = c.make(recursive_inputs), stacked = c.make(stacked_inputs);
    ASSERT_EQ(Listing(recursive), Listing(stacked)) << "the twins are built alike";
    for (int round = 0; round < 3; ++round) {
      for (auto* twin : {&recursive_inputs, &stacked_inputs})
        for (SymScalar& input : *twin) input.SetValue(ZQReal(1.25 - 0.7 * round));
      // The root's own handle written: a refresh takes its node's number again.
      if (round == 2) {
        recursive.SetCachedValue(ZQReal(-9.0));
        stacked.SetCachedValue(ZQReal(-9.0));
      }
      ZQRealReevaluateFunctional reevaluate;
      reevaluate.Visit(recursive);
      stacked.Reevaluate();
      ASSERT_EQ(Listing(stacked), Listing(recursive)) << "round " << round;
    }
  }
}

TEST(ReevaluateTree, ATreeDeeperThanTheWalkLimitIsRefusedAsByTheRecursiveWalk) {
  SymScalar x = UserVariable(L"x", 0.5);
  SymScalar e = x;
  for (int i = 0; i < WalkDepthGuard::kMaxWalkDepth + 10; ++i)
    e = SymScalar(new TestOperator(12, {e}));
  ZQRealReevaluateFunctional reevaluate;
  EXPECT_THROW(reevaluate.Visit(e), AlgebraException);
  EXPECT_THROW(e.Reevaluate(), AlgebraException);
  // The guard's count is back where it was: a shallow walk still runs.
  SymScalar shallow = SymScalar(new TestOperator(12, {x}));
  x.SetValue(ZQReal(4.0));
  shallow.Reevaluate();
  EXPECT_DOUBLE_EQ(shallow.Value().value, 4.0);
}

}  // namespace
