// Tests of the line parts kept from run to run: over drags, distance changes, names taken and new
// plans, the lines through two points of a figure that keeps them have the texts, definitions and
// numbers of a figure that derives every line afresh, and a small drag builds no new normal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalarFunctional.h"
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

// Every intermediate variable reached, by name: its definition's text and its value.
class Definitions : public SymScalarFunctional {
 public:
  void Visit(SymScalar& handle) override {
    if (const auto* iv = dynamic_cast<const RVIntermediateVariable*>(handle.Node())) {
      const std::wstring name = Text(iv->NameVariable());
      if (texts.count(name)) return;
      texts[name] = Text(iv->Definition());
      values[name] = handle.Value().value;
      SymScalar definition = iv->Definition();
      Visit(definition);
      return;
    }
    if (handle.Node()) WalkOperands(handle);
  }
  void Apply(SymScalar&) override {}
  std::map<std::wstring, std::wstring> texts;
  std::map<std::wstring, double> values;
};

// A zigzag strip, each point tied to the two before it and joined to them by segments, with
// segments across three points that no distance ties, and a line through its two free points.
// The ties are numbers (as the view's figure has them) or user variables.
struct LineFigure {
  LineFigure(int n, double figureScale, bool withVariables, bool keeps)
      : scale(figureScale), variables(withVariables) {
    if (!keeps) engine.Context().SetKeepsDerivations(false);
    for (int i = 0; i < n; ++i) Point(i, i % 2 ? 0.9 : 0);
    for (int k = 2; k < n; ++k) Join(k);
    for (int k = 3; k < n; k += 2) Segment(k, k - 3);
    // The line through the two free points: dragging one past the other turns its branch.
    lines.push_back(engine.add_line(SymScalar(ZQReal(-0.9)), SymScalar(ZQReal(1.0)),
                                    SymScalar(ZQReal(0.0)), true));
    for (int i : {0, 1}) engine.add_incidence(At(i), lines.back().Get());
  }
  void Point(double x, double y) {
    points.push_back(
        engine.add_point_xy(SymScalar(ZQReal(x * scale)), SymScalar(ZQReal(y * scale)), true));
  }
  gobject* At(int i) const { return points[static_cast<std::size_t>(i)].Get(); }
  void Segment(int i, int j) { lines.push_back(engine.add_segment(At(i), At(j), true)); }
  // Point k tied to the two before it and joined to them.
  void Join(int k) {
    for (int back : {1, 2}) {
      gobject* p = At(k);
      gobject* q = At(k - back);
      const double d = ::distance(p->position(), q->position()).value;
      SymScalar v(ZQReal{d});
      if (variables) {
        const std::wstring name = L"k" + std::to_wstring(k) + L"_" + std::to_wstring(k - back);
        v = Var(name.c_str(), d);
        engine.variables().variables().Add(v);
        sides.push_back(v);
      }
      engine.add_distance(p, q, v);
      Segment(k, k - back);
    }
  }
  bool Solve() { return engine.solve(false) == constraint_engine::solved; }
  bool Drag(int i, double dx, double dy) {
    engine.clear_flags();
    engine.flag_object(*At(i));
    if (!engine.translate_flagged(ZQReal(dx * scale), ZQReal(dy * scale))) return false;
    return Solve();
  }
  void SetSide(std::size_t i, double factor) {
    variable_array values;
    values.resize(1);
    values.set_variable(0, sides[i]);
    values.set_value(0, ZQReal(sides[i].Value().value * factor));
    engine.set_variable_values(values);
  }
  SymLine Exact(std::size_t i) {
    engine.ensure_exact();
    return SymBasicGeomObj::ForObject(lines[i].Get())->SymbolicLine();
  }
  // The nodes of the normals that are not along a known direction (a polar normal, whose angle
  // is a new formula in every run).
  std::vector<const RValue*> Normals() {
    std::vector<const RValue*> nodes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (Exact(i).Normal().Representation().Kind() == SymBaseVector::kPolar) continue;
      nodes.push_back(Exact(i).A().Node());
      nodes.push_back(Exact(i).B().Node());
    }
    return nodes;
  }

  double scale;
  bool variables;
  SymFigureEngine engine;
  std::vector<gobject_ptr> points;
  std::vector<gobject_ptr> lines;
  std::vector<SymScalar> sides;
};

// Same texts of every line's three scalars, same definitions and numbers below them.
void ExpectSameAsFresh(LineFigure& kept, LineFigure& fresh, const std::string& where) {
  SCOPED_TRACE(where);
  ASSERT_EQ(kept.lines.size(), fresh.lines.size());
  const double size = 10 * kept.scale;
  auto near = [size](double a, double b) {
    return std::fabs(a - b) <= 1e-12 * std::max({1.0, size * size, std::fabs(a), std::fabs(b)});
  };
  Definitions got, want;
  for (std::size_t i = 0; i < kept.lines.size(); ++i) {
    const SymLine k = kept.Exact(i);
    const SymLine f = fresh.Exact(i);
    SymScalar ks[3] = {k.A(), k.B(), k.C()};
    SymScalar fs[3] = {f.A(), f.B(), f.C()};
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(Text(ks[c]), Text(fs[c])) << "line " << i << " scalar " << c;
      EXPECT_TRUE(near(ks[c].Value().value, fs[c].Value().value))
          << "line " << i << " scalar " << c << ": " << ks[c].Value().value << " vs "
          << fs[c].Value().value;
      got.Visit(ks[c]);
      want.Visit(fs[c]);
    }
  }
  EXPECT_EQ(got.texts, want.texts);
  ASSERT_EQ(got.values.size(), want.values.size());
  for (const auto& [name, value] : want.values)
    EXPECT_TRUE(near(got.values[name], value))
        << std::string(name.begin(), name.end()) << ": " << got.values[name] << " vs " << value;
}

// Seeded drags (one far across the strip), distance changes, a user variable taking the name a
// line's offset carries, and a point added (a new plan), on figures tied by numbers and by
// variables at three scales.
TEST(KeptLineParts, LinesOverEventsAreThoseOfAFreshDerivation) {
  std::mt19937 random(21);
  for (const bool variables : {false, true})
    for (const double scale : {0.01, 1.0, 300.0}) {
      const int n = 9;
      LineFigure kept(n, scale, variables, true);
      LineFigure fresh(n, scale, variables, false);
      ASSERT_TRUE(kept.Solve());
      ASSERT_TRUE(fresh.Solve());
      const std::string figure =
          std::string(variables ? "variables" : "numbers") + " at " + std::to_string(scale);
      ExpectSameAsFresh(kept, fresh, figure + " solved");
      std::uniform_int_distribution<int> which(0, n - 1);
      std::uniform_real_distribution<double> step(-0.3, 0.3);
      std::uniform_real_distribution<double> stretch(0.9, 1.1);
      for (int event = 0; event < 12; ++event) {
        const std::string where = figure + " event " + std::to_string(event);
        if (event == 3 && variables) {
          const std::size_t s = static_cast<std::size_t>(which(random)) % kept.sides.size();
          const double factor = stretch(random);
          kept.SetSide(s, factor);
          fresh.SetSide(s, factor);
        } else if (event == 7) {
          // A user variable takes the name of a line's offset: the lines draw other names over
          // the same input nodes.
          const auto* iv = dynamic_cast<const RVIntermediateVariable*>(kept.Exact(4).C().Node());
          ASSERT_TRUE(iv) << where;
          const ZQName taken = static_cast<const RVVariable*>(iv->NameVariable().Node())->Name();
          for (LineFigure* f : {&kept, &fresh}) {
            f->engine.variables().variables().Add(SymScalar(taken, ZQReal(1), true));
            ASSERT_TRUE(f->Drag(0, 0.01, 0)) << where;
          }
          EXPECT_NE(Text(kept.Exact(4).C()), std::wstring(taken.ToString())) << where;
        } else if (event == 9) {
          for (LineFigure* f : {&kept, &fresh}) {
            f->Point(n * 0.5, 2.5);
            f->Join(static_cast<int>(f->points.size()) - 1);
            ASSERT_TRUE(f->Solve()) << where;
          }
        } else {
          // Event 5 drags the second free point past the first, along their line.
          const int i = event == 5 ? 1 : which(random);
          const double dx = event == 5 ? -3 : step(random);
          const double dy = event == 5 ? -2.7 : step(random);
          EXPECT_EQ(kept.Drag(i, dx, dy), fresh.Drag(i, dx, dy)) << where;
        }
        ExpectSameAsFresh(kept, fresh, where);
      }
    }
}

// A small drag of the strip tied by numbers moves the free symbols only: every line not along a
// known direction keeps its normal's nodes and takes the new numbers; the figure that derives
// afresh builds new ones.
TEST(KeptLineParts, ASmallDragKeepsEveryNormalsNodes) {
  LineFigure kept(9, 1.0, false, true);
  LineFigure fresh(9, 1.0, false, false);
  ASSERT_TRUE(kept.Solve());
  ASSERT_TRUE(fresh.Solve());
  ASSERT_GE(kept.Normals().size(), 2 * kept.lines.size() - 4);
  for (int drag = 0; drag < 4; ++drag) {
    const std::vector<const RValue*> before = kept.Normals();
    const std::vector<const RValue*> freshBefore = fresh.Normals();
    const double dx = drag % 2 ? -0.05 : 0.07;
    ASSERT_TRUE(kept.Drag(0, dx, 0.02));
    ASSERT_TRUE(fresh.Drag(0, dx, 0.02));
    EXPECT_EQ(kept.Normals(), before) << drag;
    EXPECT_NE(fresh.Normals(), freshBefore) << drag;
    ExpectSameAsFresh(kept, fresh, "drag " + std::to_string(drag));
  }
}

// Each take links the parts taken before it to it, and the next takes' memory is fetched
// through the links: lines removed between drags, and a whole figure whose parts this thread
// took last, leave no link to freed parts behind (the sanitizer build sees one), and the lines
// stay those of a fresh derivation.
TEST(KeptLineParts, PartsDestroyedBetweenDragsLeaveNoLinkBehind) {
  LineFigure kept(9, 1.0, false, true);
  LineFigure fresh(9, 1.0, false, false);
  ASSERT_TRUE(kept.Solve());
  ASSERT_TRUE(fresh.Solve());
  for (int drag = 0; drag < 3; ++drag)
    for (LineFigure* f : {&kept, &fresh}) ASSERT_TRUE(f->Drag(0, drag % 2 ? -0.03 : 0.04, 0));
  for (const std::size_t i : {kept.lines.size() - 2, std::size_t{3}}) {
    for (LineFigure* f : {&kept, &fresh}) {
      f->engine.remove_object(f->lines[i].Get(), nullptr, true);
      f->lines.erase(f->lines.begin() + static_cast<std::ptrdiff_t>(i));
      ASSERT_TRUE(f->Solve());
    }
    {
      // Taken after the kept figure's parts, then gone with all of them.
      LineFigure other(7, 1.0, false, true);
      ASSERT_TRUE(other.Solve());
      ASSERT_TRUE(other.Drag(0, 0.02, 0));
      ASSERT_TRUE(other.Drag(0, -0.02, 0));
    }
    for (int drag = 0; drag < 3; ++drag) {
      const double dx = drag % 2 ? -0.02 : 0.05;
      ASSERT_TRUE(kept.Drag(0, dx, 0.01));
      ASSERT_TRUE(fresh.Drag(0, dx, 0.01));
      ExpectSameAsFresh(kept, fresh,
                        "removed " + std::to_string(i) + " drag " + std::to_string(drag));
    }
  }
}

}  // namespace
