// Tests of the short bookkeeping of value changes and drags: a figure that passes over its
// expression index and walks its objects once per value change ends every event with the very
// bits, texts and names of a twin that walks the whole graph pass by pass.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/nodes/RVVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/variable_array.h"
#include "geometry/solver/gexpression.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gvariable.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymMeasurements.h"
#include "geometry/symbolic/tests/support/TestVariable.h"

namespace {

using symbolic_test::Var;

std::uint64_t Bits(const ZQReal& r) {
  return std::bit_cast<std::uint64_t>(r.value);
}

// One figure of the table: points in a strip, each tied to the two before it by user variables,
// some of them fixed; the first tie may be the sum of two free variables, which the variable
// engine's rules step must split, a point may carry a condition, and a point of its own may be
// placed at coordinates computed from a fixed variable, with a rotation by another and a
// polygon counted by a third.
struct Shape {
  int points;
  bool sums;
  bool condition;
  bool placed;
};

struct Figure {
  Figure(const Shape& shape, bool literal) {
    engine.set_literal_bookkeeping(literal);
    for (int i = 0; i < shape.points; ++i)
      points.push_back(
          engine.add_point_xy(SymScalar(ZQReal(i)), SymScalar(ZQReal(i % 2 ? 0.9 : 0.0)), true));
    for (int k = 2; k < shape.points; ++k)
      for (int back : {1, 2}) Tie(k, k - back, k % 3 == 0);
    if (shape.sums) {
      // Two ties sharing a free variable: the rules step picks by count and list order.
      const SymScalar a = User(L"a", 0.6, false), b = User(L"b", 0.3, false);
      const SymScalar c = User(L"c", 0.2, false);
      Relate(0, 1, a + b);
      Relate(1, 3, a + c);
    }
    if (shape.condition) {
      const SymScalar k = User(L"k", 2, true);
      engine.set_condition(*points[2], k - SymScalar(1));
    }
    if (shape.placed) {
      const SymScalar h = User(L"h", 1.5, true), w = User(L"w", 0.4, true);
      points.push_back(engine.add_point_xy(SymScalar(ZQReal(3)), SymScalar(ZQReal(2)), true));
      engine.add_coordinate(points.back().Get(), h * SymScalar(2) + SymScalar(1), h * h);
      engine.add_rotation(points[1].Get(), w);
      // A polygon whose count is a variable: a new count is read from the count's own tree.
      const SymScalar m = User(L"m", 5, false);
      const gobject_ptr ngon = engine.add_regular_polygon(points[0].Get(), points[1].Get(), m);
      engine.add_count(ngon.Get(), m);
    }
  }
  SymScalar User(const wchar_t* name, double value, bool fixed) {
    SymScalar v = Var(name, value);
    if (fixed) static_cast<RVVariable*>(v.Node())->SetFixed(true);
    engine.variables().variables().Add(v);
    variables.push_back(v);
    return v;
  }
  void Tie(int k, int j, bool fixed) {
    const std::wstring name = L"t" + std::to_wstring(k) + L"_" + std::to_wstring(j);
    const double d = ::distance(points[k]->position(), points[j]->position()).value;
    Relate(k, j, User(name.c_str(), d, fixed));
  }
  void Relate(int k, int j, const SymScalar& value) {
    ties.push_back({engine.add_distance(points[k].Get(), points[j].Get(), value), k, j, value});
  }
  void SetVariable(std::size_t i, double factor, bool flip_fixed) {
    SymScalar now = variables[i];
    now.Reevaluate();
    const auto* node = static_cast<const RVVariable*>(variables[i].Node());
    variable_array values;
    values.resize(1);
    values.set_variable(0, variables[i]);
    values.set_value(0, ZQReal(now.Value().value * factor));
    values.set_flag(0, node->IsFixed() != flip_fixed ? 1 : 0);
    engine.set_variable_values(values);
  }
  std::int32_t Drag(std::size_t i, double dx, double dy) {
    engine.clear_flags();
    engine.flag_object(*points[i]);
    engine.translate_flagged(ZQReal(dx), ZQReal(dy));
    return engine.solve(false);
  }

  // Everything an event can leave behind: the figure's objects in list order with their names,
  // places, visibility and exact coordinates; the variable graph's vertices with their numbers
  // and the expressions' cached numbers; a measurement across the strip.
  std::vector<std::wstring> State() {
    engine.ensure_exact();
    std::vector<std::wstring> out;
    out.push_back(L"status " + std::to_wstring(engine.status()) + L" variables " +
                  std::to_wstring(engine.variable_status()));
    engine.objects().for_each([&](gobject& o) {
      std::wstring line = std::to_wstring(o.kind()) + L" " + o.name().ToString() +
                          (o.is_removed() ? L" removed" : L"") +
                          (o.IsVisible() ? L" shown" : L" hidden");
      if (o.kind() == gk_point) {
        line += L" " + std::to_wstring(Bits(o.position().x)) + L" " +
                std::to_wstring(Bits(o.position().y));
        const SymPoint exact = SymBasicGeomObj::ForObject(&o)->SymbolicPoint();
        line += L" " + exact.GetX().Node()->PrintLinear(15) + L" " +
                exact.GetY().Node()->PrintLinear(15);
      }
      out.push_back(line);
    });
    engine.variables().objects().for_each([&](gobject& o) {
      std::wstring line = L"vertex " + std::to_wstring(o.kind());
      if (o.kind() == gk_expression || o.kind() == gk_variable) {
        const auto& s = static_cast<const gSymScalar&>(o);
        line += L" " + s.scalar().Node()->PrintLinear(15) + L" " +
                std::to_wstring(Bits(s.scalar().Value())) + L" " +
                std::to_wstring(Bits(s.numeric())) + (s.is_removed() ? L" removed" : L"");
      }
      out.push_back(line);
    });
    SymScalar measured =
        engine.Measurements().symbolic_distance(points.front().Get(), points.back().Get());
    out.push_back(measured.Node()->PrintLinear(15));
    measured.Reevaluate();
    out.push_back(std::to_wstring(Bits(measured.Value())));
    return out;
  }

  SymFigureEngine engine;
  std::vector<gobject_ptr> points;
  struct TieOf {
    gobject_ptr relation;
    int k, j;
    SymScalar value;
  };
  std::vector<TieOf> ties;
  std::vector<SymScalar> variables;
};

// The events of the table: a value change (of a variable, by a factor, its fixed flag turned
// or not), a drag (of a point, by dx, dy), the last tie removed and put back.
enum class Kind { kValue, kFlag, kDrag, kRemoveTie };
struct Event {
  Kind kind;
  std::size_t index;
  double a, b;
};

TEST(ValueChangeBookkeeping, ShortWalksEndWithTheLiteralWalksResults) {
  const Shape shapes[] = {{6, false, false, false},
                          {7, true, false, false},
                          {6, false, true, false},
                          {6, false, false, true},
                          {9, true, true, true}};
  const Event events[] = {
      {Kind::kValue, 0, 1.03, 0},     {Kind::kValue, 0, 0.98, 0},  {Kind::kDrag, 1, 0.04, -0.02},
      {Kind::kValue, 3, 1.02, 0},     {Kind::kFlag, 2, 1.01, 0},   {Kind::kDrag, 2, -0.03, 0.05},
      {Kind::kValue, 99, 1.04, 0},    {Kind::kRemoveTie, 0, 0, 0}, {Kind::kValue, 1, 0.97, 0},
      {Kind::kDrag, 0, 0.02, 0.01},   {Kind::kFlag, 99, 0.99, 0},  {Kind::kValue, 98, 1.1, 0},
      {Kind::kDrag, 99, -0.05, 0.03}, {Kind::kValue, 97, 0.5, 0},  {Kind::kFlag, 2, 1.0, 0},
      {Kind::kValue, 4, 1.01, 0},     {Kind::kValue, 99, 1.2, 0},  {Kind::kDrag, 1, 0.01, 0.02},
      {Kind::kValue, 99, 0.75, 0}};
  for (const Shape& shape : shapes) {
    Figure shortened(shape, false), literal(shape, true);
    ASSERT_EQ(shortened.engine.solve(false), literal.engine.solve(false));
    ASSERT_EQ(shortened.State(), literal.State());
    int step = 0;
    for (const Event& e : events) {
      SCOPED_TRACE("figure of " + std::to_string(shape.points) + " points" +
                   (shape.sums ? ", sums" : "") + (shape.condition ? ", condition" : "") +
                   ", event " + std::to_string(step++));
      for (Figure* f : {&shortened, &literal}) {
        // Indexes from 97 on count from the end: the last variables are the sums' and the
        // condition's.
        const std::size_t n = f->variables.size();
        const std::size_t v = e.index >= 97 ? n - 1 - (99 - e.index) % n : e.index % n;
        const std::size_t p = e.index == 99 ? f->points.size() - 1 : e.index;
        switch (e.kind) {
          case Kind::kValue: f->SetVariable(v, e.a, false); break;
          case Kind::kFlag: f->SetVariable(v, e.a, true); break;
          case Kind::kDrag: f->Drag(p, e.a, e.b); break;
          case Kind::kRemoveTie: {
            const Figure::TieOf last = f->ties.back();
            f->ties.pop_back();
            f->engine.remove_object(last.relation.Get(), nullptr, true);
            f->Relate(last.k, last.j, last.value);
            f->engine.solve(false);
            break;
          }
        }
      }
      ASSERT_EQ(shortened.State(), literal.State());
    }
  }
}

}  // namespace
