// Tests of the variable engine's skipped runs: a figure whose variable solve runs nothing when
// the graph stands as a run that changed nothing left it ends every event with the very bits of
// a twin that runs the variable plan at every solve.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymGenericFunction.h"
#include "engine/nodes/variable_array.h"
#include "geometry/solver/function_array.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gexpression.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gvariable.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/tests/support/TestVariable.h"

namespace settled_variables_test {

using symbolic_test::Var;

std::uint64_t Bits(const ZQReal& r) {
  return std::bit_cast<std::uint64_t>(r.value);
}

SymFunction Named(const wchar_t* name, const SymScalar& body, const SymScalar& x) {
  return SymFunction(new SymGenericFunction(ZQName(CEString(name)),
                                            SymFunction(new SymFunctionBody(body, x)), true));
}

// A strip of points, each tied to the two before it by user variables (every third fixed), one
// tie the sum of two free variables the rules step splits, and with a function a point of its
// own tied to the first by f(u) of a free variable.
struct Figure {
  Figure(bool skips, bool function) {
    engine.variables().set_skips_settled_runs(skips);
    for (int i = 0; i < 6; ++i)
      points.push_back(
          engine.add_point_xy(SymScalar(ZQReal(i)), SymScalar(ZQReal(i % 2 ? 0.9 : 0.0)), true));
    for (int k = 2; k < 6; ++k)
      for (int back : {1, 2}) Tie(k, k - back, k % 3 == 0);
    const SymScalar a = User(L"a", 0.6, false), b = User(L"b", 0.3, false);
    Relate(0, 1, a + b);
    if (function) {
      const SymScalar x = Var(L"x", 1);
      functions.resize(1);
      functions.set_value(0, Named(L"f", SymScalar(ZQReal(2)) * x, x));
      engine.define_functions(functions);
      const SymScalar u = User(L"u", 0.5, false);
      points.push_back(engine.add_point_xy(SymScalar(ZQReal(-1)), SymScalar(ZQReal(0.5)), true));
      Relate(6, 0, SymScalar(new FunctionApplication(functions.value_at(0), u)));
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
    ties.push_back(engine.add_distance(points[k].Get(), points[j].Get(), value));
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
  void Drag(std::size_t i, double dx, double dy) {
    engine.clear_flags();
    engine.flag_object(*points[i]);
    engine.translate_flagged(ZQReal(dx), ZQReal(dy));
    engine.solve(false);
  }

  // The figure's places and relations' numbers, and every vertex of the variable graph with
  // its numbers and flags.
  std::vector<std::wstring> State() {
    engine.ensure_exact();
    std::vector<std::wstring> out;
    out.push_back(L"status " + std::to_wstring(engine.status()) + L" variables " +
                  std::to_wstring(engine.variable_status()));
    engine.objects().for_each([&](gobject& o) {
      std::wstring line = std::to_wstring(o.kind()) + (o.is_removed() ? L" removed" : L"");
      if (o.kind() == gk_point) {
        line += L" " + std::to_wstring(Bits(o.position().x)) + L" " +
                std::to_wstring(Bits(o.position().y));
        const SymPoint exact = SymBasicGeomObj::ForObject(&o)->SymbolicPoint();
        line += L" " + exact.GetX().Node()->PrintLinear(15);
      }
      if (o.kind() == gk_distance)
        line += L" " + std::to_wstring(Bits(static_cast<const gdistance&>(o).target_value()));
      out.push_back(line);
    });
    engine.variables().objects().for_each([&](gobject& o) {
      std::wstring line = L"vertex " + std::to_wstring(o.kind());
      if (o.kind() == gk_expression || o.kind() == gk_variable) {
        const auto& s = static_cast<const gSymScalar&>(o);
        line += L" " + s.scalar().Node()->PrintLinear(15) + L" " +
                std::to_wstring(Bits(s.scalar().Value())) + L" " +
                std::to_wstring(Bits(s.numeric())) + (s.is_removed() ? L" removed" : L"");
        if (const auto* node = dynamic_cast<const RVVariable*>(s.scalar().Node()))
          line +=
              L" " + std::to_wstring(Bits(node->OwnValue())) + (node->IsFixed() ? L" fixed" : L"");
      }
      out.push_back(line);
    });
    for (const SymScalar& v : variables) {
      const auto* node = static_cast<const RVVariable*>(v.Node());
      out.push_back(node->Name().ToString() + L" " + std::to_wstring(Bits(node->OwnValue())));
    }
    return out;
  }

  SymFigureEngine engine;
  std::vector<gobject_ptr> points;
  std::vector<gobject_ptr> ties;
  std::vector<SymScalar> variables;
  function_array functions;
};

enum class Kind {
  kDrag,      // a point by dx, dy
  kValue,     // a variable by a factor
  kFlag,      // a variable by a factor, its fixed flag turned
  kAdd,       // a new tie from point 5 to point index, by a new free variable
  kRemove,    // the last tie, with its variable's vertex
  kRebind,    // the whole graph bound again
  kFunction,  // f(x) = a x
  kRestore,   // a variable's node takes the number back behind the engine, as an undo does
  kSolve      // a solve and nothing else
};
struct Event {
  Kind kind;
  std::size_t index;
  double a, b;
  // Whether the kept engine's solves of the event may run nothing.
  bool skips;
};

TEST(SettledVariables, ASkippedRunEndsEveryEventAsARunWould) {
  // A change of the dragged point or of the list replans; the run after it keeps the plan and
  // writes nothing, the next keeps what it finds, and the one after that may skip. A known value
  // change runs; a number written behind the engine is found by the next drag's run.
  const Event events[] = {
      {Kind::kDrag, 1, 0.03, -0.02, false}, {Kind::kDrag, 1, -0.03, 0.02, false},
      {Kind::kDrag, 1, 0.01, 0.0, false},   {Kind::kDrag, 1, -0.01, 0.0, true},
      {Kind::kDrag, 1, 0.01, 0.0, true},    {Kind::kValue, 0, 1.03, 0, false},
      {Kind::kDrag, 1, 0.02, 0.01, false},  {Kind::kDrag, 1, -0.02, 0.01, true},
      {Kind::kFlag, 1, 1.01, 0, false},     {Kind::kDrag, 1, 0.01, 0.02, false},
      {Kind::kDrag, 1, 0.01, 0.02, false},  {Kind::kDrag, 1, -0.01, 0.01, false},
      {Kind::kDrag, 1, -0.01, 0.01, true},  {Kind::kAdd, 0, 0, 0, false},
      {Kind::kDrag, 5, 0.02, -0.01, false}, {Kind::kDrag, 5, 0.02, -0.01, false},
      {Kind::kDrag, 5, -0.01, 0.01, false}, {Kind::kDrag, 5, -0.01, 0.01, true},
      {Kind::kRemove, 0, 0, 0, false},      {Kind::kDrag, 5, 0.02, 0.0, false},
      {Kind::kDrag, 5, 0.02, 0.0, false},   {Kind::kDrag, 5, -0.01, 0.01, false},
      {Kind::kDrag, 5, -0.01, 0.01, true},  {Kind::kRebind, 0, 0, 0, false},
      {Kind::kDrag, 5, 0.01, 0.01, false},  {Kind::kDrag, 5, -0.01, 0.01, false},
      {Kind::kDrag, 5, 0.01, -0.01, false}, {Kind::kDrag, 5, 0.01, -0.01, true},
      {Kind::kRestore, 1, 0.97, 0, false},  {Kind::kDrag, 5, 0.01, 0.01, false},
      {Kind::kDrag, 5, -0.01, 0.01, false}, {Kind::kDrag, 5, 0.01, -0.01, false},
      {Kind::kDrag, 5, 0.01, -0.01, true},  {Kind::kRestore, 1, 1.0, 0, false},
      {Kind::kDrag, 5, 0.01, 0.01, true},   {Kind::kRestore, 4, 1.02, 0, false},
      {Kind::kDrag, 5, 0.01, 0.01, false},  {Kind::kDrag, 5, -0.01, 0.01, false},
      {Kind::kDrag, 5, 0.01, 0.01, true},   {Kind::kDrag, 5, -0.01, 0.01, true},
      {Kind::kRestore, 8, 1.1, 0, false},   {Kind::kDrag, 5, 0.01, 0.01, false},
      {Kind::kDrag, 5, -0.01, 0.01, false}, {Kind::kDrag, 5, 0.01, 0.01, false},
      {Kind::kDrag, 5, -0.01, 0.01, true},  {Kind::kFunction, 0, 3, 0, false},
      {Kind::kDrag, 5, 0.01, -0.01, true},  {Kind::kValue, 9, 0.9, 0, false},
      {Kind::kDrag, 5, 0.01, 0.01, false},  {Kind::kDrag, 5, 0.01, 0.01, false},
      {Kind::kDrag, 5, 0.01, 0.01, true},   {Kind::kDrag, 5, 0.01, 0.01, true},
      {Kind::kFlag, 9, 1.0, 0, false},      {Kind::kDrag, 5, 0.01, 0.01, false},
      {Kind::kDrag, 5, 0.01, 0.01, false},  {Kind::kDrag, 5, 0.01, 0.01, false},
      {Kind::kDrag, 5, 0.01, 0.01, true},   {Kind::kSolve, 0, 0, 0, false}};
  for (const bool function : {false, true}) {
    Figure kept(true, function), plain(false, function);
    ASSERT_EQ(kept.State(), plain.State());
    int step = 0;
    for (const Event& e : events) {
      SCOPED_TRACE(std::string(function ? "with f, " : "") + "event " + std::to_string(step++));
      const std::int32_t skipped = kept.engine.variables().skipped_runs();
      for (Figure* f : {&kept, &plain}) {
        const std::size_t n = f->variables.size();
        const std::size_t v = e.index == 99 ? n - 1 : e.index;
        switch (e.kind) {
          case Kind::kDrag: f->Drag(e.index, e.a, e.b); break;
          case Kind::kValue: f->SetVariable(v, e.a, false); break;
          case Kind::kFlag: f->SetVariable(v, e.a, true); break;
          case Kind::kAdd:
            f->Relate(5, static_cast<int>(e.index), f->User(L"n", 4.9, false));
            f->engine.solve(false);
            break;
          case Kind::kRemove:
            f->engine.remove_object(f->ties.back().Get(), nullptr, true);
            f->ties.pop_back();
            break;
          case Kind::kRebind:
            f->engine.update_variables(true);
            f->engine.solve(false);
            break;
          case Kind::kFunction:
            if (function) {
              const SymScalar x = Var(L"x", 1);
              f->functions.set_value(0, Named(L"f", SymScalar(ZQReal(e.a)) * x, x));
              f->engine.define_functions(f->functions);
            }
            break;
          case Kind::kRestore: {
            SymScalar now = f->variables[v];
            now.Reevaluate();
            f->variables[v].SetValue(ZQReal(now.Value().value * e.a));
            break;
          }
          case Kind::kSolve: f->engine.solve(false); break;
        }
      }
      ASSERT_EQ(kept.State(), plain.State());
      EXPECT_EQ(plain.engine.variables().skipped_runs(), 0);
      // A figure with a function never skips: its trees read more than the graph holds.
      if (!function) {
        EXPECT_EQ(kept.engine.variables().skipped_runs() > skipped, e.skips);
      }
    }
    if (function) {
      EXPECT_EQ(kept.engine.variables().skipped_runs(), 0);
    }
  }
}

}  // namespace settled_variables_test
