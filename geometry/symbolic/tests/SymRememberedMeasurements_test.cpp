// Tests of the remembered measurements: through drags and value changes a remembered result
// reads as a fresh measurement of the figure and of a twin solved afresh, and old figures are
// let go.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/ZQBigInteger.h"
#include "engine/core/ZQBigRational.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/IntegerVisitor.h"
#include "engine/nodes/NaryRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RVRational.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/variable_array.h"
#include "engine/simplify/ZQRealReevaluateFunctional.h"
#include "geometry/solver/gobject.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymMeasurements.h"
#include "geometry/symbolic/SymRememberedMeasurements.h"
#include "geometry/symbolic/tests/support/TestVariable.h"

namespace {

using symbolic_test::Var;

// A strip of points tied by user-variable distances, or a triangle, plus a point P placed by
// two user variables and two segments from the first point.
struct RememberedFigure {
  explicit RememberedFigure(bool strip) {
    const int n = strip ? 7 : 3;
    for (int i = 0; i < n; ++i) {
      const double x = strip ? i : (i == 1 ? 6.2 : i == 2 ? 0.7 : 0);
      const double y = strip ? (i % 2 ? 0.9 : 0) : (i == 2 ? 3.8 : 0.1 * i);
      points.push_back(Point(x, y));
    }
    for (int k = 1; k < n; ++k) Tie(k, k - 1);
    for (int k = 2; k < n; ++k) Tie(k, k - 2);
    u = UserVariable(L"u", 1.5);
    w = UserVariable(L"w", 0.8);
    P = Point(1.5, 0.8);
    engine.add_coordinate(P.Get(), u, w);
    first = engine.add_segment(points[0].Get(), points[1].Get(), false);
    Across();
  }
  SymScalar UserVariable(const std::wstring& name, double value) {
    SymScalar v;
    if (engine.variables().variables().Find(CEString(name.c_str()), v)) return v;
    v = Var(name.c_str(), value);
    engine.variables().variables().Add(v);
    return v;
  }
  gobject_ptr Point(double x, double y) {
    return engine.add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), true);
  }
  void Tie(int i, int j) {
    const std::wstring name = L"s" + std::to_wstring(i) + L"_" + std::to_wstring(j);
    const gobject_ptr& p = points[static_cast<std::size_t>(i)];
    const gobject_ptr& q = points[static_cast<std::size_t>(j)];
    const SymScalar v = UserVariable(name, ::distance(p->position(), q->position()).value);
    engine.add_distance(p.Get(), q.Get(), v);
    if (sides.size() < 2 * points.size()) sides.push_back(v);
  }
  void Across() { across = engine.add_segment(points[0].Get(), points.back().Get(), false); }
  bool Solve() { return engine.solve(false) == constraint_engine::solved; }
  void SetVariable(const SymScalar& v, double value) {
    variable_array values;
    values.resize(1);
    values.set_variable(0, v);
    values.set_value(0, ZQReal(value));
    engine.set_variable_values(values);
  }
  bool Drag(std::size_t point, double dx, double dy) {
    engine.clear_flags();
    engine.flag_object(*points[point]);
    if (!engine.translate_flagged(ZQReal(dx), ZQReal(dy))) return false;
    engine.solve(false);
    return true;
  }
  // The last point removed with what it defines, then put back where it was with its ties.
  void RemoveLastAndPutBack() {
    const s_point at = points.back()->position();
    engine.remove_object(points.back().Get(), nullptr, true);
    points.back() = Point(at.x.value, at.y.value);
    const int k = static_cast<int>(points.size()) - 1;
    Tie(k, k - 1);
    Tie(k, k - 2);
    Across();
  }

  // Every kind of exact measurement the figure has, with its options.
  // hit tells which of them were handed back remembered.
  std::vector<SymScalar> Measure(SymMeasurements m) {
    std::vector<SymScalar> out;
    hit.clear();
    reused.clear();
    std::size_t hits = engine.RememberedMeasurements().Hits();
    std::size_t again = engine.RememberedMeasurements().Reused();
    const auto add = [&](const SymScalar& s) {
      out.push_back(s);
      hit.push_back(engine.RememberedMeasurements().Hits() > hits);
      reused.push_back(engine.RememberedMeasurements().Reused() > again);
      hits = engine.RememberedMeasurements().Hits();
      again = engine.RememberedMeasurements().Reused();
    };
    add(m.symbolic_distance(points.front().Get(), points.back().Get()));
    add(m.symbolic_distance(P.Get(), first.Get()));
    add(m.symbolic_distance(P.Get(), points.back().Get()));
    add(m.symbolic_angle(first.Get(), across.Get(), 0, 0, false));
    add(m.symbolic_angle(first.Get(), across.Get(), 1, 0, true));
    add(m.symbolic_direction(across.Get(), true));
    add(m.symbolic_slope(first.Get()));
    SymScalar x, y;
    m.symbolic_coordinates(points.back().Get(), x, y);
    add(x);
    add(y);
    return out;
  }
  // The exact coordinates' nodes of the points.
  std::vector<const RValue*> Formulas() const {
    std::vector<const RValue*> nodes;
    for (const gobject_ptr& p : points) {
      const SymPoint exact = SymBasicGeomObj::ForObject(p.Get())->SymbolicPoint();
      nodes.push_back(exact.GetX().Node());
      nodes.push_back(exact.GetY().Node());
    }
    return nodes;
  }
  std::vector<SymScalar> Remembered() { return Measure(engine.Measurements()); }
  std::vector<SymScalar> Fresh() { return Measure(SymMeasurements(engine, engine.Context())); }

  SymFigureEngine engine;
  std::vector<gobject_ptr> points;
  std::vector<SymScalar> sides;
  SymScalar u, w;
  gobject_ptr P, first, across;
  std::vector<bool> hit;
  // Which were a copy handed out before and let go.
  std::vector<bool> reused;
};

void ExpectRememberedAlike(const std::vector<SymScalar>& got, const std::vector<SymScalar>& want,
                           const char* against) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(std::string(against) + ", measurement " + std::to_string(i));
    ASSERT_TRUE(got[i].Node() && want[i].Node());
    EXPECT_EQ(got[i].Node()->PrintLinear(15), want[i].Node()->PrintLinear(15));
    // The value a caller reads: the remembered one as handed back, the fresh one evaluated.
    SymScalar fresh = want[i];
    fresh.Reevaluate();
    const double v = fresh.Value().value;
    EXPECT_NEAR(got[i].Value().value, v, 1e-9 * std::fmax(1.0, std::fabs(v)));
  }
}

TEST(RememberedMeasurements, ReadAsFreshMeasurementsThroughDragsAndValueChanges) {
  enum What { kSide, kDrag, kCoordinate, kRemoveLast };
  struct Event {
    What what;
    std::size_t index;
    double a, b;
  };
  const Event events[] = {
      {kSide, 0, 1.05, 0},       {kDrag, 1, 0.05, -0.03},
      {kSide, 1, 0.98, 0},       {kCoordinate, 0, -1.2, 0},  // u changes sign
      {kCoordinate, 1, -0.6, 0},                             // P crosses the first segment's line
      {kDrag, 2, -0.04, 0.02},   {kRemoveLast, 0, 0, 0},
      {kSide, 0, 1.01, 0},       {kDrag, 2, 0.5, -9},  // across a branch
      {kDrag, 1, 0.02, 0.01},    {kSide, 2, 1.03, 0},
  };
  for (const bool strip : {false, true}) {
    RememberedFigure changed(strip), twin(strip);
    ASSERT_TRUE(changed.Solve());
    ASSERT_TRUE(twin.Solve());
    // What the last round handed out, and how it read then.
    std::vector<SymScalar> handed = changed.Remembered();
    ExpectRememberedAlike(handed, twin.Fresh(), "twin");
    std::vector<std::wstring> handedTexts;
    std::vector<double> handedValues;
    const auto note = [&](const std::vector<SymScalar>& results) {
      handed = results;
      handedTexts.clear();
      handedValues.clear();
      for (const SymScalar& r : results) {
        handedTexts.push_back(r.Node()->PrintLinear(15));
        handedValues.push_back(r.Value().value);
      }
    };
    note(handed);
    int step = 0, kept = 0;
    for (const Event& e : events) {
      SCOPED_TRACE((strip ? "strip, event " : "triangle, event ") + std::to_string(step++));
      const std::vector<const RValue*> before = changed.Formulas();
      for (RememberedFigure* f : {&changed, &twin}) {
        switch (e.what) {
          case kSide: {
            const SymScalar& side = f->sides[e.index];
            f->SetVariable(side, side.Value().value * e.a);
            break;
          }
          case kDrag: ASSERT_TRUE(f->Drag(e.index, e.a, e.b)); break;
          case kCoordinate: f->SetVariable(e.index == 0 ? f->u : f->w, e.a); break;
          case kRemoveLast:
            f->RemoveLastAndPutBack();
            f->Solve();
            break;
        }
      }
      twin.engine.set_dirty();
      ASSERT_TRUE(twin.Solve());
      const std::vector<SymScalar> remembered = changed.Remembered();
      // The shortcut is taken where the points kept their formulas.
      const bool same = changed.Formulas() == before;
      kept += same ? 1 : 0;
      if (same) {
        EXPECT_TRUE(changed.hit[0]);
      }
      ExpectRememberedAlike(remembered, changed.Fresh(), "the same figure");
      ExpectRememberedAlike(remembered, twin.Fresh(), "twin");
      // A result handed out is the caller's: measuring again leaves it as it was.
      for (std::size_t i = 0; i < handed.size(); ++i) {
        EXPECT_NE(handed[i].Node(), remembered[i].Node());
        EXPECT_EQ(handed[i].Node()->PrintLinear(15), handedTexts[i]);
        EXPECT_EQ(handed[i].Value().value, handedValues[i]);
      }
      note(remembered);
    }
    EXPECT_GE(kept, 5);
  }
}

// Every node of a result: operands, definitions and name variables of intermediate variables.
class AllNodes : public SymScalarFunctional {
 public:
  bool EntersIntermediateVariables() override { return true; }
  void Visit(SymScalar& handle) override {
    if (!handle.Node() || !nodes.insert(handle.Node()).second) return;
    if (handle.Node()->TypeCode() == CodeOf(NodeKind::IntermediateVariable)) {
      SymScalar name = handle.Node()->Operand1();
      Visit(name);
    }
    WalkOperands(handle);
  }
  void Apply(SymScalar&) override {}
  std::unordered_set<const RValue*> nodes;
};

std::unordered_set<const RValue*> NodesOf(const SymScalar& result) {
  AllNodes all;
  SymScalar handle = result;
  all.Visit(handle);
  return all.nodes;
}

bool ShareANode(const SymScalar& a, const SymScalar& b) {
  const std::unordered_set<const RValue*> left = NodesOf(a);
  for (const RValue* node : NodesOf(b))
    if (left.count(node)) return true;
  return false;
}

// The first node below the root that is neither a variable nor a number.
SymScalar InnerNode(const SymScalar& result) {
  for (const RValue* node : NodesOf(result))
    if (node != result.Node() && !node->IsVariable() && !node->IsNumber())
      return SymScalar(const_cast<RValue*>(node), node->CachedValue());
  return SymScalar(nullptr);
}

TEST(RememberedMeasurements, HandOutNewCopiesWhileACallerHoldsAnyNodeOfTheOldOnes) {
  RememberedFigure f(true), twin(true);
  ASSERT_TRUE(f.Solve());
  ASSERT_TRUE(twin.Solve());
  const auto measure = [&] {
    return f.engine.Measurements().symbolic_distance(f.points.front().Get(), f.points.back().Get());
  };
  // A side's new value keeps the figure's formulas.
  const auto change = [&](double dx) {
    for (RememberedFigure* g : {&f, &twin})
      g->SetVariable(g->sides[0], g->sides[0].Value().value + dx);
  };
  const auto expectFresh = [&](const SymScalar& got) {
    twin.engine.set_dirty();
    ASSERT_TRUE(twin.Solve());
    ExpectRememberedAlike({got}, {f.Fresh()[0]}, "the same figure");
    ExpectRememberedAlike({got}, {twin.Fresh()[0]}, "twin");
  };
  const SymScalar a = measure();
  const std::wstring aText = a.Node()->PrintLinear(15);
  const double aValue = a.Value().value;
  change(0.03);
  SymScalar b = measure();
  expectFresh(b);
  // While a is held, b is a new copy: it shares no node with a nor with what is remembered.
  EXPECT_FALSE(ShareANode(a, b));
  for (const SymScalar& kept : f.engine.RememberedMeasurements().RememberedResults()) {
    EXPECT_FALSE(ShareANode(a, kept));
    EXPECT_FALSE(ShareANode(b, kept));
  }
  // A caller keeps a whole result (a) and one inner node of another (b).
  SymScalar inner = InnerNode(b);
  ASSERT_TRUE(inner.Node());
  const std::wstring innerText = inner.Node()->PrintLinear(15);
  const double innerValue = inner.Node()->CachedValue().value;
  const std::unordered_set<const RValue*> bNodes = NodesOf(b);
  b = SymScalar(nullptr);
  const std::size_t reused = f.engine.RememberedMeasurements().Reused();
  change(-0.05);
  SymScalar c = measure();
  expectFresh(c);
  EXPECT_EQ(f.engine.RememberedMeasurements().Reused(), reused);
  EXPECT_FALSE(ShareANode(a, c));
  for (const RValue* node : NodesOf(c)) EXPECT_EQ(bNodes.count(node), 0u);
  EXPECT_EQ(a.Node()->PrintLinear(15), aText);
  EXPECT_EQ(a.Value().value, aValue);
  EXPECT_EQ(inner.Node()->PrintLinear(15), innerText);
  EXPECT_EQ(inner.Node()->CachedValue().value, innerValue);
  // Results let go are written again: a caller who holds nothing costs no copy.
  c = SymScalar(nullptr);
  inner = SymScalar(nullptr);
  change(0.04);
  c = measure();
  expectFresh(c);
  EXPECT_EQ(f.engine.RememberedMeasurements().Reused(), reused + 1);
  EXPECT_FALSE(ShareANode(a, c));
}

// Puts a new number node where the first number of a tree was, as a rewrite in place would.
class RewriteFirstNumber : public SymScalarFunctional {
 public:
  bool EntersIntermediateVariables() override { return true; }
  void Visit(SymScalar& handle) override {
    if (done || !handle.Node()) return;
    if (handle.Node()->IsNumber()) {
      handle = SymScalar(7);
      done = true;
      return;
    }
    WalkOperands(handle);
  }
  void Apply(SymScalar&) override {}
  bool done = false;
};

TEST(RememberedMeasurements, ACopyRewrittenByItsCallerIsNotHandedOutAgain) {
  RememberedFigure f(true), twin(true);
  ASSERT_TRUE(f.Solve());
  ASSERT_TRUE(twin.Solve());
  const auto measure = [&] {
    return f.engine.Measurements().symbolic_distance(f.points.front().Get(), f.points.back().Get());
  };
  SymScalar a = measure();
  RewriteFirstNumber rewrite;
  rewrite.Visit(a);
  ASSERT_TRUE(rewrite.done);
  a = SymScalar(nullptr);
  const SymRememberedMeasurements& memo = f.engine.RememberedMeasurements();
  const std::size_t hits = memo.Hits(), reused = memo.Reused();
  for (RememberedFigure* g : {&f, &twin})
    g->SetVariable(g->sides[0], g->sides[0].Value().value + 0.02);
  twin.engine.set_dirty();
  ASSERT_TRUE(twin.Solve());
  const SymScalar b = measure();
  // Still remembered, but handed out in a new copy.
  EXPECT_EQ(memo.Hits(), hits + 1);
  EXPECT_EQ(memo.Reused(), reused);
  ExpectRememberedAlike({b}, {f.Fresh()[0]}, "the same figure");
  ExpectRememberedAlike({b}, {twin.Fresh()[0]}, "twin");
}

// Swaps the first two operands of the first node of the kind that has two different ones, in
// place: every node keeps its references and stays in the copy.
class SwapOperands : public SymScalarFunctional {
 public:
  explicit SwapOperands(NodeKind kind) : kind_(CodeOf(kind)) {}
  bool EntersIntermediateVariables() override { return true; }
  void Visit(SymScalar& handle) override {
    if (done || !handle.Node() || !seen_.insert(handle.Node()).second) return;
    RValue* node = handle.Node();
    if (node->TypeCode() == kind_) {
      SymScalar* a = node->Operand1Handle();
      SymScalar* b = node->Operand2Handle();
      if (a && b && a != b && a->Node() != b->Node()) {
        std::swap(*a, *b);
        done = true;
        return;
      }
    }
    WalkOperands(handle);
  }
  void Apply(SymScalar&) override {}
  bool done = false;

 private:
  std::int32_t kind_;
  std::unordered_set<const RValue*> seen_;
};

bool Swapped(NodeKind kind, SymScalar& result) {
  SwapOperands swap(kind);
  swap.Visit(result);
  return swap.done;
}

// Adds one to the first integer node's value in place, as an integer-rewriting walk would.
class BumpFirstInteger : public SymScalarFunctional, public IntegerVisitor {
 public:
  bool EntersIntermediateVariables() override { return true; }
  void Visit(SymScalar& handle) override {
    if (done || !handle.Node() || !seen_.insert(handle.Node()).second) return;
    if (handle.Node()->TypeCode() == CodeOf(NodeKind::Integer)) {
      handle.Node()->VisitIntegers(*this);
      done = Replaced();
      return;
    }
    WalkOperands(handle);
  }
  void Apply(SymScalar&) override {}
  void Inspect(const ZQBigInteger&) override {}
  bool ShouldReplace(const ZQBigInteger&) override { return true; }
  ZQBigInteger Replacement(const ZQBigInteger& value) override { return value + ZQBigInteger(1); }
  bool done = false;

 private:
  std::unordered_set<const RValue*> seen_;
};

// Adds the denominator to the numerator of the first rational node in place. No walk of the
// engine changes a rational so, but a copy must not be trusted to hold one as recorded.
class BumpFirstRational : public SymScalarFunctional {
 public:
  bool EntersIntermediateVariables() override { return true; }
  void Visit(SymScalar& handle) override {
    if (done || !handle.Node() || !seen_.insert(handle.Node()).second) return;
    if (handle.Node()->TypeCode() == CodeOf(NodeKind::Rational)) {
      auto& value =
          const_cast<ZQBigRational&>(static_cast<const RVRational*>(handle.Node())->Value());
      value.Numerator() = value.Numerator() + value.Denominator();
      done = true;
      return;
    }
    WalkOperands(handle);
  }
  void Apply(SymScalar&) override {}
  bool done = false;

 private:
  std::unordered_set<const RValue*> seen_;
};

TEST(RememberedMeasurements, ACopyItsCallerRewroteInPlaceIsNotWrittenAgain) {
  // Each rewrite keeps every node's references and every node in the copy; two terms of a sum
  // swapped keep its value too, so only the copy's recorded shape refuses them.
  const struct {
    const char* name;
    std::function<bool(SymScalar&)> rewrite;
  } rewrites[] = {
      {"terms of a sum", [](SymScalar& a) { return Swapped(NodeKind::Sum, a); }},
      {"factors of a product", [](SymScalar& a) { return Swapped(NodeKind::Product, a); }},
      {"base and exponent", [](SymScalar& a) { return Swapped(NodeKind::Power, a); }},
      {"an integer's value",
       [](SymScalar& a) {
         BumpFirstInteger bump;
         bump.Visit(a);
         return bump.done;
       }},
      {"a rational's value",
       [](SymScalar& a) {
         BumpFirstRational bump;
         bump.Visit(a);
         return bump.done;
       }},
  };
  for (const auto& r : rewrites) {
    SCOPED_TRACE(r.name);
    RememberedFigure f(true), twin(true);
    ASSERT_TRUE(f.Solve());
    ASSERT_TRUE(twin.Solve());
    const auto measure = [&] {
      return f.engine.Measurements().symbolic_distance(f.points.front().Get(),
                                                       f.points.back().Get());
    };
    SymScalar a = measure();
    ASSERT_TRUE(r.rewrite(a));
    a = SymScalar(nullptr);
    const SymRememberedMeasurements& memo = f.engine.RememberedMeasurements();
    const std::size_t hits = memo.Hits(), reused = memo.Reused();
    for (RememberedFigure* g : {&f, &twin})
      g->SetVariable(g->sides[0], g->sides[0].Value().value + 0.02);
    twin.engine.set_dirty();
    ASSERT_TRUE(twin.Solve());
    const SymScalar b = measure();
    EXPECT_EQ(memo.Hits(), hits + 1);
    EXPECT_EQ(memo.Reused(), reused);
    ExpectRememberedAlike({b}, {f.Fresh()[0]}, "the same figure");
    ExpectRememberedAlike({b}, {twin.Fresh()[0]}, "twin");
  }
}

TEST(RememberedMeasurements, ResultsLetGoEachEventReadAsFreshMeasurements) {
  for (const bool strip : {false, true}) {
    SCOPED_TRACE(strip ? "strip" : "triangle");
    RememberedFigure f(strip), twin(strip);
    ASSERT_TRUE(f.Solve());
    ASSERT_TRUE(twin.Solve());
    f.Remembered();
    const struct {
      bool drag;
      std::size_t index;
      double a;
    } events[] = {{true, 1, 0.05},  {false, 0, 1.04}, {true, 2, -0.03},
                  {false, 1, 0.97}, {true, 1, -0.02}, {false, 2, 1.02}};
    int kept = 0;
    for (const auto& e : events) {
      const std::vector<const RValue*> before = f.Formulas();
      for (RememberedFigure* g : {&f, &twin}) {
        if (e.drag) {
          ASSERT_TRUE(g->Drag(e.index, e.a, 0.01));
        } else {
          const SymScalar& side = g->sides[e.index];
          g->SetVariable(side, side.Value().value * e.a);
        }
      }
      twin.engine.set_dirty();
      ASSERT_TRUE(twin.Solve());
      // Each round's results are dropped before the next event.
      const std::vector<SymScalar> remembered = f.Remembered();
      // Where the formulas were kept, the first-last distance at least was refreshed in the
      // copy it handed out last round.
      const bool same = f.Formulas() == before;
      kept += same ? 1 : 0;
      if (same) {
        EXPECT_TRUE(f.reused[0]);
      }
      ExpectRememberedAlike(remembered, f.Fresh(), "the same figure");
      ExpectRememberedAlike(remembered, twin.Fresh(), "twin");
    }
    EXPECT_GE(kept, 3);
  }
}

// Every handle of a result once per node that holds it, with its cached number's bits, every
// node's cached number and every variable's own number: what a re-evaluation writes.
class HandleNumbers : public SymScalarFunctional {
 public:
  bool EntersIntermediateVariables() override { return true; }
  void Visit(SymScalar& handle) override {
    if (!handle.Node()) return;
    numbers.push_back({&handle, handle.Node(), handle.Value().kind,
                       std::bit_cast<std::uint64_t>(handle.Value().value)});
    if (const auto* variable = dynamic_cast<const RVVariable*>(handle.Node()))
      numbers.push_back({nullptr, handle.Node(), variable->OwnValue().kind,
                         std::bit_cast<std::uint64_t>(variable->OwnValue().value)});
    if (!entered.insert(handle.Node()).second) return;
    numbers.push_back({nullptr, handle.Node(), handle.Node()->CachedValue().kind,
                       std::bit_cast<std::uint64_t>(handle.Node()->CachedValue().value)});
    if (SymScalar* name = handle.Node()->IntermediateNameHandle()) Visit(*name);
    WalkOperands(handle);
  }
  void Apply(SymScalar&) override {}
  struct Number {
    const SymScalar* handle;
    const RValue* node;
    int kind;
    std::uint64_t bits;
    bool operator==(const Number&) const = default;
  };
  std::vector<Number> numbers;
  std::unordered_set<const RValue*> entered;
};

std::vector<HandleNumbers::Number> NumbersOf(SymScalar& result) {
  HandleNumbers walk;
  walk.Visit(result);
  return walk.numbers;
}

TEST(RememberedMeasurements, AReusedCopyHoldsToTheBitWhatItsReevaluationWrites) {
  for (const bool strip : {false, true}) {
    SCOPED_TRACE(strip ? "strip" : "triangle");
    RememberedFigure f(strip);
    ASSERT_TRUE(f.Solve());
    f.Remembered();
    // Nothing changed: the refresh writes back the values of the copy's last replay.
    enum What { kDrag, kSide, kCoordinate, kNothing };
    const struct {
      What what;
      std::size_t index;
      double a;
    } events[] = {{kDrag, 1, 0.05}, {kSide, 0, 1.04}, {kDrag, 2, -0.03}, {kCoordinate, 0, 0.2},
                  {kSide, 1, 0.97}, {kNothing, 0, 0}, {kDrag, 1, -0.02}, {kNothing, 0, 0}};
    int checked = 0;
    for (const auto& e : events) {
      if (e.what == kDrag) {
        ASSERT_TRUE(f.Drag(e.index, e.a, 0.01));
      } else if (e.what == kSide) {
        f.SetVariable(f.sides[e.index], f.sides[e.index].Value().value * e.a);
      } else if (e.what == kCoordinate) {
        f.SetVariable(f.u, f.u.Value().value + e.a);
      }
      const std::size_t written = f.engine.RememberedMeasurements().WrittenBack();
      std::vector<SymScalar> results = f.Remembered();
      if (e.what == kNothing) {
        EXPECT_GT(f.engine.RememberedMeasurements().WrittenBack(), written);
      }
      for (std::size_t i = 0; i < results.size(); ++i) {
        if (!f.reused[i]) continue;
        SCOPED_TRACE("measurement " + std::to_string(i));
        const std::vector<HandleNumbers::Number> handed = NumbersOf(results[i]);
        // The walk itself: a held copy's Reevaluate may be the replay this checks.
        ZQRealReevaluateFunctional walk;
        walk.Visit(results[i]);
        EXPECT_TRUE(handed == NumbersOf(results[i]));
        ++checked;
      }
    }
    EXPECT_GE(checked, 6);
  }
}

// Sets every handle's cached number of a result to one that no re-evaluation writes, keeping
// its nodes and their references: a handle a refresh misses then shows.
class SpoilHandles : public SymScalarFunctional {
 public:
  bool EntersIntermediateVariables() override { return true; }
  void Visit(SymScalar& handle) override {
    if (!handle.Node()) return;
    handle.SetCachedValue(ZQReal(-7.75));
    if (!entered.insert(handle.Node()).second) return;
    if (SymScalar* name = handle.Node()->IntermediateNameHandle()) Visit(*name);
    WalkOperands(handle);
  }
  void Apply(SymScalar&) override {}
  std::unordered_set<const RValue*> entered;
};

// The first variable of a result that is not bound, found by its operand walk.
class FirstFreeVariable : public SymScalarFunctional {
 public:
  bool EntersIntermediateVariables() override { return true; }
  void Visit(SymScalar& handle) override {
    if (found || !handle.Node()) return;
    if (auto* variable = dynamic_cast<RVVariable*>(handle.Node());
        variable && !variable->IsBound()) {
      found = variable;
      return;
    }
    WalkOperands(handle);
  }
  void Apply(SymScalar&) override {}
  RVVariable* found = nullptr;
};

// The first sum or product of a result with two operands or more, found by its operand walk.
class FirstOperandList : public SymScalarFunctional {
 public:
  bool EntersIntermediateVariables() override { return true; }
  void Visit(SymScalar& handle) override {
    if (found || !handle.Node()) return;
    if (auto* list = dynamic_cast<NaryRValue*>(handle.Node()); list && list->OperandCount() > 1) {
      found = list;
      return;
    }
    WalkOperands(handle);
  }
  void Apply(SymScalar&) override {}
  NaryRValue* found = nullptr;
};

TEST(RememberedMeasurements, ACallersReevaluationOfItsCopyWritesWhatTheWalkWrites) {
  // What the caller does to the copy it holds before re-evaluating it, whether the copy's
  // owner may then replay its stores rather than walk it, and whether the replay may write back
  // the values its hand-out computed.
  using Change = std::function<bool(RememberedFigure&, SymScalar&, std::vector<SymScalar>&)>;
  const struct {
    const char* name;
    Change change;
    bool replayed;
    bool writtenBack;
  } rows[] = {
      {"nothing", [](RememberedFigure&, SymScalar&, std::vector<SymScalar>&) { return true; }, true,
       true},
      {"a variable's value",
       [](RememberedFigure&, SymScalar& a, std::vector<SymScalar>&) {
         FirstFreeVariable find;
         find.Visit(a);
         if (!find.found) return false;
         find.found->SetNumericValue(ZQReal(find.found->OwnValue().value + 0.25));
         return true;
       },
       true, false},
      {"the root held twice",
       [](RememberedFigure&, SymScalar& a, std::vector<SymScalar>& held) {
         held.push_back(a);
         return true;
       },
       true, true},
      {"measured again while held",
       [](RememberedFigure& f, SymScalar&, std::vector<SymScalar>& held) {
         held.push_back(f.engine.Measurements().symbolic_distance(f.points.front().Get(),
                                                                  f.points.back().Get()));
         return true;
       },
       true, true},
      {"an inner node held",
       [](RememberedFigure&, SymScalar& a, std::vector<SymScalar>& held) {
         held.push_back(a.Node()->Operand1());
         return held.back().Node() != nullptr;
       },
       false, false},
      {"an inner handle rewritten",
       [](RememberedFigure&, SymScalar& a, std::vector<SymScalar>&) {
         RewriteFirstNumber rewrite;
         rewrite.Visit(a);
         return rewrite.done;
       },
       false, false},
      {"an operand appended to an inner list",
       [](RememberedFigure&, SymScalar& a, std::vector<SymScalar>&) {
         FirstOperandList find;
         find.Visit(a);
         if (!find.found) return false;
         find.found->AppendOperand(SymScalar(0));
         return true;
       },
       false, false},
      {"a variable bound",
       [](RememberedFigure&, SymScalar& a, std::vector<SymScalar>&) {
         FirstFreeVariable find;
         find.Visit(a);
         if (!find.found) return false;
         find.found->BindValue(SymScalar(ZQReal(0.5)));
         return true;
       },
       false, false},
      {"the entry dropped",
       [](RememberedFigure& f, SymScalar&, std::vector<SymScalar>&) {
         for (std::size_t i = 0; i <= SymRememberedMeasurements::kMaxEntries; ++i)
           f.engine.Measurements().symbolic_distance(f.P.Get(), f.first.Get());
         return true;
       },
       false, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    RememberedFigure f(true);
    ASSERT_TRUE(f.Solve());
    const SymRememberedMeasurements& memo = f.engine.RememberedMeasurements();
    SymScalar a =
        f.engine.Measurements().symbolic_distance(f.points.front().Get(), f.points.back().Get());
    ASSERT_TRUE(a.Node());
    std::vector<SymScalar> held;
    ASSERT_TRUE(r.change(f, a, held));
    SpoilHandles().Visit(a);
    const std::size_t replayed = memo.Replayed();
    const std::size_t written = memo.WrittenBack();
    a.Reevaluate();
    EXPECT_EQ(memo.Replayed() > replayed, r.replayed);
    EXPECT_EQ(memo.WrittenBack() > written, r.writtenBack);
    const std::vector<HandleNumbers::Number> got = NumbersOf(a);
    SpoilHandles().Visit(a);
    ZQRealReevaluateFunctional walk;
    walk.Visit(a);
    EXPECT_TRUE(got == NumbersOf(a));
    EXPECT_GT(got.size(), 20u);
  }
}

// Sets the cached number of the nth handle a result's operand walk visits to one that no
// re-evaluation writes, leaving every other handle as it was.
class SpoilNthHandle : public SymScalarFunctional {
 public:
  explicit SpoilNthHandle(std::size_t n) : left_(n) {}
  bool EntersIntermediateVariables() override { return true; }
  void Visit(SymScalar& handle) override {
    if (done || !handle.Node()) return;
    if (left_-- == 0) {
      handle.SetCachedValue(ZQReal(-7.75));
      done = true;
      return;
    }
    if (!entered.insert(handle.Node()).second) return;
    WalkOperands(handle);
  }
  void Apply(SymScalar&) override {}
  bool done = false;
  std::unordered_set<const RValue*> entered;

 private:
  std::size_t left_;
};

TEST(RememberedMeasurements, ACopyLeftAsItsLastReplayWroteItIsReevaluatedAsTheWalkWouldWriteIt) {
  // The caller's re-evaluation writes nothing when every handle and variable is as the last
  // replay left them, writes every handle back when one was changed, and makes again only
  // what a changed variable reaches: each must leave what the walk writes.
  using Change = std::function<bool(SymScalar&)>;
  const auto spoil = [](std::size_t n) {
    return [n](SymScalar& a) {
      SpoilNthHandle one(n);
      one.Visit(a);
      return one.done;
    };
  };
  const auto moveVariable = [](SymScalar& a) {
    FirstFreeVariable find;
    find.Visit(a);
    if (!find.found) return false;
    find.found->SetNumericValue(ZQReal(find.found->OwnValue().value * 1.5 + 0.25));
    return true;
  };
  const struct {
    const char* name;
    Change change;
    bool writtenBack;
  } rows[] = {
      {"nothing", [](SymScalar&) { return true; }, true},
      {"the root's handle", spoil(0), true},
      {"a handle near the root", spoil(2), true},
      {"a handle deeper in", spoil(9), true},
      {"a handle far down", spoil(60), true},
      {"a variable's value", moveVariable, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    RememberedFigure f(true);
    ASSERT_TRUE(f.Solve());
    const SymRememberedMeasurements& memo = f.engine.RememberedMeasurements();
    // A new copy's values are those of its first replay.
    SymScalar a =
        f.engine.Measurements().symbolic_distance(f.points.front().Get(), f.points.back().Get());
    ASSERT_TRUE(a.Node());
    ASSERT_TRUE(r.change(a));
    const std::size_t replayed = memo.Replayed();
    const std::size_t written = memo.WrittenBack();
    a.Reevaluate();
    EXPECT_GT(memo.Replayed(), replayed);
    EXPECT_EQ(memo.WrittenBack() > written, r.writtenBack);
    const std::vector<HandleNumbers::Number> got = NumbersOf(a);
    SpoilHandles().Visit(a);
    ZQRealReevaluateFunctional walk;
    walk.Visit(a);
    EXPECT_TRUE(got == NumbersOf(a));
  }
}

TEST(RememberedMeasurements, RefreshesFromTheInputsChangedLastTimeWriteWhatTheWalkWrites) {
  // A refresh whose changed inputs are the last one's makes the stores they reached then, as
  // kept; any other set spreads afresh. Sides 1 and 2 reach as many stores' inputs, so a kept
  // set taken for a set of its size alone would show on the switch between them: as a value
  // that left the given one (measured afresh, not reused), or as a handle the walk writes
  // otherwise.
  enum What { kDrag, kSide, kCoordinate };
  const struct {
    What what;
    std::size_t index;
    double a;
    bool again;
  } events[] = {
      {kDrag, 1, 0.05, false},       {kDrag, 1, -0.05, true}, {kDrag, 2, 0.03, false},
      {kDrag, 1, 0.02, false},       {kDrag, 1, -0.02, true}, {kSide, 0, 1.04, false},
      {kSide, 0, 0.97, true},        {kSide, 1, 1.03, false}, {kSide, 2, 0.98, false},
      {kSide, 2, 1.02, true},        {kSide, 1, 1.01, false}, {kCoordinate, 0, 0.2, false},
      {kCoordinate, 1, -0.1, false}, {kSide, 0, 1.01, false}};
  RememberedFigure f(true);
  ASSERT_TRUE(f.Solve());
  f.Remembered();
  const SymRememberedMeasurements& memo = f.engine.RememberedMeasurements();
  int step = 0, compared = 0;
  for (const auto& e : events) {
    SCOPED_TRACE("event " + std::to_string(step++));
    if (e.what == kDrag) {
      ASSERT_TRUE(f.Drag(e.index, e.a, 0.01));
    } else if (e.what == kSide) {
      f.SetVariable(f.sides[e.index], f.sides[e.index].Value().value * e.a);
    } else {
      SymScalar& coordinate = e.index == 0 ? f.u : f.w;
      f.SetVariable(coordinate, coordinate.Value().value + e.a);
    }
    const std::size_t kept = memo.RunsKept();
    const std::vector<const RValue*> before = f.Formulas();
    std::vector<SymScalar> results = f.Remembered();
    if (e.again) {
      EXPECT_GT(memo.RunsKept(), kept);
    }
    // A value change keeps the strip's formulas, so the first-last distance is refreshed.
    if (e.what != kDrag) {
      ASSERT_TRUE(f.Formulas() == before);
      EXPECT_TRUE(f.reused[0]);
    }
    for (std::size_t i = 0; i < results.size(); ++i) {
      if (!f.reused[i]) continue;
      SCOPED_TRACE("measurement " + std::to_string(i));
      const std::vector<HandleNumbers::Number> handed = NumbersOf(results[i]);
      SpoilHandles().Visit(results[i]);
      ZQRealReevaluateFunctional walk;
      walk.Visit(results[i]);
      EXPECT_TRUE(handed == NumbersOf(results[i]));
      ++compared;
    }
  }
  EXPECT_GE(compared, 40);
}

// The nth handle a result's operand walk visits below its root, and the first node of a kind.
class FindHandle : public SymScalarFunctional {
 public:
  FindHandle(std::size_t n, std::int32_t code) : left_(n), code_(code) {}
  bool EntersIntermediateVariables() override { return true; }
  void Visit(SymScalar& handle) override {
    if (found || !handle.Node()) return;
    if (code_ < 0 ? left_-- == 0 : handle.Node()->TypeCode() == code_) {
      found = &handle;
      return;
    }
    if (!entered.insert(handle.Node()).second) return;
    WalkOperands(handle);
  }
  void Apply(SymScalar&) override {}
  SymScalar* found = nullptr;
  std::unordered_set<const RValue*> entered;

 private:
  std::size_t left_;
  std::int32_t code_;
};

SymScalar* NthHandle(SymScalar& a, std::size_t n) {
  FindHandle find(n + 1, -1);
  find.Visit(a);
  return find.found;
}

RValue* FirstOfKind(SymScalar& a, NodeKind kind) {
  FindHandle find(0, CodeOf(kind));
  find.Visit(a);
  return find.found ? find.found->Node() : nullptr;
}

TEST(RememberedMeasurements, ACallersReevaluationTrustsTheWriteStampOnlyUntilAWrite) {
  // What the caller, or anything else on the thread, does between the hand-out and the caller's
  // re-evaluation: reads leave the stamp the copy was left at holding, and the re-evaluation
  // walks nothing; every way of writing what a re-evaluation reads or writes breaks it. Either
  // way the copy must then hold, bit for bit, what the walk writes.
  using Change = std::function<bool(RememberedFigure&, SymScalar&, std::vector<SymScalar>&)>;
  const auto moveVariable = [](RVVariable& v) {
    v.SetNumericValue(ZQReal(v.OwnValue().value * 1.5 + 0.25));
  };
  const struct {
    const char* name;
    Change change;
    bool stamped;
  } rows[] = {
      {"nothing", [](RememberedFigure&, SymScalar&, std::vector<SymScalar>&) { return true; },
       true},
      {"read through",
       [](RememberedFigure&, SymScalar& a, std::vector<SymScalar>&) {
         return !NumbersOf(a).empty();
       },
       true},
      {"the root held twice",
       [](RememberedFigure&, SymScalar& a, std::vector<SymScalar>& held) {
         held.push_back(a);
         return true;
       },
       true},
      {"an inner node held",
       [](RememberedFigure&, SymScalar& a, std::vector<SymScalar>& held) {
         held.push_back(a.Node()->Operand1());
         return held.back().Node() != nullptr;
       },
       false},
      {"a handle's cached value",
       [](RememberedFigure&, SymScalar& a, std::vector<SymScalar>&) {
         SymScalar* h = NthHandle(a, 9);
         if (h) h->SetCachedValue(ZQReal(-7.75));
         return h != nullptr;
       },
       false},
      {"a handle's value, the node's too",
       [](RememberedFigure&, SymScalar& a, std::vector<SymScalar>&) {
         FindHandle find(0, CodeOf(NodeKind::Variable));
         find.Visit(a);
         if (find.found) find.found->SetValue(ZQReal(find.found->Value().value + 0.5));
         return find.found != nullptr;
       },
       false},
      {"a handle rewritten",
       [](RememberedFigure&, SymScalar& a, std::vector<SymScalar>&) {
         RewriteFirstNumber rewrite;
         rewrite.Visit(a);
         return rewrite.done;
       },
       false},
      {"a handle moved out and back",
       [](RememberedFigure&, SymScalar& a, std::vector<SymScalar>&) {
         SymScalar* h = NthHandle(a, 4);
         if (!h) return false;
         SymScalar out(std::move(*h));
         out.SetCachedValue(ZQReal(2.5));
         *h = std::move(out);
         return true;
       },
       false},
      {"terms of a sum swapped",
       [](RememberedFigure&, SymScalar& a, std::vector<SymScalar>&) {
         return Swapped(NodeKind::Sum, a);
       },
       false},
      {"a variable's own value",
       [&](RememberedFigure&, SymScalar& a, std::vector<SymScalar>&) {
         FirstFreeVariable find;
         find.Visit(a);
         if (find.found) moveVariable(*find.found);
         return find.found != nullptr;
       },
       false},
      {"a variable's value unless locked",
       [](RememberedFigure&, SymScalar& a, std::vector<SymScalar>&) {
         FirstFreeVariable find;
         find.Visit(a);
         if (find.found) find.found->SetNumericValueIfUnlocked(ZQReal(3.25));
         return find.found != nullptr;
       },
       false},
      {"a variable bound",
       [](RememberedFigure&, SymScalar& a, std::vector<SymScalar>&) {
         FirstFreeVariable find;
         find.Visit(a);
         if (find.found) find.found->BindValue(SymScalar(ZQReal(0.5)));
         return find.found != nullptr;
       },
       false},
      {"an operand appended to an inner list",
       [](RememberedFigure&, SymScalar& a, std::vector<SymScalar>&) {
         FirstOperandList find;
         find.Visit(a);
         if (find.found) find.found->AppendOperand(SymScalar(ZQReal(1.25)));
         return find.found != nullptr;
       },
       false},
      {"a sum sorted the other way",
       [](RememberedFigure&, SymScalar& a, std::vector<SymScalar>&) {
         RValue* sum = FirstOfKind(a, NodeKind::Sum);
         if (sum) sum->SortOperands(ReverseCanonicalComparison());
         return sum && sum->OperandCount() > 1;
       },
       false},
      {"a sum merge-sorted the other way",
       [](RememberedFigure&, SymScalar& a, std::vector<SymScalar>&) {
         auto* sum = dynamic_cast<NaryRValue*>(FirstOfKind(a, NodeKind::Sum));
         if (sum) sum->MergeSortOperands(ReverseCanonicalComparison());
         return sum && sum->OperandCount() > 1;
       },
       false},
      {"an integer's value in place",
       [](RememberedFigure&, SymScalar& a, std::vector<SymScalar>&) {
         BumpFirstInteger bump;
         bump.Visit(a);
         return bump.done;
       },
       false},
      {"a rational's value in place",
       [](RememberedFigure&, SymScalar& a, std::vector<SymScalar>&) {
         BumpFirstRational bump;
         bump.Visit(a);
         return bump.done;
       },
       false},
      {"an intermediate variable's definition transformed",
       [](RememberedFigure&, SymScalar& a, std::vector<SymScalar>&) {
         auto* iv =
             static_cast<RVIntermediateVariable*>(FirstOfKind(a, NodeKind::IntermediateVariable));
         if (iv) iv->TransformDefinition([](const SymScalar& d) { return d + SymScalar(1); });
         return iv != nullptr;
       },
       false},
      {"an intermediate variable bound",
       [](RememberedFigure&, SymScalar& a, std::vector<SymScalar>&) {
         RValue* iv = FirstOfKind(a, NodeKind::IntermediateVariable);
         if (iv) iv->BindValue(SymScalar(ZQReal(0.75)));
         return iv != nullptr;
       },
       false},
      {"measured again while held",
       [](RememberedFigure& f, SymScalar&, std::vector<SymScalar>& held) {
         held.push_back(f.engine.Measurements().symbolic_distance(f.points.front().Get(),
                                                                  f.points.back().Get()));
         return true;
       },
       false},
      {"the figure dragged and solved",
       [](RememberedFigure& f, SymScalar&, std::vector<SymScalar>&) { return f.Drag(1, 0.02, 0); },
       true},
  };
  for (const bool reused : {false, true}) {
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(r.name) + (reused ? ", a reused copy" : ", a new copy"));
      RememberedFigure f(true);
      ASSERT_TRUE(f.Solve());
      const SymRememberedMeasurements& memo = f.engine.RememberedMeasurements();
      const auto measure = [&] {
        return f.engine.Measurements().symbolic_distance(f.points.front().Get(),
                                                         f.points.back().Get());
      };
      SymScalar a = measure();
      if (reused) {
        a.Reevaluate();
        a = SymScalar(nullptr);
        f.SetVariable(f.sides[0], f.sides[0].Value().value + 0.02);
        const std::size_t again = memo.Reused();
        a = measure();
        ASSERT_GT(memo.Reused(), again);
      }
      ASSERT_TRUE(a.Node());
      std::vector<SymScalar> held;
      ASSERT_TRUE(r.change(f, a, held));
      const std::size_t stamped = memo.Stamped(), replayed = memo.Replayed();
      a.Reevaluate();
      EXPECT_EQ(memo.Stamped() > stamped, r.stamped);
      const std::vector<HandleNumbers::Number> got = NumbersOf(a);
      // A stamp that held holds again; a walk leaves none.
      const bool answered = memo.Replayed() > replayed;
      const std::size_t again = memo.Stamped();
      a.Reevaluate();
      if (r.stamped || !answered) {
        EXPECT_EQ(memo.Stamped() > again, r.stamped);
      }
      EXPECT_TRUE(got == NumbersOf(a));
      SpoilHandles().Visit(a);
      ZQRealReevaluateFunctional walk;
      walk.Visit(a);
      EXPECT_TRUE(got == NumbersOf(a));
      EXPECT_GT(got.size(), 20u);
    }
  }
}

TEST(RememberedMeasurements, ALookUpTrustsTheStampOfACopyLetGoUntouched) {
  // What the caller did to its copy before letting it go, and then an event of the figure: the
  // next look-up may skip its let-go check only when nothing reached the copy, and hands back a
  // fresh measurement bit for bit as the walk writes it either way.
  using Change = std::function<bool(SymScalar&, std::vector<SymScalar>&)>;
  const struct {
    const char* name;
    Change change;
    bool stamped;
    bool reused;
  } rows[] = {
      {"nothing", [](SymScalar&, std::vector<SymScalar>&) { return true; }, true, true},
      {"the root held, then let go",
       [](SymScalar& a, std::vector<SymScalar>&) {
         SymScalar twice = a;
         return twice.Node() != nullptr;
       },
       true, true},
      {"the root still held",
       [](SymScalar& a, std::vector<SymScalar>& held) {
         held.push_back(a);
         return true;
       },
       false, false},
      {"an inner node held, then let go",
       [](SymScalar& a, std::vector<SymScalar>&) {
         SymScalar inner = a.Node()->Operand1();
         return inner.Node() != nullptr;
       },
       false, true},
      {"an inner node still held",
       [](SymScalar& a, std::vector<SymScalar>& held) {
         held.push_back(a.Node()->Operand1());
         return held.back().Node() != nullptr;
       },
       false, false},
      {"a handle's cached value",
       [](SymScalar& a, std::vector<SymScalar>&) {
         SymScalar* h = NthHandle(a, 9);
         if (h) h->SetCachedValue(ZQReal(-7.75));
         return h != nullptr;
       },
       false, true},
      {"a variable's own value",
       [](SymScalar& a, std::vector<SymScalar>&) {
         FirstFreeVariable find;
         find.Visit(a);
         if (find.found) find.found->SetNumericValue(ZQReal(find.found->OwnValue().value + 0.5));
         return find.found != nullptr;
       },
       false, true},
      {"a node's sign word",
       [](SymScalar& a, std::vector<SymScalar>&) {
         RValue* sum = FirstOfKind(a, NodeKind::Sum);
         if (sum) sum->SetSignAssumption(sum->SignWord() ^ 1);
         return sum != nullptr;
       },
       false, false},
      {"a handle rewritten",
       [](SymScalar& a, std::vector<SymScalar>&) {
         RewriteFirstNumber rewrite;
         rewrite.Visit(a);
         return rewrite.done;
       },
       false, false},
  };
  for (const bool side : {false, true}) {
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(r.name) + (side ? ", then a side" : ", then no event"));
      RememberedFigure f(true), twin(true);
      ASSERT_TRUE(f.Solve());
      ASSERT_TRUE(twin.Solve());
      const SymRememberedMeasurements& memo = f.engine.RememberedMeasurements();
      const auto measure = [&] {
        return f.engine.Measurements().symbolic_distance(f.points.front().Get(),
                                                         f.points.back().Get());
      };
      SymScalar a = measure();
      a.Reevaluate();
      std::vector<SymScalar> held;
      ASSERT_TRUE(r.change(a, held));
      a = SymScalar(nullptr);
      if (side)
        for (RememberedFigure* g : {&f, &twin})
          g->SetVariable(g->sides[1], g->sides[1].Value().value + 0.02);
      twin.engine.set_dirty();
      ASSERT_TRUE(twin.Solve());
      const std::size_t stamped = memo.StampedHandOuts(), reused = memo.Reused();
      SymScalar b = measure();
      EXPECT_EQ(memo.StampedHandOuts() > stamped, r.stamped);
      EXPECT_EQ(memo.Reused() > reused, r.reused);
      ExpectRememberedAlike({b}, {f.Fresh()[0]}, "the same figure");
      ExpectRememberedAlike({b}, {twin.Fresh()[0]}, "twin");
      b.Reevaluate();
      const std::vector<HandleNumbers::Number> got = NumbersOf(b);
      SpoilHandles().Visit(b);
      ZQRealReevaluateFunctional walk;
      walk.Visit(b);
      EXPECT_TRUE(got == NumbersOf(b));
    }
  }
}

TEST(RememberedMeasurements, AWriteOnAnotherThreadBreaksTheStamp) {
  RememberedFigure f(true);
  ASSERT_TRUE(f.Solve());
  const SymRememberedMeasurements& memo = f.engine.RememberedMeasurements();
  SymScalar a =
      f.engine.Measurements().symbolic_distance(f.points.front().Get(), f.points.back().Get());
  ASSERT_TRUE(a.Node());
  // The other thread writes nothing before it re-evaluates; its stamp is its own.
  std::thread other([&] {
    FirstFreeVariable find;
    find.Visit(a);
    if (find.found) find.found->SetNumericValue(ZQReal(find.found->OwnValue().value + 0.5));
  });
  other.join();
  const std::size_t stamped = memo.Stamped();
  const std::size_t replayed = memo.Replayed();
  a.Reevaluate();
  EXPECT_EQ(memo.Stamped(), stamped);
  EXPECT_GT(memo.Replayed(), replayed);
  const std::vector<HandleNumbers::Number> got = NumbersOf(a);
  SpoilHandles().Visit(a);
  ZQRealReevaluateFunctional walk;
  walk.Visit(a);
  EXPECT_TRUE(got == NumbersOf(a));
}

}  // namespace

TEST(RememberedMeasurements, LetTheOldFigureGoAfterAFreshDerivation) {
  // Twins, one measured through the remembered results and one without: after a fresh
  // derivation, the old formulas must have no more holders in the first than in the second.
  auto remembering = std::make_unique<RememberedFigure>(true);
  RememberedFigure plain(true);
  std::vector<std::vector<SymScalar>> old(2);
  std::vector<std::vector<bool>> replaced(2);
  SymScalar across;
  for (std::size_t which : {0u, 1u}) {
    RememberedFigure& f = which == 0 ? *remembering : plain;
    ASSERT_TRUE(f.Solve());
    const SymScalar first = which == 0 ? f.Remembered()[0] : f.Fresh()[0];
    if (which == 0) across = first;
    for (const gobject_ptr& p : f.points) {
      const SymPoint exact = SymBasicGeomObj::ForObject(p.Get())->SymbolicPoint();
      old[which].push_back(exact.GetX());
      old[which].push_back(exact.GetY());
    }
    f.RemoveLastAndPutBack();
    ASSERT_TRUE(f.Solve());
    const std::vector<const RValue*> now = f.Formulas();
    for (std::size_t i = 0; i < now.size(); ++i)
      replaced[which].push_back(now[i] != old[which][i].Node());
    // Rounds of the document's results: more look-ups than entries are kept.
    for (std::size_t round = 0; 9 * round <= SymRememberedMeasurements::kMaxEntries; ++round)
      which == 0 ? f.Remembered() : f.Fresh();
  }
  ASSERT_EQ(replaced[0], replaced[1]);

  int checked = 0;
  for (std::size_t i = 0; i < replaced[0].size(); ++i) {
    if (!replaced[0][i]) continue;
    ++checked;
    EXPECT_EQ(old[0][i].Node()->ReferenceCount(), old[1][i].Node()->ReferenceCount());
  }
  EXPECT_GT(checked, 0);
  EXPECT_LE(remembering->engine.RememberedMeasurements().Count(),
            SymRememberedMeasurements::kMaxEntries);
  // A result handed out outlives the engine that remembered it.
  const double want =
      ::distance(plain.points.front()->position(), plain.points.back()->position()).value;
  remembering.reset();
  across.Reevaluate();
  EXPECT_NEAR(across.Value().value, want, 1e-9);
}
