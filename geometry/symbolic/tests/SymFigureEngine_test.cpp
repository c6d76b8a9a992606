// Tests of the figure facade's adds: what each builds, what it refuses and leaves behind, the
// capability tests, and small figures added through the facade and solved.
#include "geometry/symbolic/SymFigureEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gimage.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/gtransform.h"
#include "geometry/symbolic/ControlledVisibilityVertex.h"
#include "geometry/symbolic/SymAngle.h"
#include "geometry/symbolic/SymDirection.h"
#include "geometry/symbolic/SymDistance.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "geometry/symbolic/SymGCentralConic.h"
#include "geometry/symbolic/SymGRotation.h"
#include "geometry/symbolic/SymRadius.h"
#include "geometry/symbolic/tests/support/TestVariable.h"

namespace {

// Parses the text and takes out its scalar. The cast is unchecked, so the text must be one that
// parses to a scalar expression; a parse error is reported with the text in the message.
SymScalar EngineTyped(const std::wstring& text) {
  AlgebraParser parser(1);
  // Keeps the parsed expression alive until its scalar has been returned by value.
  const SymExpression e = parser.Parse(CEString(text.c_str()), false);
  EXPECT_EQ(parser.ErrorNumber(), 0) << std::string(text.begin(), text.end());
  return static_cast<const SymExpressionScalar*>(e.Object())->Scalar();
}

using symbolic_test::Var;

SymScalar FigureEngineInt(int v) {
  return SymScalar(v);
}

// Steps a cursor until first_unlocked gives null, so it counts just the objects that call hands
// out. The tests compare two such counts, taken before and after an add.
int LiveCount(gob_list& list) {
  int n = 0;
  for (gob_cursor walk = list.cursor(); gob_list::first_unlocked(walk);) ++n;
  return n;
}

// The same walk as LiveCount, keeping list order, which lets tests check the order of creation.
// The pointers own nothing and serve only while the engine holds the objects.
std::vector<gobject*> Live(gob_list& list) {
  std::vector<gobject*> out;
  for (gob_cursor walk = list.cursor(); gobject* o = gob_list::first_unlocked(walk);)
    out.push_back(o);
  return out;
}

// Every test gets its own engine, so names, variables and relations do not pass from one test to
// the next.
class SymFigureEngineTest : public ::testing::Test {
 protected:
  gobject_ptr Point(int x, int y) {
    return engine.add_point_xy(FigureEngineInt(x), FigureEngineInt(y), false);
  }
  // The line through (x1, y1) and (x2, y2): (y2 - y1) x - (x2 - x1) y + c = 0.
  gobject_ptr LineThrough(int x1, int y1, int x2, int y2) {
    // For (0, 3) and (1, 3) this gives a = 0, b = -1 and the constant 3, that is -y + 3 = 0. The
    // two points must differ: equal ones would make both a and b zero, which is no line.
    const int a = y2 - y1;
    const int b = x1 - x2;
    return engine.add_line(FigureEngineInt(a), FigureEngineInt(b),
                           FigureEngineInt(-(a * x1 + b * y1)), false);
  }
  // An unchecked cast: pass it only objects that are relations.
  static edge* Edge(const gobject_ptr& o) { return static_cast<edge*>(o.Get()); }

  SymFigureEngine engine;
};

// Sign words on the value's root (1 non-negative, 3 positive), and on the stored value.
TEST_F(SymFigureEngineTest, ValuedAddsSetTheSignAssumptionOfTheirValue) {
  // The circle is about a through b, and the two lines are the axes, so each relation below has
  // objects of the right kind to bind.
  const gobject_ptr a = Point(0, 0);
  const gobject_ptr b = Point(3, 0);
  const gobject_ptr c = engine.add_circle(a.Get(), b.Get(), false);
  const gobject_ptr l1 = LineThrough(0, 0, 1, 0);
  const gobject_ptr l2 = LineThrough(0, 0, 0, 1);
  struct Case {
    const char* what;
    std::function<gobject_ptr(const SymScalar&)> add;
    int want;
  };
  const Case cases[] = {
      {"distance of points",
       [&](const SymScalar& v) { return engine.add_distance(a.Get(), b.Get(), v); }, 1},
      {"distance of point and line",
       [&](const SymScalar& v) { return engine.add_distance(b.Get(), l1.Get(), v); }, 1},
      {"radius", [&](const SymScalar& v) { return engine.add_radius(c.Get(), v); }, 1},
      {"angle", [&](const SymScalar& v) { return engine.add_angle(l1.Get(), l2.Get(), v, false); },
       3},
  };
  for (const Case& k : cases) {
    // A new value for each case, because the add writes the sign word on the value's own node and
    // a shared one would carry it into the next case. The sum 2*k+1 is used so that the root is an
    // operation and not the variable itself.
    SymScalar value = EngineTyped(L"2*k+1");
    const gobject_ptr relation = k.add(value);
    ASSERT_TRUE(relation) << k.what;
    // The caller's value is checked after the add: although it is passed by const reference, the
    // node it refers to has been marked.
    EXPECT_EQ(value.Node()->SignWord(), k.want) << k.what;
    // The cast is dynamic because the relations are of several classes and share this base only
    // beside gobject; a relation that had no stored value would give null here.
    const auto* part = dynamic_cast<QuantitativeSymEdge*>(relation.Get());
    ASSERT_NE(part, nullptr) << k.what;
    // ValueRef cannot be called on a const object, which is all that the const_cast is for;
    // nothing is changed.
    EXPECT_EQ(const_cast<QuantitativeSymEdge*>(part)->ValueRef().Node()->SignWord(), k.want)
        << k.what;
  }
}

TEST_F(SymFigureEngineTest, AnglesAndDirectionsInDegreesAreStoredInRadians) {
  const gobject_ptr l1 = LineThrough(0, 0, 1, 0);
  const gobject_ptr l2 = LineThrough(0, 0, 1, 1);
  const gobject_ptr l3 = LineThrough(0, 0, 1, 2);
  // The last argument, true, says that the value is in degrees: 90 is to be stored as 90·π/180 =
  // π/2.
  const gobject_ptr angle = engine.add_angle(l1.Get(), l2.Get(), FigureEngineInt(90), true);
  ASSERT_TRUE(angle);
  const AngleValue& stored = static_cast<SymAngle*>(angle.Get())->Angle();
  EXPECT_EQ(stored.flags, 0);
  SymScalar exact = stored.angle;
  // Works the number out again from the stored expression, so the check is of the expression
  // itself.
  exact.Reevaluate();
  EXPECT_NEAR(exact.Value().value, M_PI / 2, 1e-12);

  const gobject_ptr direction = engine.add_direction(l3.Get(), FigureEngineInt(30), true);
  ASSERT_TRUE(direction);
  // Two steps: down to the concrete class, then up to its valued base. The concrete class must be
  // named so that the compiler can find where that base lies in the object.
  auto* d = static_cast<QuantitativeSymEdge*>(static_cast<SymDirection*>(direction.Get()));
  SymScalar dv = d->ValueRef();
  dv.Reevaluate();
  // 30 degrees is π/6, about 0.5236.
  EXPECT_NEAR(dv.Value().value, M_PI / 6, 1e-12);
}

TEST_F(SymFigureEngineTest, AnAngleVariableRangesOverAFullTurn) {
  const gobject_ptr l1 = LineThrough(0, 0, 1, 0);
  const gobject_ptr l2 = LineThrough(0, 0, 1, 1);
  // The variable goes in bare. The add is expected to give that very node a range, which is read
  // back through the caller's handle below.
  SymScalar alpha = Var(L"alpha", 1);
  ASSERT_TRUE(engine.add_angle(l1.Get(), l2.Get(), alpha, false));
  ZQReal lo, hi;
  // GetRange also tells whether there is a range at all, so this fails if the add set none.
  ASSERT_TRUE(static_cast<const RVVariable*>(alpha.Node())->GetRange(lo, hi));
  EXPECT_EQ(lo.value, 0);
  EXPECT_NEAR(hi.value, 2 * M_PI, 1e-15);
}

// The point always comes first; a point on a point, and a repeated incidence, are refused.
TEST_F(SymFigureEngineTest, IncidencePutsThePointFirstAndRefusesWhatCannotHold) {
  const gobject_ptr p = Point(1, 1);
  const gobject_ptr q = Point(2, 1);
  const gobject_ptr line = LineThrough(0, 0, 1, 0);
  const gobject_ptr circle = engine.add_circle(q.Get(), Point(3, 1).Get(), false);
  // A default ellipse put in by hand; the test needs only its kind, as nothing is solved.
  gobject_ptr ellipse(new gellipse());
  engine.add_object(ellipse.Get());
  // `first` is the object expected at the relation's first end whichever way round the arguments
  // came; for a refused case kind and first are not read.
  struct Case {
    const char* what;
    gobject* a;
    gobject* b;
    bool added;
    std::int32_t kind;
    gobject* first;
  };
  // The order of the rows matters: the second is refused only because the first has already tied p
  // to the line. On the ellipse the relation has another kind, gk_on_curve, but the point still
  // comes first.
  const Case cases[] = {
      {"line then point", line.Get(), p.Get(), true, gk_incidence, p.Get()},
      {"same again, point first", p.Get(), line.Get(), false, 0, nullptr},
      {"point on point", p.Get(), q.Get(), false, 0, nullptr},
      {"point on circle", p.Get(), circle.Get(), true, gk_incidence, p.Get()},
      {"point on ellipse", q.Get(), ellipse.Get(), true, gk_on_curve, q.Get()},
  };
  for (const Case& c : cases) {
    // Counted anew for each row, since accepted rows leave their relation in the engine.
    const int before = LiveCount(engine.objects());
    const gobject_ptr r = engine.add_incidence(c.a, c.b);
    EXPECT_EQ(static_cast<bool>(r), c.added) << c.what;
    // An accepted incidence adds exactly one object and a refused one none, so a half-made
    // relation would be noticed.
    EXPECT_EQ(LiveCount(engine.objects()), before + (c.added ? 1 : 0)) << c.what;
    if (!c.added) {
      EXPECT_FALSE(r) << c.what;
      // A refused add has no relation to ask for its kind or ends.
      continue;
    }
    ASSERT_TRUE(r) << c.what;
    EXPECT_EQ(r->kind(), c.kind) << c.what;
    EXPECT_EQ(Edge(r)->first_end(), c.first) << c.what;
  }
}

TEST_F(SymFigureEngineTest, TangencyToAConicIsAnEllipseTangency) {
  const gobject_ptr c1 = engine.add_circle(Point(0, 0).Get(), Point(1, 0).Get(), false);
  const gobject_ptr c2 = engine.add_circle(Point(5, 0).Get(), Point(6, 0).Get(), false);
  const gobject_ptr line = LineThrough(0, 3, 1, 3);
  gobject_ptr ellipse(new gellipse());
  engine.add_object(ellipse.Get());
  struct Case {
    gobject* a;
    gobject* b;
    std::int32_t kind;
  };
  // The kind follows from the second object here: the same line gives a plain tangency with a
  // circle and an ellipse tangency with the conic.
  const Case cases[] = {{c1.Get(), c2.Get(), gk_tangency},
                        {line.Get(), c1.Get(), gk_tangency},
                        {line.Get(), ellipse.Get(), gk_ellipse_tangency}};
  for (const Case& c : cases) {
    const gobject_ptr r = engine.add_tangency(c.a, c.b);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->kind(), c.kind);
  }
}

// The range starts as the carrier's and widens to hold the parameter's current value.
TEST_F(SymFigureEngineTest, AnAnimationRangeHoldsTheParametersValue) {
  struct Case {
    double value;
    double lo, hi;
  };
  // The circle's own range is 0 to 2π, about 6.28. The value 7 lies above it and moves the upper
  // end to 7, 1 lies inside and changes nothing, and -0.5 moves the lower end down to -0.5.
  const Case cases[] = {{7, 0, 7}, {1, 0, 2 * M_PI}, {-0.5, -0.5, 2 * M_PI}};
  const gobject_ptr centre = Point(0, 0);
  const gobject_ptr on = Point(2, 0);
  const gobject_ptr circle = engine.add_circle(centre.Get(), on.Get(), false);
  int i = 0;
  for (const Case& c : cases) {
    // Each case has its own point and its own variable name (t0, t1, t2), so the range widened for
    // one case cannot show in the next.
    const gobject_ptr p = Point(5 + i, 5);
    const std::wstring name = L"t" + std::to_wstring(i++);
    SymScalar t = Var(name.c_str(), c.value);
    const gobject_ptr r = engine.add_point_proportional(p.Get(), circle.Get(), t);
    ASSERT_TRUE(r) << c.value;
    EXPECT_EQ(r->kind(), gk_animation);
    ZQReal lo, hi;
    // The range is read from the caller's variable node, where the add has put it.
    ASSERT_TRUE(static_cast<const RVVariable*>(t.Node())->GetRange(lo, hi));
    EXPECT_NEAR(lo.value, c.lo, 1e-12) << c.value;
    EXPECT_NEAR(hi.value, c.hi, 1e-12) << c.value;
  }
}

TEST_F(SymFigureEngineTest, ObjectsAppendInCreationOrderAndTakeNames) {
  const gobject_ptr a = engine.add_point_xy(FigureEngineInt(0), FigureEngineInt(0), true);
  const gobject_ptr b = engine.add_point_xy(FigureEngineInt(4), FigureEngineInt(0), true);
  const gobject_ptr s = engine.add_segment(a.Get(), b.Get(), true);
  const gobject_ptr v = engine.add_vector(a.Get(), b.Get(), true);
  const gobject_ptr c = engine.add_circle(a.Get(), b.Get(), true);
  const gobject_ptr n = engine.add_null_object();
  // Written in the order of the calls above; the list is compared with it pointer by pointer.
  const std::vector<gobject*> made = {a.Get(), b.Get(), s.Get(), v.Get(), c.Get(), n.Get()};
  const std::vector<gobject*> listed = Live(engine.objects());
  // Circles own the incidence of their point, which follows them.
  ASSERT_GE(listed.size(), made.size());
  // Relations are left out of the comparison, because a circle brings an incidence that the test
  // did not ask for.
  std::vector<gobject*> vertices;
  for (gobject* o : listed)
    if (!o->is_edge()) vertices.push_back(o);
  EXPECT_EQ(vertices, made);
  // Matches the order of `made` entry by entry.
  const std::int32_t kinds[] = {gk_point,  gk_point,  gk_segment,
                                gk_vector, gk_circle, gk_null_object};
  for (std::size_t i = 0; i < made.size(); ++i) EXPECT_EQ(made[i]->kind(), kinds[i]) << i;
  EXPECT_FALSE(a->name().ToString().empty());
  EXPECT_FALSE(a->name() == b->name());
  // The name must also lead back to the object through the engine's index, and not merely be
  // stored on the point.
  EXPECT_EQ(engine.objects_by_name().find(a->name().ToString()), a.Get());
  EXPECT_TRUE(n->name().ToString().empty());
  // A point starts at its position's numbers, before any solve.
  EXPECT_EQ(b->position().x.value, 4);
  // No solve has run in this test, so these numbers can only come from the add itself.
  EXPECT_EQ(b->position().y.value, 0);
}

// A refused relation comes back as no handle and leaves the variable engine as it was.
TEST_F(SymFigureEngineTest, ARefusedAddLeavesNothingBehind) {
  const gobject_ptr a = Point(0, 0);
  const gobject_ptr b = Point(3, 0);
  const gobject_ptr l1 = LineThrough(0, 0, 1, 0);
  const gobject_ptr l2 = LineThrough(0, 0, 1, 1);
  // The relations a–b and l1–l2 that the first two cases try to add a second time.
  ASSERT_TRUE(engine.add_distance(a.Get(), b.Get(), Var(L"d", 3)));
  ASSERT_TRUE(engine.add_angle(l1.Get(), l2.Get(), Var(L"w", 1), false));
  // The lines meet at a; lines through a common point are at no distance.
  ASSERT_TRUE(engine.add_incidence(a.Get(), l1.Get()));
  // With a on both lines, the engine can tell from the figure's relations that they cross.
  ASSERT_TRUE(engine.add_incidence(a.Get(), l2.Get()));
  // Settles the variables of the relations just added, so that the counts taken in the loop start
  // from a steady state.
  engine.update_variables(false);
  struct Case {
    const char* what;
    std::function<gobject_ptr()> add;
  };
  // The repeated distance and angle name their objects in reverse order, so a pair must be
  // recognised either way round. Each case that uses a variable uses a new one (e, f, g, h, r), so
  // one left behind would raise the variable count.
  const Case cases[] = {
      {"second distance", [&] { return engine.add_distance(b.Get(), a.Get(), Var(L"e", 2)); }},
      {"second angle", [&] { return engine.add_angle(l2.Get(), l1.Get(), Var(L"f", 2), false); }},
      {"distance of crossing lines",
       [&] { return engine.add_distance(l1.Get(), l2.Get(), Var(L"g", 2)); }},
      {"line equation that is a circle",
       [&] { return engine.add_line_equation(l1.Get(), EngineTyped(L"x^2+y^2=4")); }},
      {"circle equation that is a line",
       [&] { return engine.add_circle_equation(l1.Get(), EngineTyped(L"x+y=4")); }},
      {"distance of a point to itself",
       [&] { return engine.add_distance(a.Get(), a.Get(), Var(L"h", 2)); }},
      {"incidence of a line on itself", [&] { return engine.add_incidence(l1.Get(), l1.Get()); }},
      {"radius of no circle", [&] { return engine.add_radius(nullptr, Var(L"r", 2)); }},
  };
  // Three counts are taken before each add: the figure's objects, the objects bound in the
  // variable engine, and its variables.
  for (const Case& c : cases) {
    const int objects = LiveCount(engine.objects());
    const int bound = LiveCount(engine.variables().objects());
    const int variables = engine.variables().variables().Count();
    EXPECT_FALSE(c.add()) << c.what;
    // Variable updates may still be pending after an add; running them before counting brings out
    // a leftover that would otherwise appear only later.
    engine.update_variables(false);
    EXPECT_EQ(LiveCount(engine.objects()), objects) << c.what;
    EXPECT_EQ(LiveCount(engine.variables().objects()), bound) << c.what;
    EXPECT_EQ(engine.variables().variables().Count(), variables) << c.what;
  }
}

TEST_F(SymFigureEngineTest, CapabilityTestsAnswerWhetherARelationMayStillBeAdded) {
  const gobject_ptr a = Point(0, 0);
  const gobject_ptr b = Point(3, 0);
  const gobject_ptr p = Point(1, 2);
  const gobject_ptr c = engine.add_circle(a.Get(), b.Get(), false);
  // The lines y = 5 and y = x + 5 cross at (0, 5), which leaves room for an angle between them.
  const gobject_ptr l1 = LineThrough(0, 5, 1, 5);
  const gobject_ptr l2 = LineThrough(0, 5, 1, 6);
  EXPECT_TRUE(engine.can_add_distance(a.Get(), p.Get()));
  // True here does not promise that the add will succeed: add_incidence refuses a point on a
  // point, while this test answers true for two points with nothing between them.
  EXPECT_TRUE(engine.can_add_incidence(a.Get(), p.Get()));
  EXPECT_TRUE(engine.can_add_angle(l1.Get(), l2.Get()));
  EXPECT_TRUE(engine.can_add_coordinates(p.Get()));
  EXPECT_TRUE(engine.can_add_radius(c.Get()));
  EXPECT_TRUE(engine.can_add_direction(l1.Get()));
  EXPECT_TRUE(engine.can_add_line_equation(l2.Get()));
  EXPECT_TRUE(engine.can_add_vector_coefficient(a.Get(), p.Get()));
  EXPECT_TRUE(engine.can_add_animation(p.Get(), c.Get()));
  // These relations are added with the objects in the opposite order to the questions, so the
  // answers below must not depend on order. The values need not agree with each other, because the
  // figure is not solved: the distance is 2, while the coefficients (1, 2) give a length of √5.
  engine.add_distance(p.Get(), a.Get(), FigureEngineInt(2));
  engine.add_angle(l2.Get(), l1.Get(), FigureEngineInt(1), false);
  engine.add_coordinate(p.Get(), FigureEngineInt(1), FigureEngineInt(2));
  engine.add_radius(c.Get(), FigureEngineInt(3));
  engine.add_direction(l1.Get(), FigureEngineInt(0), false);
  engine.add_line_equation(l2.Get(), EngineTyped(L"y=x+5"));
  engine.add_vector_coefficient(a.Get(), p.Get(), FigureEngineInt(1), FigureEngineInt(2));
  EXPECT_FALSE(engine.can_add_distance(a.Get(), p.Get()));
  // The incidence was not added itself; the relations now standing between a and p are enough to
  // rule it out.
  EXPECT_FALSE(engine.can_add_incidence(a.Get(), p.Get()));
  EXPECT_FALSE(engine.can_add_angle(l1.Get(), l2.Get()));
  EXPECT_FALSE(engine.can_add_coordinates(p.Get()));
  EXPECT_FALSE(engine.can_add_radius(c.Get()));
  EXPECT_FALSE(engine.can_add_direction(l1.Get()));
  EXPECT_FALSE(engine.can_add_line_equation(l2.Get()));
  EXPECT_FALSE(engine.can_add_vector_coefficient(a.Get(), p.Get()));
  // Other pairs and objects are untouched.
  EXPECT_TRUE(engine.can_add_distance(b.Get(), p.Get()));
  // The relations on p and c do not count against a alone: it has a distance and a vector
  // coefficient, but no coordinates of its own yet.
  EXPECT_TRUE(engine.can_add_coordinates(a.Get()));
}

TEST_F(SymFigureEngineTest, EquationTestsReadTheKindOfEquation) {
  // One row gives all three answers, because the kinds overlap: a circle is also a conic, whereas
  // a line is not.
  struct Case {
    const wchar_t* text;
    bool line, circle, conic;
  };
  // The last two rows have very small coefficients, 1/(3·10⁸) or about 3.3e-9 and 1/(4·10⁸) =
  // 2.5e-9. If they were taken for zero, the first would be read as the line y = 0 and the second
  // would lose its circle.
  const Case cases[] = {
      {L"x+2*y=3", true, false, false},
      {L"x^2+y^2=4", false, true, true},
      {L"(x-1)^2+(y+2)^2=9", false, true, true},
      {L"x^2+4*y^2=4", false, false, true},
      {L"x*y=1", false, false, true},
      {L"x^3+y=1", false, false, false},
      // Real coefficients below the engine's zero keep their terms.
      {L"y=x^2/(3*10000.0^2)", false, false, true},
      {L"x^2/(4*10000.0^2)+y^2/(4*10000.0^2)=1", false, true, true},
  };
  for (const Case& c : cases) {
    const SymScalar e = EngineTyped(c.text);
    // The message carries the length of the text: 17 points to (x-1)^2+(y+2)^2=9, while 7 fits two
    // rows.
    EXPECT_EQ(engine.is_line_equation(e), c.line) << std::wstring(c.text).size();
    EXPECT_EQ(engine.is_circle_equation(e), c.circle) << std::wstring(c.text).size();
    EXPECT_EQ(engine.is_conic_equation(e), c.conic) << std::wstring(c.text).size();
  }
}

double Distance(const s_point& p, const s_point& q) {
  return std::hypot(p.x.value - q.x.value, p.y.value - q.y.value);
}

// A 3-4-5 triangle by its sides, placed by the coordinates of one corner.
TEST_F(SymFigureEngineTest, ATriangleGivenByItsSidesIsSolved) {
  // Starting places only: the sides are √5, √5 and √10 at first, so the solver has to move the
  // points to reach 3, 4 and 5.
  const gobject_ptr a = engine.add_point_xy(FigureEngineInt(0), FigureEngineInt(0), true);
  const gobject_ptr b = engine.add_point_xy(FigureEngineInt(2), FigureEngineInt(1), true);
  const gobject_ptr c = engine.add_point_xy(FigureEngineInt(1), FigureEngineInt(3), true);
  // Coordinates and three sides fix five of the six degrees of freedom. The triangle can still
  // turn about a, so the checks are on the place of a and on the lengths, and not on where b and c
  // are.
  ASSERT_TRUE(engine.add_coordinate(a.Get(), FigureEngineInt(1), FigureEngineInt(2)));
  ASSERT_TRUE(engine.add_distance(a.Get(), b.Get(), FigureEngineInt(3)));
  ASSERT_TRUE(engine.add_distance(b.Get(), c.Get(), FigureEngineInt(4)));
  // One side is given by a variable with the value 5, so numbers and variables are mixed in one
  // solve.
  ASSERT_TRUE(engine.add_distance(c.Get(), a.Get(), Var(L"s", 5)));
  ASSERT_EQ(engine.solve(false), constraint_engine::solved);
  const s_point pa = a->position(), pb = b->position(), pc = c->position();
  EXPECT_NEAR(pa.x.value, 1, 1e-9);
  EXPECT_NEAR(pa.y.value, 2, 1e-9);
  EXPECT_NEAR(Distance(pa, pb), 3, 1e-9);
  EXPECT_NEAR(Distance(pb, pc), 4, 1e-9);
  EXPECT_NEAR(Distance(pc, pa), 5, 1e-9);
}

// A circle and a line each fixed by the equation typed for it.
TEST_F(SymFigureEngineTest, ACircleAndALineGivenByEquationsAreSolved) {
  const gobject_ptr centre = Point(0, 0);
  const gobject_ptr on = Point(1, 0);
  const gobject_ptr circle = engine.add_circle(centre.Get(), on.Get(), false);
  const gobject_ptr line = LineThrough(0, 0, 1, 1);
  // The circle starts about the origin with radius 1, and the equation asks for centre (1, 1) and
  // radius 2: the 4 on the right is the radius squared.
  ASSERT_TRUE(engine.add_circle_equation(circle.Get(), EngineTyped(L"(x-1)^2+(y-1)^2=4")));
  // The line starts as y = x and has to end up with the opposite slope.
  ASSERT_TRUE(engine.add_line_equation(line.Get(), EngineTyped(L"x+y=6")));
  ASSERT_EQ(engine.solve(false), constraint_engine::solved);
  const s_circle k = circle->as_circle();
  EXPECT_NEAR(k.centre.x.value, 1, 1e-9);
  EXPECT_NEAR(k.centre.y.value, 1, 1e-9);
  EXPECT_NEAR(k.radius.value, 2, 1e-9);
  const s_line l = line->as_line();
  // Both (6, 0) and (0, 6) lie on it.
  for (const s_point& p : {s_point(6, 0), s_point(0, 6)})
    EXPECT_NEAR(signed_distance(p, l).value, 0, 1e-9);
}

TEST_F(SymFigureEngineTest, AnAngleAndADirectionAreSolved) {
  const gobject_ptr l1 = LineThrough(0, 0, 1, 0);
  const gobject_ptr l2 = LineThrough(0, 0, 1, 3);
  // Fixes l1 along the x axis; the last argument says degrees, though 0 is the same angle in both
  // units.
  ASSERT_TRUE(engine.add_direction(l1.Get(), FigureEngineInt(0), true));
  ASSERT_TRUE(engine.add_perpendicular(l1.Get(), l2.Get()));
  ASSERT_EQ(engine.solve(false), constraint_engine::solved);
  // Along the x axis, so its normal is vertical; normals of perpendicular lines are too.
  const s_vector d1 = l1->as_line().normal, d2 = l2->as_line().normal;
  // Divided by the normal's length, so that the tolerance is one on the direction whatever length
  // the normal has.
  EXPECT_NEAR(d1.x.value / std::hypot(d1.x.value, d1.y.value), 0, 1e-9);
  // A dot product of zero means that the normals, and so the lines, are at right angles.
  EXPECT_NEAR(d1.x.value * d2.x.value + d1.y.value * d2.y.value, 0, 1e-9);
}

// The translation by (2, 1), defined by a numeric vector; the image of P lands at P + (2, 1).
TEST_F(SymFigureEngineTest, AnImageIsLinkedToItsSourceAndPlacedByTheTransform) {
  // Holds a handle on every object made by hand, so the raw pointers used below stay valid to the
  // end of the test.
  std::vector<gobject_ptr> keep;
  auto add = [&](gobject* o) {
    // The handle made first: gcc 12 inlines emplace_back(o) here into a false -Warray-bounds.
    keep.push_back(gobject_ptr(o));
    engine.add_object(o);
    return o;
  };
  // The ends (0, 0) and (2, 1) give a vector equal to the translation's own (2, 1), so definition
  // and transform agree from the start.
  gobject* tail = add(new gpoint(s_point(0, 0)));
  gobject* head = add(new gpoint(s_point(2, 1)));
  gobject* v = add(new gvector(tail, head));
  auto* shift = static_cast<gtransform*>(add(new gtranslation(s_vector(2, 1))));
  // Called before anything uses the transform, so that its map is worked out from the vector it
  // was built with.
  shift->update_transform();
  // Ties the transform to its vector, with the transform at the first end and the defining object
  // at the second.
  add(new gtransform_definition(shift, v));
  const gobject_ptr p = Point(1, 1);
  // Starts well away from the image's place at (3, 2), so the solve has work to do.
  const gobject_ptr q = Point(9, 9);
  // Taken after the hand-made objects and both points, so the difference is what add_image alone
  // puts in.
  const int before = LiveCount(engine.objects());
  engine.add_image(shift, p.Get(), q.Get());
  std::vector<gobject*> images;
  for (gobject* o : Live(engine.objects()))
    if (Is<gimage>(o)) images.push_back(o);
  // One add_image call gives two image relations, and the count below shows that nothing else
  // comes with them.
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(LiveCount(engine.objects()), before + 2);
  ASSERT_EQ(engine.solve(false), constraint_engine::solved);
  // p has no coordinates fixed, so the solver may move it too; the check is on the difference of
  // the two places and not on q being at (3, 2).
  const s_point image = q->position(), source = p->position();
  EXPECT_NEAR(image.x.value - source.x.value, 2, 1e-9);
  EXPECT_NEAR(image.y.value - source.y.value, 1, 1e-9);
}

// The third object repeating one of the first two makes a parabola through those two.
TEST_F(SymFigureEngineTest, ACentralConicOnARepeatedObjectIsAParabola) {
  const gobject_ptr f1 = Point(-1, 0);
  const gobject_ptr f2 = Point(1, 0);
  const gobject_ptr on = Point(0, 1);
  struct Case {
    // `type` is what the caller asks for and `want` is what the conic must end up as.
    gobject* third;
    conic_type type;
    conic_type want;
  };
  // With a third point of its own the requested type is kept. When the third repeats f1 or f2 the
  // request is overruled, whether it was for an ellipse or a hyperbola.
  const Case cases[] = {{on.Get(), conic_type::ellipse, conic_type::ellipse},
                        {on.Get(), conic_type::hyperbola, conic_type::hyperbola},
                        {f1.Get(), conic_type::ellipse, conic_type::parabola},
                        {f2.Get(), conic_type::hyperbola, conic_type::parabola}};
  for (const Case& c : cases) {
    const gobject_ptr conic = engine.add_central_conic(f1.Get(), f2.Get(), c.third, c.type, true);
    ASSERT_TRUE(conic);
    EXPECT_EQ(conic->kind(), gk_central_conic);
    // The type is read from the solver's base class, so the corrected type must have reached it
    // there.
    EXPECT_EQ(static_cast<gcentral_conic*>(conic.Get())->type, c.want);
    EXPECT_FALSE(conic->name().ToString().empty());
  }
}

// The definition edges: weight 2 to a mirror or centre, weight 1 to a vector and its ends.
TEST_F(SymFigureEngineTest, TransformationsAreTiedToWhatDefinesThem) {
  // The same point c is used as centre of both the rotation and the dilatation.
  const gobject_ptr c = Point(1, 1);
  const gobject_ptr a = Point(0, 0);
  const gobject_ptr b = Point(2, 1);
  const gobject_ptr v = engine.add_vector(a.Get(), b.Get(), false);
  const gobject_ptr mirror = LineThrough(0, 0, 1, 1);
  struct Case {
    const char* what;
    std::function<gobject_ptr()> add;
    std::int32_t kind;
    // In the order in which the definition edges are added; for the translation that is the vector
    // first, then its two ends.
    std::vector<gobject*> defining;
    std::int32_t weight;
  };
  const Case cases[] = {
      {"reflection",
       [&] { return engine.add_reflection(mirror.Get()); },
       gk_reflection,
       {mirror.Get()},
       2},
      {"rotation",
       [&] { return engine.add_rotation(c.Get(), FigureEngineInt(1)); },
       gk_rotation,
       {c.Get()},
       2},
      {"dilatation",
       [&] { return engine.add_dilatation(c.Get(), FigureEngineInt(3)); },
       gk_dilatation,
       {c.Get()},
       2},
      {"translation",
       [&] { return engine.add_translation(v.Get()); },
       gk_translation,
       {v.Get(), a.Get(), b.Get()},
       1},
  };
  // All four transformations stay in the one engine, each adding its own definition edges to those
  // already there.
  for (const Case& k : cases) {
    const gobject_ptr t = k.add();
    ASSERT_TRUE(t) << k.what;
    EXPECT_EQ(t->kind(), k.kind) << k.what;
    std::vector<gobject*> defining;
    for (gobject* o : Live(engine.objects())) {
      // Definitions of the earlier transformations are still in the list, so only those whose
      // first end is this one are taken.
      if (!Is<gtransform_definition>(o) || Edge(gobject_ptr(o))->first_end() != t.Get()) continue;
      defining.push_back(Edge(gobject_ptr(o))->second_end());
      EXPECT_EQ(o->degree_weight(), k.weight) << k.what;
    }
    // Compares the order as well as the objects, so a missing, extra or swapped definition fails.
    EXPECT_EQ(defining, k.defining) << k.what;
  }
  // A line is no vector and cannot define a translation; a rotation needs a centre.
  EXPECT_FALSE(engine.add_translation(mirror.Get()));
  EXPECT_FALSE(engine.add_rotation(nullptr, FigureEngineInt(1)));
}

// A fresh variable starts at a quarter turn for a rotation and at 2 for a dilatation.
TEST_F(SymFigureEngineTest, AFreshTransformParameterGetsItsStartValue) {
  const gobject_ptr c = Point(0, 0);
  const gobject_ptr p = Point(1, 0);
  const gobject_ptr q = Point(5, 5);
  // The variable arrives with 0.25 and is expected to be given π/2 in place of it; in the same way
  // the dilatation's 0.5 becomes 2.
  const gobject_ptr t = engine.add_rotation(c.Get(), Var(L"rho", 0.25));
  ASSERT_TRUE(t);
  const gobject_ptr d = engine.add_dilatation(c.Get(), Var(L"k", 0.5));
  ASSERT_TRUE(d);
  // An unchecked cast, resting on add_rotation having returned this class.
  const auto* rotation = static_cast<SymGRotation*>(t.Get());
  EXPECT_NEAR(rotation->ParameterScalar().Value().value, M_PI / 2, 1e-12);
  // The dynamic cast goes from gobject to the central transform, and from there the valued base
  // can be reached statically.
  EXPECT_NEAR(static_cast<QuantitativeSymEdge*>(dynamic_cast<SymGCentralTransform*>(d.Get()))
                  ->NumericValue()
                  .value,
              2, 1e-12);
  // The image of (1, 0) a quarter turn about the origin is (0, 1).
  engine.add_image(t.Get(), p.Get(), q.Get());
  ASSERT_EQ(engine.solve(false), constraint_engine::solved);
  // Both places are read after the solve, because p is not fixed. A quarter turn sends (x, y) to
  // (-y, x), which is checked against wherever p now is.
  const s_point from = p->position(), to = q->position();
  EXPECT_NEAR(to.x.value, -from.y.value, 1e-9);
  EXPECT_NEAR(to.y.value, from.x.value, 1e-9);
}

TEST_F(SymFigureEngineTest, CongruentSegmentsAreSolvedToEqualLengths) {
  const gobject_ptr a = Point(0, 0);
  const gobject_ptr b = Point(3, 0);
  const gobject_ptr c = Point(0, 2);
  const gobject_ptr d = Point(5, 5);
  const gobject_ptr e = Point(6, 7);
  const gobject_ptr ab = engine.add_segment(a.Get(), b.Get(), false);
  const gobject_ptr ac = engine.add_segment(a.Get(), c.Get(), false);
  const gobject_ptr de = engine.add_segment(d.Get(), e.Get(), false);
  // Only ab is given a length. The segments start with lengths 3, 2 and √5, so both of the others
  // have to change to reach 4.
  ASSERT_TRUE(engine.add_distance(a.Get(), b.Get(), FigureEngineInt(4)));
  // ab and ac share the end a, so three points are involved and a relation of another kind is made
  // than for the four separate ends of ab and de.
  const gobject_ptr three = engine.add_congruence(ab.Get(), ac.Get());
  const gobject_ptr four = engine.add_congruence(ab.Get(), de.Get());
  ASSERT_TRUE(three);
  ASSERT_TRUE(four);
  EXPECT_EQ(three->kind(), gk_congruence3);
  EXPECT_EQ(four->kind(), gk_congruence4);
  // A segment is not congruent to itself as a relation, and a point has no length to compare.
  EXPECT_FALSE(engine.add_congruence(ab.Get(), ab.Get()));
  EXPECT_FALSE(engine.add_congruence(ab.Get(), a.Get()));
  ASSERT_EQ(engine.solve(false), constraint_engine::solved);
  // The first length is checked too, since two segments could agree with each other and still miss
  // the given 4.
  EXPECT_NEAR(Distance(a->position(), b->position()), 4, 1e-9);
  EXPECT_NEAR(Distance(a->position(), c->position()), 4, 1e-9);
  EXPECT_NEAR(Distance(d->position(), e->position()), 4, 1e-9);
}

// The conic takes the typed conic, kept of its own kind; an object with no conic refuses.
TEST_F(SymFigureEngineTest, AConicEquationGivesTheConicItsCoefficients) {
  // The conic starts with a shape unlike x² + 4y² = 4, so the coefficients read below have to come
  // from the typed equation.
  const gobject_ptr conic = engine.add_central_conic(Point(-1, 0).Get(), Point(1, 0).Get(),
                                                     Point(0, 1).Get(), conic_type::ellipse, false);
  ASSERT_TRUE(conic);
  const gobject_ptr r = engine.add_ellipse_equation(conic.Get(), EngineTyped(L"x^2+4*y^2=4"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->kind(), gk_ellipse_equation);
  SymScalar a11, a22, a12, a13, a23, a33;
  // Read right after the add and without a solve: the relation has already handed the coefficients
  // over.
  const SymEllipse now = SymGBasicEllipse::ForObject(conic.Get())->GetEllipse();
  EXPECT_EQ(now.Kind(), SymCanonicalConic::Ellipse);
  // The order is a11, a22, a12, a13, a23, a33, the two squares before the mixed term; swapping two
  // of them here would still compile.
  now.CopyCoefficients(a11, a22, a12, a13, a23, a33);
  // x² + 4y² - 4 up to a common factor.
  const double f = a11.Value().value;
  // The other coefficients are divided by this one, so it must not be zero. After the division x²
  // + 4y² - 4 has 4 for y² and -4 for the constant, whatever factor the conic is stored with.
  ASSERT_NE(f, 0);
  EXPECT_NEAR(a22.Value().value / f, 4, 1e-12);
  EXPECT_NEAR(a12.Value().value / f, 0, 1e-12);
  EXPECT_NEAR(a33.Value().value / f, -4, 1e-12);
  EXPECT_FALSE(
      engine.add_ellipse_equation(LineThrough(0, 0, 1, 0).Get(), EngineTyped(L"x^2+y^2=4")));
  // Here the object is right and the equation is not: a cubic is refused even for a conic.
  EXPECT_FALSE(engine.add_ellipse_equation(conic.Get(), EngineTyped(L"x^3+y=4")));
}

// Twin figures of every valued add, the second added with the variable updates deferred. Each
// value after the first is given stale (its variable's node carries 1, the engine's variable is
// solved from the figure), so only a solve of its binding gives it; the first distance and the
// first coordinates move the frame by their value as they go in. Solved, the twins hold the same
// relation values and the same places, bit for bit.
TEST(SymFigureEngineDeferred, AddsWithDeferredUpdatesSolveAsAddsSolvedOneByOne) {
  // Builds the whole figure in its constructor, so both runs go through the same calls in the same
  // order and differ only in the flag.
  struct Twin {
    explicit Twin(bool deferred) {
      // Comes before the first add, so no relation of this twin has its variables updated one by
      // one.
      if (deferred) engine.defer_variable_updates();
      const auto at = [&](double x, double y) {
        return engine.add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), false);
      };
      // Each call makes a new node for the same variable name a, carrying 1. A relation that kept
      // the node's own number would be built on 1 and not on the solved value.
      const auto stale = [] { return Var(L"a", 1); };
      const gobject_ptr p = at(0, 0), q = at(3, 1), r = at(1, 4), s = at(5, 5), t = at(-2, 3);
      const gobject_ptr pq = engine.add_segment(p.Get(), q.Get(), false);
      const gobject_ptr pr = engine.add_segment(p.Get(), r.Get(), false);
      const gobject_ptr st = engine.add_segment(s.Get(), t.Get(), false);
      const gobject_ptr circle = engine.add_circle(t.Get(), at(-1, 3).Get(), false);
      const gobject_ptr tail = at(6, 0), head = at(7, 1), on = at(-2, 4);
      // The variable's first node: the engine's variable takes its 2.5.
      relations.push_back(engine.add_direction(st.Get(), Var(L"a", 2.5) / SymScalar(10), false));
      // The values use a in different ways: a, 2a, a + 1, a/4, the pair (a, a + 3) and more. With
      // the stale 1 they would be 1, 2, 2, 0.25 and (1, 4), which differ from the solved ones.
      relations.push_back(engine.add_distance(p.Get(), q.Get(), stale()));
      relations.push_back(engine.add_distance(q.Get(), r.Get(), stale() * SymScalar(2)));
      relations.push_back(engine.add_radius(circle.Get(), stale() + SymScalar(1)));
      // Added one by one, an arc solves what went before it.
      arc = engine.add_arc(circle.Get());
      relations.push_back(engine.add_angle(pq.Get(), pr.Get(), stale() / SymScalar(4), false));
      relations.push_back(engine.add_coordinate(s.Get(), stale(), stale() + SymScalar(3)));
      relations.push_back(
          engine.add_vector_coefficient(tail.Get(), head.Get(), stale(), SymScalar(0)));
      // Its range is read from the solved parameter as it goes in.
      relations.push_back(engine.add_point_proportional(on.Get(), circle.Get(), stale()));
      // Ends the deferral before the solve, so the solver gets up-to-date values in both twins.
      if (deferred) engine.end_deferred_variable_updates();
      solved = engine.solve(false);
      // The order is relied on below: places[0] and places[1] are p and q, the ends of the first
      // distance.
      for (const gobject_ptr& o : {p, q, r, s, t, tail, head, on}) places.push_back(o->position());
    }
    // Members are destroyed in reverse order, so with the engine declared first the handles below
    // let go of their objects while it still exists.
    SymFigureEngine engine;
    gobject_ptr arc;
    std::vector<gobject_ptr> relations;
    std::vector<s_point> places;
    std::int32_t solved = 0;
  };
  // Two separate engines, so neither twin can take a variable's value from the other.
  const Twin one_by_one(false), deferred(true);
  ASSERT_EQ(one_by_one.solved, constraint_engine::solved);
  ASSERT_EQ(deferred.solved, constraint_engine::solved);
  ASSERT_EQ(deferred.relations.size(), one_by_one.relations.size());
  ASSERT_TRUE(one_by_one.arc && deferred.arc);
  const auto condition = [](const gobject_ptr& arc) {
    // The arc's condition value is kept in a base that is reached from gobject only by a dynamic
    // cast; the arc handles were checked just above.
    return dynamic_cast<const ControlledVisibilityVertex*>(arc.Get())->ConditionValue().value;
  };
  EXPECT_EQ(condition(deferred.arc), condition(one_by_one.arc));
  for (std::size_t i = 0; i < one_by_one.relations.size(); ++i) {
    ASSERT_TRUE(one_by_one.relations[i]) << i;
    ASSERT_TRUE(deferred.relations[i]) << i;
    const edge* made = static_cast<const edge*>(one_by_one.relations[i].Get());
    const edge* twin = static_cast<const edge*>(deferred.relations[i].Get());
    // Compared with == and without a tolerance: both ways must come to the same double, not merely
    // to close ones.
    EXPECT_EQ(twin->target_value().value, made->target_value().value) << i;
  }
  // The variable is solved from the figure: the first distance holds its value, not the stale 1.
  const double length =
      static_cast<const edge*>(one_by_one.relations[1].Get())->target_value().value;
  // Guards the whole comparison: if both twins had used the stale 1 they would still agree with
  // each other.
  EXPECT_GT(std::fabs(length - 1), 0.1);
  EXPECT_NEAR(Distance(one_by_one.places[0], one_by_one.places[1]), length, 1e-9);
  for (std::size_t i = 0; i < one_by_one.places.size(); ++i) {
    // Exact comparison again, so both solves must have started from the same places and the same
    // values.
    EXPECT_EQ(deferred.places[i].x.value, one_by_one.places[i].x.value) << i;
    EXPECT_EQ(deferred.places[i].y.value, one_by_one.places[i].y.value) << i;
  }
}

}  // namespace
