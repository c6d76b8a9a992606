// Tests of the shared part of the symbolic steps: relation distances, registration of known
// relations, the reset rule and the frame-freedom flags.
#include "geometry/symbolic/SymConstruction.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "geometry/solver/edge.h"
#include "geometry/solver/gincidence.h"
#include "geometry/solver/gline_equation.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gtangency.h"
#include "geometry/symbolic/SymAngle.h"
#include "geometry/symbolic/SymConstructCD.h"
#include "geometry/symbolic/SymConstructCRadius.h"
#include "geometry/symbolic/SymConstructLA.h"
#include "geometry/symbolic/SymConstructLD.h"
#include "geometry/symbolic/SymConstructLDir.h"
#include "geometry/symbolic/SymConstructLEquation.h"
#include "geometry/symbolic/SymDirection.h"
#include "geometry/symbolic/SymDistance.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymLineEquation.h"
#include "geometry/symbolic/SymNullLineConstruction.h"
#include "geometry/symbolic/SymRadius.h"
#include "geometry/symbolic/tests/support/StepFigure.h"

namespace {

using step_figure::StepFigure;
using step_figure::TwinCircle;
using step_figure::Var;

// An object of a kind no distance rule knows (a conic).
struct Conic : gobject {
  std::int32_t kind() const override { return gk_ellipse; }
};

// A failing distance case prints these values as plain numbers, counted from 0 in the order
// written here, so 3 in the first or second place means Line.
enum class End { Circle2, Circle5, Point, Line, Conic };
enum class Rel { Incidence, Tangency, Distance };

// One row of the distance table. The two ends are handed to the relation in the order given, so a
// mirrored row checks that swapping them does not change the result.
struct DistanceCase {
  End first, second;
  Rel relation;  // distances have the value 1.5
  int branch;
  // Signed: against a line the expected distance can be negative, as the branch also picks the
  // side.
  double want;
};
// Worked rows for the value 1.5: two circles on branch 0 give 2 + 5 + 1.5 = 8.5 and on branch 1
// give 5 - 2 - 1.5 = 1.5; a circle and a line give 2 + 1.5 = 3.5. An incidence or tangency adds
// nothing to the radii, so the tangent circles give 7 or 3. A pair with a conic is expected to
// give 0 whatever the relation.
const DistanceCase kDistances[] = {
    // Circles of radii 2 and 5: the difference takes the larger radius, whichever comes first.
    {End::Circle2, End::Circle5, Rel::Tangency, 1, 3},
    {End::Circle5, End::Circle2, Rel::Tangency, 1, 3},
    {End::Circle2, End::Circle5, Rel::Tangency, 0, 7},
    {End::Circle2, End::Circle5, Rel::Tangency, -1, 7},
    {End::Point, End::Circle5, Rel::Incidence, 0, 5},
    {End::Circle5, End::Point, Rel::Incidence, 1, 5},
    {End::Circle2, End::Circle5, Rel::Distance, 0, 8.5},
    {End::Circle2, End::Circle5, Rel::Distance, 1, 1.5},
    {End::Circle5, End::Circle2, Rel::Distance, 1, 1.5},
    {End::Point, End::Point, Rel::Distance, -1, 1.5},
    // Centre and line: d + r, negated on a positive branch only.
    {End::Circle2, End::Line, Rel::Distance, 0, 3.5},
    {End::Circle2, End::Line, Rel::Distance, -1, 3.5},
    {End::Circle2, End::Line, Rel::Distance, 1, -3.5},
    {End::Line, End::Circle2, Rel::Distance, 1, -3.5},
    {End::Line, End::Circle2, Rel::Tangency, 0, 2},
    {End::Circle2, End::Line, Rel::Tangency, 1, -2},
    {End::Point, End::Line, Rel::Incidence, 1, 0},
    // Two lines: negated on any nonzero branch.
    {End::Line, End::Line, Rel::Distance, 0, 1.5},
    {End::Line, End::Line, Rel::Distance, 1, -1.5},
    {End::Line, End::Line, Rel::Distance, -1, -1.5},
    {End::Line, End::Conic, Rel::Distance, 0, 0},
    {End::Circle2, End::Conic, Rel::Tangency, 1, 0},
};

gobject_ptr Make(End e) {
  switch (e) {
    case End::Circle2: return gobject_ptr(new TwinCircle(s_circle(s_point(0, 0), 2)));
    case End::Circle5: return gobject_ptr(new TwinCircle(s_circle(s_point(9, 1), 5)));
    case End::Point: return gobject_ptr(new SymGPoint(s_point(1, 1)));
    case End::Line: return gobject_ptr(new context_figure::TwinLine(s_line(0, 1, -7)));
    case End::Conic: return gobject_ptr(new Conic);
  }
  // Reached only by a value outside the enumeration, since each enumerator returns from the
  // switch.
  return gobject_ptr();
}

// The value matters only for Distance; the other two relations ignore it. The edge is built from
// raw pointers, so callers declare the handles of both ends before the edge, which makes the edge
// go first at the end of the scope.
edge_ptr Join(Rel r, gobject* a, gobject* b, const SymScalar& value) {
  switch (r) {
    case Rel::Incidence: return edge_ptr(new gincidence(a, b));
    case Rel::Tangency: return edge_ptr(new gtangency(a, b));
    case Rel::Distance: return edge_ptr(new SymDistance(a, b, value, true));
  }
  return edge_ptr();
}

TEST(SymConstructionDistances, RelationDistanceByKindsAndBranch) {
  for (const DistanceCase& k : kDistances) {
    const gobject_ptr a = Make(k.first), b = Make(k.second);
    const edge_ptr r = Join(k.relation, a.Get(), b.Get(), SymScalar(ZQReal(1.5)));
    const SymScalar d = SymConstruction::RelationDistance(*r, k.branch);
    EXPECT_NEAR(d.Value().value, k.want, 1e-12)
        << static_cast<int>(k.first) << " " << static_cast<int>(k.second) << " "
        << static_cast<int>(k.relation) << " branch " << k.branch;
  }
}

TEST(SymConstructionDistances, TheChosenFormStaysExactInTheRadii) {
  // Radius r (now 2) against 5: the difference 5 - r, which at r = 3.5 is 1.5, not r - 5.
  const SymScalar r = Var(L"r", 2);
  const gobject_ptr a(new TwinCircle(s_circle(s_point(0, 0), 2)));
  // The exact radius becomes the symbol r while the numeric circle keeps 2, the present value of
  // r. With the constant 2 in the record there would be nothing to substitute, and the inner
  // distance would stay 3 at r = 3.5.
  SymBasicGeomObj::ForObject(a.Get())->SetCircle(SymCircle(SymScalar(0), SymScalar(0), r));
  const gobject_ptr b = Make(End::Circle5);
  const edge_ptr t(new gtangency(a.Get(), b.Get()));
  const SymScalar inner = SymConstruction::CentreDistance(*t, *a, *b, 1);
  EXPECT_NEAR(inner.ValueAt(r, ZQReal(3.5)).value, 1.5, 1e-12);
  // The ends come in the opposite order to the relation's own. Branch 0 takes the sum of the
  // radii, 5 + 3.5 = 8.5.
  const SymScalar outer = SymConstruction::CentreDistance(*t, *b, *a, 0);
  EXPECT_NEAR(outer.ValueAt(r, ZQReal(3.5)).value, 8.5, 1e-12);
}

// Shared figure for the step tests: two points and a target line with the unit normal (0.6, 0.8).
// The tests run single steps by hand, so they also set by hand which objects count as already
// placed.
class SymConstructionFigure : public StepFigure {
 protected:
  // Counts list entries by address, so a relation entered twice shows as 2 and one that is absent
  // as 0. A plain yes or no would hide the duplicate.
  int Registered(const gobject* relation) const {
    int n = 0;
    context->Relations().for_each([&](gobject& o) { n += &o == relation ? 1 : 0; });
    return n;
  }
  // The engine clears the bit on every object at the start of a run.
  void NewRun(std::initializer_list<gobject*> determined) {
    // Clearing has to come before marking, or the marks just given would be lost. Only the three
    // objects of the fixture are cleared; others that a test creates keep their bit.
    for (gobject* o : {p.Get(), q.Get(), target.Get()}) SymConstruction::ClearDetermined(*o);
    for (gobject* o : determined) SymConstruction::MarkDetermined(*o);
  }

  gobject_ptr p = Point(1, 2);
  gobject_ptr q = Point(-3, 0);
  gobject_ptr target = Line(s_line(0.6, 0.8, -4));
};

TEST_F(SymConstructionFigure, ARelationIsRegisteredOnceOverSeveralRuns) {
  auto* used = Relation<SymDistance>(p.Get(), target.Get(), Var(L"d", 1.5), true);
  // The other end is placed later: registered by its own step, not by this one.
  auto* later = Relation<SymDistance>(q.Get(), target.Get(), SymScalar(2), true);
  // Not taken into a step by the planner.
  auto* unused = Relation<SymDistance>(p.Get(), target.Get(), SymScalar(3), true);
  // Both ends of this relation are determined after the run, just as for the used one, so it is
  // the released bit that must keep its count at 0. The later relation differs in another way: its
  // end q stays undetermined.
  unused->set_a(gobject::a_released, false);
  SymConstructLD step(&formulas, target.Get(), used);
  // The context is not restarted between these runs, so the entry made by the first run is still
  // there when the next ones register.
  for (int run = 0; run < 3; ++run) {
    NewRun({p.Get()});
    Run(step);
    EXPECT_TRUE(SymConstruction::IsDetermined(target.Get()));
  }
  EXPECT_EQ(Registered(used), 1);
  EXPECT_EQ(Registered(later), 0);
  EXPECT_EQ(Registered(unused), 0);
  // A reset empties the list: the next run registers the relation again, once.
  for (int run = 0; run < 2; ++run) {
    // Restarting only in the first round checks two things: round 0 must enter the relation again,
    // and round 1 must not add a second entry.
    if (run == 0) context->restart();
    NewRun({p.Get()});
    Run(step);
    EXPECT_EQ(Registered(used), 1) << run;
  }
}

TEST_F(SymConstructionFigure, AOneEndedRelationRegistersWithItsObject) {
  // The equation 3x + 4y - 20 = 0 is the target's own line with a normal of length 5: divided by 5
  // it gives 0.6, 0.8 and -4.
  auto* equation = Relation<SymLineEquation>(
      target.Get(), SymLine(SymScalar(3), SymScalar(4), SymScalar(-20), false), SymScalar(0),
      false);
  SymConstructLEquation step(&formulas, target.Get(), equation);
  // Nothing else is determined here: the relation has no second end to wait for, so placing the
  // target is enough to register it.
  NewRun({});
  Run(step);
  EXPECT_TRUE(SymConstruction::IsDetermined(target.Get()));
  EXPECT_EQ(Registered(equation), 1);
}

TEST_F(SymConstructionFigure, ATargetItsNumericStepCouldNotPlaceStillRegisters) {
  auto* used =
      Relation<SymDistance>(p.Get(), target.Get(), SymScalar(ZQReal(ZQReal::PlusInfinity)), true);
  SymConstructLD step(&formulas, target.Get(), used);
  NewRun({p.Get()});
  Run(step);
  EXPECT_FALSE(target->is_defined());
  EXPECT_FALSE(SymConstruction::IsDetermined(target.Get()));
  // Registration does not depend on the target being placed: the infinite distance leaves it
  // undefined and undetermined, yet the relation is still entered once.
  EXPECT_EQ(Registered(used), 1);
}

// Every case makes a step that resets in its run, on a target marked before the run.
class SymConstructionReset;
// The class is declared ahead because the signature of make names it, while the fixture itself
// needs this type complete as its parameter. The text in what also supplies the test's name.
struct ResetCase {
  const char* what;
  std::function<std::unique_ptr<construction>(SymConstructionReset&)> make;
};

// The steps are built by lambdas in a table outside the class, which cannot reach protected
// members. The using declarations and the public helpers open just what those lambdas need.
class SymConstructionReset : public SymConstructionFigure,
                             public ::testing::WithParamInterface<ResetCase> {
 public:
  using SymConstructionFigure::formulas;
  using SymConstructionFigure::target;
  template <class E, class... Args>
  E* Add(Args&&... args) {
    return Relation<E>(std::forward<Args>(args)...);
  }
  // A bare gpoint carries numbers only, unlike the SymGPoint used elsewhere, so a step that
  // measures from it finds no exact value.
  gobject_ptr Plain(s_point at) {
    gobject_ptr o(new gpoint(at));
    engine.add_object(o.Get());
    return o;
  }
  gobject_ptr x_axis = ExactLine(SymLine(SymScalar(0), SymScalar(1), SymScalar(0), false));
  // Filled by the one case that needs it and null in the others. It keeps a handle on the point
  // after the lambda returns, as the step is built from raw pointers.
  gobject_ptr plain;
};

const ResetCase kResets[] = {
    {"a known point without an exact record",
     [](SymConstructionReset& g) -> std::unique_ptr<construction> {
       g.plain = g.Plain(s_point(2, 2));
       return std::make_unique<SymConstructLD>(
           &g.formulas, g.target.Get(),
           g.Add<SymDistance>(g.plain.Get(), g.target.Get(), SymScalar(1), true));
     }},
    {"a distance the numeric step cannot use",
     [](SymConstructionReset& g) -> std::unique_ptr<construction> {
       return std::make_unique<SymConstructLD>(
           &g.formulas, g.target.Get(),
           g.Add<SymDistance>(g.x_axis.Get(), g.target.Get(),
                              SymScalar(ZQReal(ZQReal::PlusInfinity)), true));
     }},
    {"an angle the numeric step cannot use",
     [](SymConstructionReset& g) -> std::unique_ptr<construction> {
       return std::make_unique<SymConstructLA>(
           &g.formulas, g.target.Get(),
           g.Add<SymAngle>(g.x_axis.Get(), g.target.Get(),
                           AngleValue(SymScalar(ZQReal(ZQReal::PlusInfinity)), 0)));
     }},
    {"a vertical slope",
     [](SymConstructionReset& g) -> std::unique_ptr<construction> {
       // The numeric direction (0, 1) is perfectly usable here; only the slope is infinite, so it
       // is the exact part that has no finite value to work with.
       return std::make_unique<SymConstructLDir>(
           &g.formulas, g.target.Get(),
           g.Add<SymDirection>(g.target.Get(), SymScalar(ZQReal(ZQReal::PlusInfinity)),
                               s_vector(0, 1)));
     }},
    {"an equation without exact coefficients",
     [](SymConstructionReset& g) -> std::unique_ptr<construction> {
       // The purely numeric gline_equation takes the place of SymLineEquation, so the line has
       // numbers but no exact coefficients.
       return std::make_unique<SymConstructLEquation>(
           &g.formulas, g.target.Get(), g.Add<gline_equation>(g.target.Get(), s_line(1, 1, -2)));
     }},
};

TEST_P(SymConstructionReset, AResetStepLeavesTheTargetUndetermined) {
  std::unique_ptr<construction> step = GetParam().make(*this);
  // Without this mark the last check could pass for a step that never touches the bit.
  SymConstruction::MarkDetermined(*target);
  step->prepare();
  step->compute();
  step->after_compute();
  EXPECT_FALSE(step->valid());
  EXPECT_FALSE(SymConstruction::IsDetermined(target.Get()));
}

INSTANTIATE_TEST_SUITE_P(Cases, SymConstructionReset, ::testing::ValuesIn(kResets),
                         [](const ::testing::TestParamInfo<ResetCase>& param_info) {
                           std::string name;
                           // GoogleTest allows no spaces in a parameter name, so only letters and
                           // digits are kept: "a vertical slope" becomes "averticalslope". Names
                           // must also be unique, so two descriptions may not differ in spaces or
                           // punctuation alone. The cast is needed because isalnum is undefined
                           // for negative char values.
                           for (const char* c = param_info.param.what; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

TEST_F(SymConstructionFigure, FrameFreedomFlags) {
  const gobject_ptr line = ExactLine(SymLine(SymScalar(0), SymScalar(1), SymScalar(-9), false));
  const gobject_ptr free_line = Line(s_line(1, 0, -1));
  SymConstructLD from_point(&formulas, target.Get(),
                            Relation<SymDistance>(p.Get(), target.Get(), SymScalar(1), true));
  SymConstructLD from_line(&formulas, target.Get(),
                           Relation<SymDistance>(line.Get(), target.Get(), SymScalar(1), true));
  SymNullLineConstruction free(&formulas, free_line.Get());
  // A point at a distance from a known point keeps a free direction; on a known line it does not.
  const gobject_ptr r = Point(4, 6);
  SymConstructCD around_point(&formulas, r.Get(),
                              Relation<SymDistance>(p.Get(), r.Get(), SymScalar(2), true));
  SymConstructCD along_line(&formulas, r.Get(),
                            Relation<SymDistance>(line.Get(), r.Get(), SymScalar(2), true));
  struct Case {
    construction* step;
    std::uint8_t first, second;
  };
  // The second flag is 1 where the object can still turn about a known point, and both are 1 for
  // the line that no relation holds. A known line fixes the direction, which leaves both at 0. The
  // steps are only asked for their flags here, never run.
  const Case cases[] = {{&from_point, 0, 1},
                        {&from_line, 0, 0},
                        {&free, 1, 1},
                        {&around_point, 0, 1},
                        {&along_line, 0, 0}};
  for (const Case& k : cases) {
    // Fresh for each case, so that no flag carries over from the step before.
    std::uint8_t first = 0, second = 0;
    k.step->report_flags(first, second);
    EXPECT_EQ(first, k.first);
    EXPECT_EQ(second, k.second);
  }
}

// Four points tied by all six distances, two of them releasable: the planner frees a vertex,
// and the step placing it registers the relation it set aside, as the plain planner does.
struct FreedFigure {
  // Four points in the plane have 8 coordinates, 3 of which are the placement of the whole figure,
  // so 5 distances fix the shape and the sixth is one too many. That surplus is what makes the
  // planner release an edge. The flag chooses between the plain planner (true) and the usual one.
  explicit FreedFigure(bool literal) {
    engine.set_literal_planning(literal);
    const double xy[4][2] = {{0, 0}, {4, 0}, {4.2, 3}, {0.1, 2.9}};
    for (const auto& [x, y] : xy)
      points.push_back(engine.add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), true));
    for (std::size_t i = 0; i < 4; ++i)
      for (std::size_t j = i + 1; j < 4; ++j) {
        gobject* a = points[i].Get();
        gobject* b = points[j].Get();
        // Each value is measured from the drawn points, so all six distances agree with one
        // another and the figure can be solved even though it has one too many. The loops store
        // the pairs in the order 01, 02, 03, 12, 13, 23, which is why indices 3 and 5 below are
        // Q-R and R-S.
        edges.push_back(
            engine.add_distance(a, b, Var(L"d", ::distance(a->position(), b->position()).value)));
      }
    // Q-R and R-S, the first the softer.
    for (std::size_t k : {3u, 5u}) edges[k]->set_a(gobject::a_releasable, true);
    // The lower hardness makes this the edge to give way, and the test relies on edge 3 being the
    // released one. The reference cast throws if the object is not an edge.
    dynamic_cast<edge&>(*edges[3]).set_hardness(1);
    dynamic_cast<edge&>(*edges[5]).set_hardness(5);
  }
  // Declared first and so destroyed last, after the handles to its points and edges.
  SymFigureEngine engine;
  std::vector<gobject_ptr> points;
  std::vector<gobject_ptr> edges;
};

TEST(SymConstructionFreedVertex, TheReleasedRelationIsRegisteredAsThePlainPlannerDoes) {
  FreedFigure fast(false), plain(true);
  for (FreedFigure* f : {&fast, &plain}) {
    ASSERT_EQ(f->engine.solve(false), constraint_engine::solved);
    f->engine.ensure_exact();
  }
  // The case is the one the test is for: an edge was released.
  ASSERT_TRUE(plain.edges[3]->has_a(gobject::a_released));
  // Both figures are built by the same constructor in the same order, so equal indices mean
  // corresponding edges.
  for (std::size_t k = 0; k < fast.edges.size(); ++k) {
    EXPECT_EQ(fast.edges[k]->has_a(gobject::a_released), plain.edges[k]->has_a(gobject::a_released))
        << k;
    EXPECT_EQ(fast.engine.Context().HoldsRelation(fast.edges[k].Get()),
              plain.engine.Context().HoldsRelation(plain.edges[k].Get()))
        << k;
  }
  // The loop only shows that the two planners agree, which would also hold if both left the
  // released relation out. This check settles that it is registered, and through the loop it
  // covers the other figure too.
  EXPECT_TRUE(plain.engine.Context().HoldsRelation(plain.edges[3].Get()));
}

}  // namespace
