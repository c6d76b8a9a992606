// Tests of the facade's changes to a solved figure: removals, new values and conditions, the
// user's variables and functions, counts that rebuild n-gons, and dragging in a trial.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymGenericFunction.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/variable_array.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "geometry/solver/ZQObjectCreationHandler.h"
#include "geometry/solver/ZQVariableChangeHandler.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/gtransform.h"
#include "geometry/symbolic/CurveDomainUpdatedNotificationHandler.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGAbstractParametricCurve.h"
#include "geometry/symbolic/SymGNgon.h"
#include "geometry/symbolic/SymMeasurements.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"
#include "geometry/symbolic/tests/support/TestVariable.h"

namespace {

using exact_checks::SameExactly;
using symbolic_test::Var;

SymScalar ChangesInt(int v) {
  return SymScalar(v);
}

// The cast is unchecked, so the text has to parse to a scalar expression. The parser's error
// number is expected to be 0 before the node is read.
SymScalar ChangesTyped(const wchar_t* text) {
  AlgebraParser parser(1);
  const SymExpression e = parser.Parse(CEString(text), false);
  EXPECT_EQ(parser.ErrorNumber(), 0);
  return static_cast<const SymExpressionScalar*>(e.Object())->Scalar();
}

// Takes its own handle and reevaluates before reading, so a test compares the number the
// expression has with the variables' present values and not one stored by an earlier evaluation.
double ChangesFresh(SymScalar s) {
  s.Reevaluate();
  return s.Value().value;
}

// The angle opposite side a, in radians, as the numeric reference for the exact results. For sides
// 7, 5, 4 it is acos((25 + 16 - 49) / 40) = acos(-0.2), about 1.772.
double ChangesLawOfCosines(double a, double b, double c) {
  return std::acos((b * b + c * c - a * a) / (2 * b * c));
}

// Remembers every object the engine said left, and how often.
class CountingRemovals : public ZQObjectCreationHandler {
 public:
  // A missing key starts at 0, so one report gives 1 and a second report of the same object gives
  // 2. The keys are plain addresses; the tests hold the objects through gobject_ptr, which keeps
  // those addresses meaningful after a removal.
  void object_left(gobject& object) override { ++left[&object]; }
  void object_created(const gobject_ptr&, const gobject_ptr&) override {}
  std::map<const gobject*, int> left;
};

// Appends each code to a vector owned by the test, because the handler itself is moved into the
// engine and the test keeps no pointer to it.
class CountingChanges : public ZQVariableChangeHandler {
 public:
  explicit CountingChanges(std::vector<std::int32_t>& codes) : codes_(codes) {}
  void variables_changed(std::int32_t code) override { codes_.push_back(code); }

 private:
  std::vector<std::int32_t>& codes_;
};

// One engine with the shortcuts shared by the tests. Each test, and each round of a looped test,
// builds its own, so no variables, flags or open trials carry over.
struct ChangesFigure {
  // The fixed flag is put on the node before the variable joins the engine's list. The returned
  // scalar is what tests later put into relations and pass to SetVariable, so both speak of the
  // same variable.
  SymScalar UserVariable(const wchar_t* name, double value, bool fixed = false) {
    SymScalar v = Var(name, value);
    if (fixed) static_cast<RVVariable*>(v.Node())->SetFixed(true);
    engine.variables().variables().Add(v);
    return v;
  }
  gobject_ptr Point(double x, double y) {
    return engine.add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), true);
  }
  // Any result other than solved counts as a failure, so an assertion on this also rejects partial
  // or unsuccessful outcomes.
  bool Solve() { return engine.solve(false) == constraint_engine::solved; }
  // The user's variables with one of them given a new value (and fixed flag).
  void SetVariable(const SymScalar& v, double value, bool fixed = false) {
    variable_array values;
    values.resize(1);
    values.set_variable(0, v);
    values.set_value(0, ZQReal(value));
    values.set_flag(0, fixed ? 1 : 0);
    // No Solve follows here. Tests read positions straight after SetVariable, so they rely on this
    // call bringing the figure up to date by itself.
    engine.set_variable_values(values);
  }
  // Both conditions are needed for life: the object is still in the engine's list and does not
  // carry the removed mark. The caller's gobject_ptr keeps the object readable after the engine
  // has dropped it.
  bool Live(const gobject_ptr& o) const {
    return engine.objects().contains(o.Get()) && !o->is_removed();
  }

  SymFigureEngine engine;
};

double Distance(const gobject_ptr& p, const gobject_ptr& q) {
  return ::distance(p->position(), q->position()).value;
}

// ---- Removal.

TEST(FigureChanges, RemovingAPointTakesWhatItDefinesAndTellsEachOnce) {
  // Point a carries a segment and a distance; b, c and d carry a segment and a distance that do
  // not involve a. Removing a must therefore split the figure cleanly into these two groups.
  ChangesFigure f;
  const gobject_ptr a = f.Point(0, 0), b = f.Point(4, 0), c = f.Point(1, 3), d = f.Point(5, 5);
  const gobject_ptr ab = f.engine.add_segment(a.Get(), b.Get(), false);
  const gobject_ptr bc = f.engine.add_segment(b.Get(), c.Get(), false);
  const gobject_ptr dist = f.engine.add_distance(a.Get(), c.Get(), ChangesInt(3));
  const gobject_ptr keep = f.engine.add_distance(b.Get(), d.Get(), ChangesInt(4));
  ASSERT_TRUE(f.Solve());
  // d is selected but has nothing to do with a. If removal used the selection flag to mark its
  // victims, d would leave too or lose its flag.
  f.engine.flag_object(*d);
  CountingRemovals removed;
  const int before = f.engine.objects().count();
  f.engine.remove_object(a.Get(), &removed, true);
  EXPECT_FALSE(f.Live(a) || f.Live(ab) || f.Live(dist));
  EXPECT_TRUE(f.Live(b) && f.Live(c) && f.Live(bc) && f.Live(keep) && f.Live(d));
  // Indexing inserts a 0 for an object that was not reported, so a missing notification fails here
  // as surely as a repeated one.
  for (const gobject* o : {a.Get(), ab.Get(), dist.Get()}) EXPECT_EQ(removed.left[o], 1);
  for (const auto& [o, times] : removed.left) EXPECT_EQ(times, 1);
  // Compared with the handler's own tally and not with 3, so the number of objects that left must
  // agree with the number reported, even if more than the three named ones go.
  EXPECT_EQ(f.engine.objects().count(), before - static_cast<int>(removed.left.size()));
  // No survivor may be left in an intermediate membership state once the removal has returned.
  f.engine.objects().for_each(
      [](gobject& o) { EXPECT_EQ(o.state(), membership_state::committed); });
  // The selection is not a removal mark.
  EXPECT_TRUE(d->is_flagged());
  // The unrelated distance still holds: b and d started about 5.1 apart and were solved to 4
  // before the removal.
  EXPECT_NEAR(Distance(b, d), 4, 1e-9);

  // An object that is not in the engine changes nothing.
  const gobject_ptr stranger(new gpoint(s_point(9, 9)));
  // A second recorder, since the first already holds the objects removed above and could not show
  // that this call reports nothing.
  CountingRemovals none;
  const int now = f.engine.objects().count();
  f.engine.remove_object(stranger.Get(), &none, false);
  EXPECT_TRUE(none.left.empty());
  EXPECT_EQ(f.engine.objects().count(), now);
}

// Covers two narrower removals in one figure: first the relations that join two given points, then
// whatever is selected together with what depends on it.
TEST(FigureChanges, RemovingFlaggedObjectsAndTheRelationsBetweenTwo) {
  ChangesFigure f;
  const gobject_ptr a = f.Point(0, 0), b = f.Point(3, 0), c = f.Point(0, 4);
  const gobject_ptr ab = f.engine.add_distance(a.Get(), b.Get(), ChangesInt(3));
  const gobject_ptr s = f.engine.add_segment(a.Get(), b.Get(), false);
  const gobject_ptr ac = f.engine.add_distance(a.Get(), c.Get(), ChangesInt(4));
  ASSERT_TRUE(f.Solve());
  f.engine.flag_object(*c);
  CountingRemovals removed;
  f.engine.remove_relations_between(a.Get(), b.Get(), &removed);
  EXPECT_FALSE(f.Live(ab));
  // The segment is an object on its ends, not a relation between them; c stays selected.
  EXPECT_TRUE(f.Live(s) && f.Live(c) && f.Live(ac) && c->is_flagged());
  // Checked before the next call because the same recorder goes on collecting. The one entry is
  // the distance between a and b.
  EXPECT_EQ(removed.left.size(), 1u);

  // Selected point c goes and takes the distance from a to c with it, while a, b and their segment
  // do not depend on c and stay.
  f.engine.remove_flagged(&removed, true);
  EXPECT_FALSE(f.Live(c) || f.Live(ac));
  EXPECT_TRUE(f.Live(a) && f.Live(b) && f.Live(s));
}

// Both lines pass through p = (1, 1): one is y - 1 = 0, the other x - 1 = 0. They differ in that
// the first was also given an equation with constant coefficients, so the outcome turns on that
// equation and not on where the lines lie.
TEST(FigureChanges, OnlyIncidencesOnConstantLinesGoBeforeFixedCoordinates) {
  ChangesFigure f;
  const gobject_ptr p = f.Point(1, 1);
  const gobject_ptr fixed = f.engine.add_line(ChangesInt(0), ChangesInt(1), ChangesInt(-1), false);
  const gobject_ptr loose = f.engine.add_line(ChangesInt(1), ChangesInt(0), ChangesInt(-1), false);
  ASSERT_TRUE(f.engine.add_line_equation(fixed.Get(), ChangesTyped(L"y = 1")));
  const gobject_ptr on_fixed = f.engine.add_incidence(p.Get(), fixed.Get());
  const gobject_ptr on_loose = f.engine.add_incidence(p.Get(), loose.Get());
  ASSERT_TRUE(on_fixed && on_loose);
  CountingRemovals removed;
  f.engine.remove_constant_line_incidences(p.Get(), &removed);
  EXPECT_FALSE(f.Live(on_fixed));
  EXPECT_TRUE(f.Live(on_loose) && f.Live(fixed) && f.Live(p));
  EXPECT_EQ(removed.left.size(), 1u);
}

// ---- Values.

TEST(FigureChanges, ADistanceSetToANumberOrToAVariable) {
  ChangesFigure f;
  const gobject_ptr a = f.Point(0, 0), b = f.Point(3, 0);
  const gobject_ptr d = f.engine.add_distance(a.Get(), b.Get(), ChangesInt(3));
  ASSERT_TRUE(f.Solve());
  // A view of the same relation as a quantity; it is kept across the changes below to show that
  // they alter this relation in place and do not replace it.
  QuantitativeSymEdge* part = QuantitativeSymEdge::ForRelation(d.Get());
  f.engine.set_relation_value(d.Get(), ChangesInt(5));
  EXPECT_DOUBLE_EQ(part->NumericValue().value, 5);
  EXPECT_EQ(part->ValueRef().Node()->SignAssumption(), 1);
  // The figure was rescaled towards the new value before solving.
  EXPECT_NEAR(Distance(a, b), 5, 1e-9);
  ASSERT_TRUE(f.Solve());
  EXPECT_NEAR(Distance(a, b), 5, 1e-9);

  // A free variable given to the relation takes the figure's number.
  const SymScalar r = f.UserVariable(L"r", 2);
  f.engine.set_relation_value(d.Get(), r);
  EXPECT_TRUE(part->HasValueBinding());
  EXPECT_DOUBLE_EQ(part->NumericValue().value, 5);
  ASSERT_TRUE(f.Solve());
  EXPECT_NEAR(Distance(a, b), 5, 1e-9);
  EXPECT_NEAR(ChangesFresh(r), 5, 1e-9);
  f.SetVariable(r, 7);
  EXPECT_NEAR(Distance(a, b), 7, 1e-9);
}

// phi is created with 0, so without the takeover the rotation would jump from 0.7 back to 0. Both
// the relation and the variable are read before any further solve, which shows that the binding
// itself carries the angle over.
TEST(FigureChanges, ANewFreeRotationAngleStartsAtThePreviousAngle) {
  ChangesFigure f;
  const gobject_ptr centre = f.Point(0, 0);
  const gobject_ptr rotation = f.engine.add_rotation(centre.Get(), SymScalar(ZQReal(0.7)));
  ASSERT_TRUE(rotation && f.Solve());
  const SymScalar phi = f.UserVariable(L"phi", 0);
  f.engine.set_transform_parameter(rotation.Get(), phi);
  auto* part = dynamic_cast<QuantitativeSymEdge*>(rotation.Get());
  ASSERT_TRUE(part && part->HasValueBinding());
  EXPECT_NEAR(part->NumericValue().value, 0.7, 1e-12);
  EXPECT_NEAR(ChangesFresh(phi), 0.7, 1e-12);
  // Other kinds are left alone.
  f.engine.set_transform_parameter(centre.Get(), phi);
}

TEST(FigureChanges, AConditionHidesAndShows) {
  ChangesFigure f;
  // Fixed: a free variable would be solved from the condition's shown value.
  const SymScalar k = f.UserVariable(L"k", 1, true);
  const gobject_ptr p = f.Point(1, 1);
  // The condition is k - 1, which is 0 for k = 1 and hides the point, and 1 for k = 2 and shows
  // it.
  f.engine.set_condition(*p, k - ChangesInt(1));
  ASSERT_TRUE(f.Solve());
  EXPECT_FALSE(p->IsVisible());
  f.SetVariable(k, 2, true);
  EXPECT_TRUE(p->IsVisible());
  f.SetVariable(k, 1, true);
  EXPECT_FALSE(p->IsVisible());
  // k is still 1 here, the value that hid the point, so its return can come from nothing but the
  // cleared condition.
  f.engine.clear_condition(*p);
  ASSERT_TRUE(f.Solve());
  EXPECT_TRUE(p->IsVisible());
}

TEST(FigureChanges, ANewValueSolvesOnceEvenWithAChangedFixedFlag) {
  ChangesFigure f;
  std::vector<std::int32_t> codes;
  f.engine.set_variable_change_handler(std::make_unique<CountingChanges>(codes));
  const SymScalar r = f.UserVariable(L"r", 2);
  const gobject_ptr a = f.Point(0, 0), b = f.Point(2, 0);
  ASSERT_TRUE(f.engine.add_distance(a.Get(), b.Get(), r));
  ASSERT_TRUE(f.Solve());
  // Building and solving the figure may have sent codes of its own; they are dropped so that the
  // comparison below sees the change alone.
  codes.clear();
  f.SetVariable(r, 3);
  // The whole list is compared, so a second notification would fail as well as a wrong code. A
  // plain new value gives 1; the change below, which also turns the free variable into a fixed
  // one, gives 2.
  EXPECT_EQ(codes, std::vector<std::int32_t>({1}));
  EXPECT_NEAR(Distance(a, b), 3, 1e-9);
  codes.clear();
  f.SetVariable(r, 4, true);
  EXPECT_EQ(codes, std::vector<std::int32_t>({2}));
  EXPECT_NEAR(Distance(a, b), 4, 1e-9);
}

// A fixed variable keeps its number, 0 included; only a free one starts at 1.
TEST(FigureChanges, AFixedVariableAtZeroStaysAtZero) {
  // The value 2 is the control for 0: the same steps must give the variable's own number in both
  // cases. The point starts at (3, 3), away from both targets, so it has to be moved to pass.
  for (double x : {0.0, 2.0}) {
    ChangesFigure f;
    const SymScalar u = f.UserVariable(L"u", x, true), v = f.UserVariable(L"v", 5, true);
    const gobject_ptr p = f.Point(3, 3);
    ASSERT_TRUE(f.engine.add_coordinate(p.Get(), u, v));
    ASSERT_TRUE(f.Solve());
    EXPECT_NEAR(p->position().x.value, x, 1e-12) << x;
    EXPECT_NEAR(p->position().y.value, 5, 1e-12);
    EXPECT_DOUBLE_EQ(ChangesFresh(u), x);
  }
  // Here 0 is reached by a change and not at creation, and the bindings are then rebuilt, so the
  // fixed 0 must also survive a fresh binding and solve.
  ChangesFigure f;
  const SymScalar u = f.UserVariable(L"u", 2, true), v = f.UserVariable(L"v", 5, true);
  const gobject_ptr p = f.Point(3, 3);
  ASSERT_TRUE(f.engine.add_coordinate(p.Get(), u, v));
  ASSERT_TRUE(f.Solve());
  f.SetVariable(u, 0, true);
  f.engine.rebind_and_mark_dirty();
  ASSERT_TRUE(f.Solve());
  EXPECT_NEAR(p->position().x.value, 0, 1e-12);
  EXPECT_DOUBLE_EQ(ChangesFresh(u), 0);
}

TEST(FigureChanges, AnNgonFollowsItsCount) {
  ChangesFigure f;
  const SymScalar n = f.UserVariable(L"n", 5);
  const gobject_ptr c = f.Point(0, 0), v = f.Point(2, 0);
  const gobject_ptr ngon = f.engine.add_regular_polygon(c.Get(), v.Get(), n);
  ASSERT_TRUE(ngon);
  const gobject_ptr count = f.engine.add_count(ngon.Get(), n);
  ASSERT_TRUE(count);
  ASSERT_TRUE(f.Solve());
  auto* g = dynamic_cast<SymGNgon*>(ngon.Get());
  // Counts the corners from the index range, both ends included; it reads the polygon anew at each
  // call because the count changes below.
  auto present = [g] { return g->HighestIndex() - g->LowestIndex() + 1; };
  EXPECT_EQ(present(), 5);
  // While the count comes from a variable the polygon has no closing side; it gains one further
  // down, when the count becomes a constant.
  EXPECT_FALSE(g->HasClosingSide());
  f.SetVariable(n, 6);
  EXPECT_EQ(present(), 6);
  EXPECT_EQ(g->CollectVertices().size(), 6u);
  // From the variable to the constant 6: the same count, now closed.
  f.engine.set_relation_value(count.Get(), ChangesInt(6));
  ASSERT_TRUE(f.Solve());
  EXPECT_EQ(present(), 6);
  EXPECT_TRUE(g->HasClosingSide());
  f.engine.set_relation_value(count.Get(), ChangesInt(4));
  ASSERT_TRUE(f.Solve());
  EXPECT_EQ(present(), 4);
  EXPECT_EQ(g->CollectVertices().size(), 4u);
  // Still regular: the free centre and first vertex may have been placed elsewhere.
  const double radius = ::distance(v->position(), c->position()).value;
  for (gobject* corner : g->CollectVertices())
    EXPECT_NEAR(::distance(corner->position(), c->position()).value, radius, 1e-9);
}

// A new count rebuilds the corners about the same centre from the same first corner, whichever
// count came before and whether it is typed or taken from its variable.
TEST(FigureChanges, AnNgonsNewCountKeepsItsCentreAndFirstCorner) {
  // The pairs grow and shrink the polygon, by one corner and by several, along both routes: a
  // constant given to the count relation, or a new value for the variable n.
  const struct {
    double from, to;
    bool typed;
  } cases[] = {{5, 6, true},  {5, 3, true},  {5, 4, true}, {5, 8, true},
               {5, 6, false}, {5, 4, false}, {6, 3, true}, {3, 7, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << (c.typed ? " typed" : ""));
    ChangesFigure f;
    const SymScalar n = f.UserVariable(L"n", c.from);
    const gobject_ptr centre = f.Point(1.5, -2), first = f.Point(4, -1);
    const gobject_ptr ngon = f.engine.add_regular_polygon(centre.Get(), first.Get(), n);
    ASSERT_TRUE(ngon);
    const gobject_ptr count = f.engine.add_count(ngon.Get(), n);
    ASSERT_TRUE(count);
    ASSERT_TRUE(f.Solve());
    // A typed count needs a solve of its own, whereas SetVariable already leaves the figure
    // solved.
    if (c.typed) {
      f.engine.set_relation_value(count.Get(), ChangesInt(static_cast<int>(c.to)));
      ASSERT_TRUE(f.Solve());
    } else {
      f.SetVariable(n, c.to);
    }
    // Compared with the coordinates given at creation, so neither the first solve nor the rebuild
    // may shift the centre or the first corner.
    EXPECT_NEAR(centre->position().x.value, 1.5, 1e-9);
    EXPECT_NEAR(centre->position().y.value, -2, 1e-9);
    EXPECT_NEAR(first->position().x.value, 4, 1e-9);
    EXPECT_NEAR(first->position().y.value, -1, 1e-9);
    auto* g = dynamic_cast<SymGNgon*>(ngon.Get());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->CollectVertices().size(), static_cast<std::size_t>(c.to));
    // The first corner lies (2.5, 1) from the centre, so each corner must be sqrt(7.25), about
    // 2.693, away whatever the count.
    const double radius = std::hypot(2.5, 1.0);
    for (gobject* corner : g->CollectVertices())
      EXPECT_NEAR(::distance(corner->position(), centre->position()).value, radius, 1e-9);
  }
}

// g is defined through f: redefining f reaches a distance given by g, and every expression.
TEST(FigureChanges, NewFunctionDefinitionsReachEveryExpression) {
  ChangesFigure f;
  const SymScalar x = Var(L"x", 1);
  // Wraps a body in x as a named function. Calling it twice with the same name makes two separate
  // objects, which is how f is redefined below.
  auto named = [&](const wchar_t* name, const SymScalar& body) {
    return SymFunction(new SymGenericFunction(ZQName(CEString(name)),
                                              SymFunction(new SymFunctionBody(body, x)), true));
  };
  const SymFunction fn = named(L"f", ChangesInt(2) * x);
  function_array functions;
  // One slot is reused for each definition, so every call passes a single function. The ones
  // defined before must stay: g is still needed after the last call, which names f alone.
  functions.resize(1);
  functions.set_value(0, fn);
  f.engine.define_functions(functions);
  // g(x) = f(x) + 1 holds the first f inside its body. With f(x) = 2x, g(1) is 3; once f(x) = 4x,
  // it must become 5, although neither g nor the distance is given again.
  const SymFunction gn = named(L"g", SymScalar(new FunctionApplication(fn, x)) + ChangesInt(1));
  functions.set_value(0, gn);
  f.engine.define_functions(functions);
  const gobject_ptr a = f.Point(0, 0), b = f.Point(3, 0);
  const SymScalar length(new FunctionApplication(gn, ChangesInt(1)));
  ASSERT_TRUE(f.engine.add_distance(a.Get(), b.Get(), length));
  ASSERT_TRUE(f.Solve());
  EXPECT_NEAR(Distance(a, b), 3, 1e-9);
  std::vector<std::int32_t> codes;
  f.engine.set_variable_change_handler(std::make_unique<CountingChanges>(codes));
  functions.set_value(0, named(L"f", ChangesInt(4) * x));
  f.engine.define_functions(functions);
  // Read without a solve in between, so defining the function has to carry the change through to
  // the points.
  EXPECT_NEAR(Distance(a, b), 5, 1e-9);
  // Code 2 is looked for anywhere in the list; other codes beside it are accepted.
  EXPECT_NE(std::find(codes.begin(), codes.end(), 2), codes.end());
}

// Keeps the order and any repeats, so one comparison shows which curves were told and how often.
class RecordingDomains : public CurveDomainUpdatedNotificationHandler {
 public:
  void domain_updated(gobject& curve) override { told.push_back(&curve); }
  std::vector<gobject*> told;
};

TEST(FigureChanges, ADomainReachesTheImagesOfACurve) {
  ChangesFigure f;
  const SymScalar x = Var(L"x", 0);
  const gobject_ptr graph = f.engine.add_function(x * x, x);
  const gobject_ptr centre = f.Point(0, 0);
  const gobject_ptr rotation = f.engine.add_rotation(centre.Get(), SymScalar(ZQReal(0.5)));
  // Creating objects might leave flags behind; clearing them first makes the graph the one thing
  // that gets transformed.
  f.engine.clear_flags();
  f.engine.flag_object(*graph);
  f.engine.transform_flagged(*rotation, nullptr);
  SymGAbstractParametricCurve* image = nullptr;
  // The image is found by its kind among the engine's objects. The last match wins, so the figure
  // must hold just one parametric curve.
  f.engine.objects().for_each([&](gobject& o) {
    if (o.kind() == gk_parametric_curve || o.kind() == gk_draggable_parametric_curve)
      image = dynamic_cast<SymGAbstractParametricCurve*>(&o);
  });
  ASSERT_TRUE(image);
  auto* source = dynamic_cast<SymGAbstractParametricCurve*>(graph.Get());
  RecordingDomains told;
  // Setting the domain on the source is a separate step from handing it on; propagate_domain then
  // carries 1 to 3 to the image.
  source->SetDomain(ZQReal(1), ZQReal(3));
  f.engine.propagate_domain(graph.Get(), &told, nullptr);
  EXPECT_EQ(image->DomainStart().value, 1);
  EXPECT_EQ(image->DomainEnd().value, 3);
  // Exactly one entry: the image is told once, and the source, whose domain the caller set, is not
  // in the list.
  EXPECT_EQ(told.told, std::vector<gobject*>({image}));
  // An empty domain gives a parametric image its default range.
  source->SetDomain(ZQReal(0), ZQReal(0));
  f.engine.propagate_domain(graph.Get(), &told, nullptr);
  EXPECT_EQ(image->DomainStart().value, -10);
  EXPECT_EQ(image->DomainEnd().value, 10);
}

// ---- Moving.

TEST(FigureChanges, DraggingTheSelection) {
  ChangesFigure f;
  const gobject_ptr a = f.Point(0, 0), b = f.Point(4, 0), pinned = f.Point(1, 5);
  // The coordinate relation pins this point at (1, 5). It is selected and dragged along with b,
  // and the solve has to bring it back there while b keeps its move.
  ASSERT_TRUE(f.engine.add_coordinate(pinned.Get(), ChangesInt(1), ChangesInt(5)));
  const gobject_ptr s = f.engine.add_segment(a.Get(), b.Get(), false);
  ASSERT_TRUE(f.Solve());
  f.engine.flag_object(*b);
  f.engine.flag_object(*pinned);
  EXPECT_TRUE(f.engine.translate_flagged(ZQReal(0), ZQReal(3)));
  // The drag opens a trial that the next solve closes, so the positions in between are
  // provisional.
  EXPECT_TRUE(f.engine.trial_open());
  // The segment's line follows its moved end before any solve.
  const s_line l = s->as_line();
  // The end b put into the line's equation must give 0; a line left at y = 0 would give 3 in size,
  // the distance b was moved.
  EXPECT_NEAR((dot(l.normal, b->position() - s_point(0, 0)) + l.c).value, 0, 1e-9);
  ASSERT_TRUE(f.Solve());
  EXPECT_FALSE(f.engine.trial_open());
  EXPECT_NEAR(b->position().y.value, 3, 1e-9);
  EXPECT_NEAR(pinned->position().x.value, 1, 1e-12);
  EXPECT_NEAR(pinned->position().y.value, 5, 1e-12);

  // Nothing flagged: nothing moves.
  f.engine.clear_flags();
  EXPECT_FALSE(f.engine.translate_flagged(ZQReal(1), ZQReal(1)));
}

// The line starts as y = 1 with normal (0, 1). The target -y + 2 = 0 is the line y = 2 written
// with normal (0, -1); taking it over literally would flip the line, and with it whatever depends
// on its direction.
TEST(FigureChanges, ADraggedLineKeepsItsOrientation) {
  ChangesFigure f;
  const gobject_ptr l = f.engine.add_line(ChangesInt(0), ChangesInt(1), ChangesInt(-1), false);
  ASSERT_TRUE(f.Solve());
  const s_vector before = l->as_line().normal;
  // The new line given with the opposite normal.
  EXPECT_TRUE(f.engine.move_line(l.Get(), ZQReal(0), ZQReal(2), s_line(0, -1, 2)));
  EXPECT_GT(dot(l->as_line().normal, before).value, 0);
  ASSERT_TRUE(f.Solve());
  EXPECT_GT(dot(l->as_line().normal, before).value, 0);
  // The absolute value accepts either sign of the constant term, as the orientation has been
  // checked by the dot products.
  EXPECT_NEAR(std::fabs(l->as_line().c.value), 2, 1e-9);
  const gobject_ptr p = f.Point(1, 1);
  // A point is not a line, so the move is refused with false.
  EXPECT_FALSE(f.engine.move_line(p.Get(), ZQReal(0), ZQReal(0), s_line(0, 1, 0)));
}

// The rotation's source and its centre dragged one after the other: the image follows both.
TEST(FigureChanges, DraggingARotationsSourceAndItsCentre) {
  ChangesFigure f;
  const gobject_ptr centre = f.Point(0, 0), source = f.Point(2, 0);
  const gobject_ptr rotation = f.engine.add_rotation(centre.Get(), SymScalar(ZQReal(M_PI / 2)));
  ASSERT_TRUE(rotation);
  // Placed off its true spot on purpose: a quarter turn takes (2, 0) to (0, 2), and the first
  // solve has to bring it there.
  const gobject_ptr image = f.Point(-1, 1);
  f.engine.add_image(rotation.Get(), source.Get(), image.Get());
  ASSERT_TRUE(f.Solve());
  // A quarter turn takes (x, y) to (-y, x). The offset is read from the present positions, so the
  // check holds wherever the solver leaves the source and the centre.
  auto expect_image = [&] {
    const s_vector r = source->position() - centre->position();
    EXPECT_NEAR(image->position().x.value, centre->position().x.value - r.y.value, 1e-9);
    EXPECT_NEAR(image->position().y.value, centre->position().y.value + r.x.value, 1e-9);
  };
  expect_image();
  // The source is dragged a second time after the centre, so a state left over from the earlier
  // centre would show.
  for (const gobject_ptr& dragged : {source, centre, source}) {
    f.engine.clear_flags();
    f.engine.flag_object(*dragged);
    EXPECT_TRUE(f.engine.translate_flagged(ZQReal(0.5), ZQReal(1)));
    ASSERT_TRUE(f.Solve());
    expect_image();
  }
}

// ---- Exact results through change.

struct ChangesTriangle : ChangesFigure {
  // The sides are a = BC, b = AC and c = AB. The starting points are rough and the solve adjusts
  // them; what they settle is the side of BC on which A lies, and a negative factor would put it
  // on the other one.
  ChangesTriangle(double above = 1) {
    a = UserVariable(L"a", 6);
    b = UserVariable(L"b", 5);
    c = UserVariable(L"c", 4);
    B = Point(0, 0);
    C = Point(6.2, 0.1);
    A = Point(0.7, above * 3.8);
    AB = engine.add_segment(A.Get(), B.Get(), false);
    AC = engine.add_segment(A.Get(), C.Get(), false);
    engine.add_distance(B.Get(), C.Get(), a);
    engine.add_distance(A.Get(), C.Get(), b);
    AB_length = engine.add_distance(A.Get(), B.Get(), c);
  }
  // Takes the same two segments and options as NumericAngle, so the exact and the numeric result
  // describe one angle, the one at A.
  SymScalar Angle() {
    return engine.Measurements().symbolic_angle(AB.Get(), AC.Get(), 0, 0, false);
  }
  double NumericAngle() {
    return engine.Measurements().numeric_angle(AB.Get(), AC.Get(), 0, 0, false).value;
  }
  // The law of cosines in the variables themselves, so the same expression remains the expected
  // answer after any of the sides gets a new value.
  SymScalar Law() const { return acos(((b * b + c * c) - a * a) / ((ChangesInt(2) * b) * c)); }

  SymScalar a, b, c;
  gobject_ptr A, B, C, AB, AC, AB_length;
};

TEST(FigureChanges, TheTrianglesExactAngleThroughValueChangesAndDrags) {
  ChangesTriangle t;
  ASSERT_TRUE(t.Solve());
  ASSERT_TRUE(SameExactly(t.Angle(), t.Law()));
  t.SetVariable(t.a, 7);
  EXPECT_NEAR(t.NumericAngle(), ChangesLawOfCosines(7, 5, 4), 1e-9);
  EXPECT_NEAR(ChangesFresh(t.Angle()), ChangesLawOfCosines(7, 5, 4), 1e-9);
  EXPECT_TRUE(SameExactly(t.Angle(), t.Law()));

  // Dragging a corner moves the triangle but not its side lengths, so after each solve the angle
  // must be the one from before, in number and in exact form.
  for (const gobject_ptr& dragged : {t.A, t.B, t.C}) {
    t.engine.clear_flags();
    t.engine.flag_object(*dragged);
    ASSERT_TRUE(t.engine.translate_flagged(ZQReal(0.3), ZQReal(-0.2)));
    ASSERT_TRUE(t.Solve());
    // A raised trial_result would mean that the drag could not keep its branch; these small moves
    // must not raise it.
    EXPECT_FALSE(t.engine.variables().trial_result);
    EXPECT_NEAR(t.NumericAngle(), ChangesLawOfCosines(7, 5, 4), 1e-9);
    EXPECT_TRUE(SameExactly(t.Angle(), t.Law()));
  }

  // Removed and added again, the relation gives the exact result again.
  t.engine.remove_object(t.AB_length.Get(), nullptr, true);
  ASSERT_TRUE(t.engine.add_distance(t.A.Get(), t.B.Get(), t.c));
  ASSERT_TRUE(t.Solve());
  EXPECT_TRUE(SameExactly(t.Angle(), t.Law()));
}

TEST(FigureChanges, ADragAcrossABranchIsReported) {
  ChangesTriangle t;
  ASSERT_TRUE(t.Solve());
  // A starts above B. As AB is 4, it is at most 4 higher, so a drag of -8 surely takes it below.
  const double side = t.A->position().y.value - t.B->position().y.value;
  ASSERT_GT(side, 0);
  // A pulled far below BC: the restored plan can no longer keep its branch.
  t.engine.flag_object(*t.A);
  ASSERT_TRUE(t.engine.translate_flagged(ZQReal(0), ZQReal(-8)));
  // The outcome of the solve is left unasserted, since the trial flag is the subject here.
  t.Solve();
  EXPECT_TRUE(t.engine.variables().trial_result);
}

// A figure changed in place and its twin, changed alike and then solved afresh: the symbols a
// pass that keeps its plan makes are named from the start, so the exact texts stay those of a
// fresh solve however many changes came before.
struct ChangesTwins {
  // Builds both figures with the same points, names and order, as the texts could not be compared
  // otherwise. The strip is a zigzag of 7 points, the other a single triangle.
  explicit ChangesTwins(bool strip) {
    for (ChangesFigure* f : {&changed, &fresh}) {
      std::vector<gobject_ptr> points;
      std::vector<SymScalar> sides;
      const int n = strip ? 7 : 3;
      for (int i = 0; i < n; ++i)
        points.push_back(strip ? f->Point(i, i % 2 ? 0.9 : 0)
                               : f->Point(i == 1   ? 6.2
                                          : i == 2 ? 0.7
                                                   : 0,
                                          i == 2 ? 3.8 : 0.1 * i));
      // Each side gets its own variable, named by its ends and starting at the distance already
      // present, so the figure satisfies its relations before the first solve.
      auto tie = [&](int i, int j) {
        const std::wstring name = L"s" + std::to_wstring(i) + L"_" + std::to_wstring(j);
        const SymScalar v = f->UserVariable(name.c_str(), Distance(points[i], points[j]));
        f->engine.add_distance(points[i].Get(), points[j].Get(), v);
        sides.push_back(v);
      };
      // Neighbours are tied first, then points two apart, which makes a chain of triangles. That
      // gives 2n - 3 lengths, 3 for the triangle and 11 for the strip, enough to fix the shape.
      // The order also sets the side indices used by the events: 0 is s1_0 and 1 is s2_1.
      for (int k = 1; k < n; ++k) tie(k, k - 1);
      for (int k = 2; k < n; ++k) tie(k, k - 2);
      pointsOf.push_back(points);
      sidesOf.push_back(sides);
    }
  }
  // Every point's exact coordinates and the first point's distance from the last, as texts.
  std::vector<std::wstring> Texts(std::size_t which) {
    ChangesFigure& f = which == 0 ? changed : fresh;
    const std::vector<gobject_ptr>& points = pointsOf[which];
    // The exact coordinates are read right after this, so they must be brought up to date first.
    f.engine.ensure_exact();
    std::vector<std::wstring> texts;
    for (const gobject_ptr& p : points) {
      const SymPoint exact = SymBasicGeomObj::ForObject(p.Get())->SymbolicPoint();
      texts.push_back(exact.GetX().Node()->PrintLinear(15));
      texts.push_back(exact.GetY().Node()->PrintLinear(15));
    }
    const SymScalar measured =
        f.engine.Measurements().symbolic_distance(points.front().Get(), points.back().Get());
    texts.push_back(measured.Node()->PrintLinear(15));
    return texts;
  }
  // The solve runs only if the drag moved something, and false reports a failure of either step.
  bool Drag(std::size_t which, std::size_t point, double dx, double dy) {
    ChangesFigure& f = which == 0 ? changed : fresh;
    f.engine.clear_flags();
    f.engine.flag_object(*pointsOf[which][point]);
    return f.engine.translate_flagged(ZQReal(dx), ZQReal(dy)) && f.Solve();
  }

  ChangesFigure changed, fresh;
  std::vector<std::vector<gobject_ptr>> pointsOf;
  std::vector<std::vector<SymScalar>> sidesOf;
};

TEST(FigureChanges, ExactTextsThroughValueChangesAndDragsAreAFreshSolves) {
  // A side changed (index, factor) or a point dragged (index, dx, dy).
  struct Event {
    bool drag;
    std::size_t index;
    double a, b;
  };
  const Event events[] = {{false, 0, 1.05, 0},    {false, 0, 0.97, 0}, {false, 1, 1.02, 0},
                          {true, 1, 0.05, -0.03}, {false, 0, 1.01, 0}, {true, 2, -0.04, 0.02},
                          {false, 2, 0.99, 0}};
  // The triangle and the longer strip go through the same events; indices up to 2 exist in both,
  // for sides and for points.
  for (const bool strip : {false, true}) {
    ChangesTwins twins(strip);
    ASSERT_TRUE(twins.changed.Solve());
    ASSERT_TRUE(twins.fresh.Solve());
    // The twins have to agree before any event, or a later difference would say nothing about the
    // changes.
    ASSERT_EQ(twins.Texts(0), twins.Texts(1));
    int step = 0;
    for (const Event& e : events) {
      SCOPED_TRACE((strip ? "strip, event " : "triangle, event ") + std::to_string(step++));
      for (std::size_t which : {0u, 1u}) {
        if (e.drag) {
          ASSERT_TRUE(twins.Drag(which, e.index, e.a, e.b));
        } else {
          ChangesFigure& f = which == 0 ? twins.changed : twins.fresh;
          const SymScalar& side = twins.sidesOf[which][e.index];
          // The factor applies to the side's present value, so changes add up: side 0 ends at 1.05
          // * 0.97 * 1.01, about 1.029 times its first length.
          f.SetVariable(side, side.Value().value * e.a);
        }
      }
      // The one difference between the twins: this figure is marked dirty and solved anew after
      // each event, while the other goes on with what its earlier passes left.
      twins.fresh.engine.set_dirty();
      ASSERT_TRUE(twins.fresh.Solve());
      EXPECT_EQ(twins.Texts(0), twins.Texts(1));
    }
  }
}

}  // namespace
