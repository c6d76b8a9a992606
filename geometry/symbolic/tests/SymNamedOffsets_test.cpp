// Tests of the lines' named offsets handed back from run to run: over drags, side changes, names
// taken, held offsets and new plans, every segment's exact line has the names, definitions and
// numbers, bit for bit, of a twin figure that names every offset afresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/variable_array.h"
#include "geometry/symbolic/SymBaseVector.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymVariableContext.h"
#include "geometry/symbolic/tests/support/TestVariable.h"

namespace {

using symbolic_test::Var;

std::wstring Text(const SymScalar& s) {
  return s.Node()->PrintLinear(15);
}

// A zigzag strip as the view's drag figure: each point held at its distances from the two
// before it and joined to them by segments. The distances are numbers or user variables.
struct Strip {
  Strip(int n, bool withVariables, bool keepsNames) : variables(withVariables) {
    engine.Context().SetKeepsNames(keepsNames);
    for (int i = 0; i < n; ++i) Point(i * 0.7, i % 2 ? 0.9 : 0);
    for (int k = 1; k < n; ++k) Join(k);
  }
  void Point(double x, double y) {
    points.push_back(engine.add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), true));
  }
  gobject* At(int i) const { return points[static_cast<std::size_t>(i)].Get(); }
  void Join(int k) {
    for (int back : {1, 2}) {
      if (k - back < 0) continue;
      gobject* p = At(k);
      gobject* q = At(k - back);
      SymScalar v(ZQReal{::distance(p->position(), q->position()).value});
      if (variables) {
        const std::wstring name = L"s" + std::to_wstring(k) + L"_" + std::to_wstring(k - back);
        v = Var(name.c_str(), v.Value().value);
        engine.variables().variables().Add(v);
        sides.push_back(v);
      }
      segments.push_back(engine.add_segment(p, q, true));
      engine.add_distance(p, q, v);
    }
  }
  bool Solve() { return engine.solve(false) == constraint_engine::solved; }
  bool Drag(int i, double dx, double dy) {
    engine.clear_flags();
    engine.flag_object(*At(i));
    return engine.translate_flagged(ZQReal(dx), ZQReal(dy)) && Solve();
  }
  void SetSide(std::size_t i, double factor) {
    variable_array values;
    values.resize(1);
    values.set_variable(0, sides[i]);
    values.set_value(0, ZQReal(sides[i].Value().value * factor));
    engine.set_variable_values(values);
  }
  SymBasicGeomObj& Record(std::size_t i) {
    engine.ensure_exact();
    return *SymBasicGeomObj::ForObject(segments[i].Get());
  }
  SymScalar Offset(std::size_t i) { return Record(i).Parameter(2); }
  // Of the lines not along a known direction (whose polar normal is a new formula every run).
  std::vector<const RValue*> Offsets() {
    std::vector<const RValue*> nodes;
    for (std::size_t i = 0; i < segments.size(); ++i)
      if (Record(i).Mode() != SymBaseVector::kPolar) nodes.push_back(Offset(i).Node());
    return nodes;
  }

  bool variables;
  SymFigureEngine engine;
  std::vector<gobject_ptr> points;
  std::vector<gobject_ptr> segments;
  std::vector<SymScalar> sides;
};

// What a segment's line shows and computes with: its scalars' texts and numbers, and for its
// named offset the name, the definition's text and every number the offset's nodes hold.
struct LineFacts {
  std::vector<std::wstring> texts;
  std::vector<double> numbers;
  std::vector<int> words;
};

LineFacts FactsOf(const SymBasicGeomObj& record) {
  LineFacts facts;
  for (int p = 0; p < 3; ++p) {
    const SymScalar& s = record.Parameter(p);
    facts.texts.push_back(Text(s));
    facts.numbers.push_back(s.Value().value);
    facts.words.push_back(s.Value().kind);
  }
  if (const auto* iv = dynamic_cast<const RVIntermediateVariable*>(record.Parameter(2).Node())) {
    const auto* name = dynamic_cast<const RVVariable*>(iv->NameVariable().Node());
    facts.texts.push_back(name ? std::wstring(name->Name().ToString()) : L"?");
    facts.texts.push_back(Text(iv->Definition()));
    facts.numbers.push_back(iv->Definition().Value().value);
    facts.numbers.push_back(iv->NameVariable().Value().value);
    facts.numbers.push_back(name ? name->OwnValue().value : -1);
    facts.numbers.push_back(iv->ComputeValue().value);
    facts.words.push_back(iv->SignWord());
    facts.words.push_back(iv->ConstantFlag());
    facts.words.push_back(iv->IsBound());
    facts.words.push_back(name ? name->SignWord() : -1);
    facts.words.push_back(name ? name->CreationFlag() : -1);
  }
  return facts;
}

void ExpectTwins(Strip& kept, Strip& fresh, const std::string& where) {
  SCOPED_TRACE(where);
  ASSERT_EQ(kept.segments.size(), fresh.segments.size());
  for (std::size_t i = 0; i < kept.segments.size(); ++i) {
    const LineFacts k = FactsOf(kept.Record(i));
    const LineFacts f = FactsOf(fresh.Record(i));
    EXPECT_EQ(k.texts, f.texts) << "segment " << i;
    EXPECT_EQ(k.numbers, f.numbers) << "segment " << i;
    EXPECT_EQ(k.words, f.words) << "segment " << i;
  }
}

// Every event of a drag names each offset as the twin does. The steps: drags (small and one
// across the strip), a side changed, a user variable taking an offset's name, an offset held
// by someone else over a drag, one whose words a reader wrote, and a point added (a new plan,
// the names shifted).
TEST(NamedOffsets, EveryLineIsItsTwinsThatNamesAfresh) {
  for (const bool variables : {false, true}) {
    SCOPED_TRACE(variables ? "variables" : "numbers");
    const int n = 8;
    Strip kept(n, variables, true);
    Strip fresh(n, variables, false);
    ASSERT_TRUE(kept.Solve());
    ASSERT_TRUE(fresh.Solve());
    ExpectTwins(kept, fresh, "solved");
    std::size_t handedBack = 0;
    for (int event = 0; event < 10; ++event) {
      const std::string where = "event " + std::to_string(event);
      const std::vector<const RValue*> before = kept.Offsets();
      SymScalar held;
      double heldNumber = 0;
      if (event == 2 && variables) {
        kept.SetSide(3, 1.05);
        fresh.SetSide(3, 1.05);
      } else if (event == 4) {
        // The name of segment 5's offset becomes a user variable's: the lines draw other names.
        const auto* iv = dynamic_cast<const RVIntermediateVariable*>(kept.Offset(5).Node());
        ASSERT_TRUE(iv) << where;
        const ZQName taken = static_cast<const RVVariable*>(iv->NameVariable().Node())->Name();
        for (Strip* s : {&kept, &fresh}) {
          s->engine.variables().variables().Add(SymScalar(taken, ZQReal(1), true));
          ASSERT_TRUE(s->Drag(0, 0.01, 0)) << where;
        }
        EXPECT_NE(Text(kept.Offset(5)), std::wstring(taken.ToString())) << where;
      } else if (event == 6) {
        // Someone holds segment 2's offset: it keeps its numbers, and the line gets a new one.
        held = kept.Offset(2);
        heldNumber = held.Node()->ComputeValue().value;
        ASSERT_TRUE(kept.Drag(n - 1, 0.03, -0.02)) << where;
        ASSERT_TRUE(fresh.Drag(n - 1, 0.03, -0.02)) << where;
        EXPECT_NE(kept.Offset(2).Node(), held.Node()) << where;
        EXPECT_EQ(held.Node()->ComputeValue().value, heldNumber) << where;
      } else if (event == 7) {
        // A reader of segment 3's offset wrote its words and let it go: a new offset has none.
        for (Strip* s : {&kept, &fresh}) {
          const auto* iv = dynamic_cast<const RVIntermediateVariable*>(s->Offset(3).Node());
          ASSERT_TRUE(iv) << where;
          for (const RValue* node : {static_cast<const RValue*>(iv), iv->NameVariable().Node()}) {
            const_cast<RValue*>(node)->SetSignAssumption(RValue::kSignPositive);
            node->SetConstantFlag(RValue::kConstant);
          }
          ASSERT_TRUE(s->Drag(0, -0.02, 0.01)) << where;
        }
      } else if (event == 8) {
        for (Strip* s : {&kept, &fresh}) {
          s->Point(n * 0.35, 2.1);
          s->Join(static_cast<int>(s->points.size()) - 1);
          ASSERT_TRUE(s->Solve()) << where;
        }
      } else {
        const bool far = event == 5;
        ASSERT_TRUE(kept.Drag(far ? 1 : 0, far ? 1.5 : 0.04, far ? -1.2 : 0.03)) << where;
        ASSERT_TRUE(fresh.Drag(far ? 1 : 0, far ? 1.5 : 0.04, far ? -1.2 : 0.03)) << where;
      }
      ExpectTwins(kept, fresh, where);
      const std::vector<const RValue*> after = kept.Offsets();
      for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
        handedBack += before[i] == after[i];
    }
    // Most drags hand every offset back.
    EXPECT_GE(handedBack, 4 * kept.Offsets().size());
  }
}

// A small drag hands every segment's offset back, renamed, while the twin builds new ones.
TEST(NamedOffsets, ASmallDragHandsEveryOffsetBack) {
  Strip kept(10, false, true);
  Strip fresh(10, false, false);
  ASSERT_TRUE(kept.Solve());
  ASSERT_TRUE(fresh.Solve());
  for (int drag = 0; drag < 3; ++drag) {
    const std::vector<const RValue*> before = kept.Offsets();
    const std::vector<const RValue*> freshBefore = fresh.Offsets();
    const double dx = drag % 2 ? -0.03 : 0.05;
    ASSERT_TRUE(kept.Drag(0, dx, 0.01));
    ASSERT_TRUE(fresh.Drag(0, dx, 0.01));
    EXPECT_EQ(kept.Offsets(), before) << drag;
    ASSERT_EQ(fresh.Offsets().size(), freshBefore.size());
    ASSERT_GE(before.size(), kept.segments.size() - 1);
    for (std::size_t i = 0; i < before.size(); ++i)
      EXPECT_NE(fresh.Offsets()[i], freshBefore[i]) << drag << " line " << i;
    ExpectTwins(kept, fresh, "drag " + std::to_string(drag));
  }
}

}  // namespace
