// Tests of the fixed frame: free points and lines relative to the first ones, the translation
// and rotation a fixed-vertex set asks for, and the bindings for a result.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/s_ellipse.h"
#include "geometry/solver/gcoordinates.h"
#include "geometry/solver/gincidence.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/SymAngle.h"
#include "geometry/symbolic/SymDirection.h"
#include "geometry/symbolic/SymEllipse.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymLineEquation.h"
#include "geometry/symbolic/tests/support/ContextFigure.h"

namespace {

using context_figure::ContextFigure;

// A number or a compound expression fails the cast, and a variable without its creation flag fails
// the second half, so only a symbol made as a free one passes. The frame tests use this to tell a
// coordinate that is a symbol from one that is a fixed number.
bool IsFreeSymbol(const SymScalar& s) {
  const auto* v = dynamic_cast<const RVVariable*>(s.Node());
  return v && v->CreationFlag();
}

// The value an expression takes now, bindings included.
double Now(SymScalar s) {
  // The tests call this just after bindings were set or cleared, so the expression is evaluated
  // again before its value is read.
  s.Reevaluate();
  return s.Value().value;
}

// The fixture adds nothing of its own; the separate name groups these tests.
class Frame : public ContextFigure {};

// The offset from p to q is (3, 4), so the new distance symbol must start at 5 and the new
// direction symbol at atan2(4, 3).
TEST_F(Frame, TheSecondFreePointIsPlacedByDistanceAndDirectionFromTheFirst) {
  const gobject_ptr p = Point(3, 4), q = Point(6, 8);
  engine.solve_pass();
  context->AssignFreePoint(p);
  context->AssignFreePoint(q);

  const SymPoint a = Exact(p), b = Exact(q);
  // The symbols are used below as variables to substitute, so the test stops here if either
  // coordinate is something else.
  ASSERT_TRUE(IsFreeSymbol(a.GetX()) && IsFreeSymbol(a.GetY()));
  EXPECT_DOUBLE_EQ(a.GetX().Value().value, 3);
  EXPECT_DOUBLE_EQ(a.GetY().Value().value, 4);
  // These are compared with a tolerance because q's coordinates are computed, as 3 + 5 cos(theta)
  // and 4 + 5 sin(theta), while p's are the symbols' own values.
  EXPECT_NEAR(b.GetX().Value().value, 6, 1e-12);
  EXPECT_NEAR(b.GetY().Value().value, 8, 1e-12);

  // The ends are given in opposite orders in these two lookups: the distance is asked from q to p,
  // the direction from p to q.
  const auto* distance = context->FindDistanceRelation(q.Get(), p.Get());
  const auto* direction = context->FindDirectionRelation(p.Get(), q.Get());
  ASSERT_TRUE(distance && direction);
  const SymScalar d = SymEdge::ValueOfRelation(distance);
  const SymScalar theta = SymEdge::ValueOfRelation(direction);
  ASSERT_TRUE(IsFreeSymbol(d) && IsFreeSymbol(theta));
  EXPECT_DOUBLE_EQ(d.Value().value, 5);
  EXPECT_NEAR(theta.Value().value, std::atan2(4.0, 3.0), 1e-15);
  // The sign is recorded on the distance symbol itself, so it holds for the symbol and not just
  // for the value 5 it has now.
  EXPECT_EQ(d.Node()->SignWord(), RValue::kSignPositive);

  // b is u + d cos(theta), v + d sin(theta) for any values of the four symbols.
  const SymScalar vars[] = {a.GetX(), a.GetY(), d, theta};
  // The values are matched to vars by index, and both arrays must hold the 4 entries passed below.
  // They are far from the figure's own, so a coordinate that had merely stored 6 or 8 would not
  // give -1.5 + 2 cos(2.5).
  const ZQReal values[] = {ZQReal(-1.5), ZQReal(0.25), ZQReal(2.0), ZQReal(2.5)};
  EXPECT_NEAR(b.GetX().ValueAtMany(vars, values, 4).value, -1.5 + 2 * std::cos(2.5), 1e-12);
  EXPECT_NEAR(b.GetY().ValueAtMany(vars, values, 4).value, 0.25 + 2 * std::sin(2.5), 1e-12);

  // One coordinates entry belongs to p. The second point announces its direction before its
  // distance and no coordinates, since it is placed from p.
  EXPECT_EQ(Announced(), (std::vector<std::string>{"coordinates", "direction", "distance"}));
}

// The two points are 1e-9 apart, too close to take a direction from one to the other, so q gets a
// coordinate pair as p did.
TEST_F(Frame, APointAtTheOriginPointGetsItsOwnCoordinates) {
  const gobject_ptr p = Point(1, 1), q = Point(1 + 1e-9, 1);
  context->AssignFreePoint(p);
  context->AssignFreePoint(q);
  const SymPoint b = Exact(q);
  EXPECT_TRUE(IsFreeSymbol(b.GetX()) && IsFreeSymbol(b.GetY()));
  // The tiny offset must survive: q is not snapped to 1, and the comparison is fine enough to tell
  // 1 from 1 + 1e-9.
  EXPECT_DOUBLE_EQ(b.GetX().Value().value, 1 + 1e-9);
  EXPECT_EQ(context->FindDistanceRelation(p.Get(), q.Get()), nullptr);
  EXPECT_EQ(Announced(), (std::vector<std::string>{"coordinates", "coordinates"}));
}

TEST_F(Frame, WithTranslationFixedTheFirstPointIsTheOriginAndTheFigureMoves) {
  const gobject_ptr p = Point(3, 4), q = Point(6, 8);
  // This must be set before the first free point is assigned, because that assignment is what
  // chooses the origin and moves the figure.
  context->SetTranslationFixed(true);
  context->AssignFreePoint(p);
  const SymPoint a = Exact(p);
  // Both halves matter: the coordinate has to be zero, and it has to be a plain number, not a
  // symbol that happens to have that value.
  EXPECT_TRUE(a.GetX().IsZero() && !IsFreeSymbol(a.GetX()));
  EXPECT_TRUE(a.GetY().IsZero() && !IsFreeSymbol(a.GetY()));
  EXPECT_DOUBLE_EQ(p->position().x.value, 0);
  EXPECT_DOUBLE_EQ(p->position().y.value, 0);
  // q has not been assigned yet but has already moved by (-3, -4), from (6, 8) to (3, 4): the
  // shift applies to the figure's objects, not just to the point being assigned.
  EXPECT_DOUBLE_EQ(q->position().x.value, 3);
  EXPECT_DOUBLE_EQ(q->position().y.value, 4);
  EXPECT_DOUBLE_EQ(context->FrameTranslation().x.value, -3);
  // Assigning q after the move works from the moved positions: its exact x is 0 + 5 cos(theta) =
  // 3, in step with the numeric point.
  context->AssignFreePoint(q);
  EXPECT_NEAR(Exact(q).GetX().Value().value, 3, 1e-12);
  EXPECT_NEAR(q->position().y.value, 4, 1e-12);
}

// Moving p to the origin would shift q by 1e-9 in each coordinate. The exact-style comparison with
// 6 and 8 would notice that, so it shows that q stayed where it was.
TEST_F(Frame, ATranslationBelowTheToleranceIsNotApplied) {
  const gobject_ptr p = Point(1e-9, -1e-9), q = Point(6, 8);
  context->SetTranslationFixed(true);
  context->AssignFreePoint(p);
  EXPECT_DOUBLE_EQ(q->position().x.value, 6);
  EXPECT_DOUBLE_EQ(q->position().y.value, 8);
}

TEST_F(Frame, WithRotationFixedTheFirstAngleIsTheNearestQuarterTurn) {
  struct Case {
    double angle;
    double quarter;
  };
  const double pi = M_PI;
  // At a tie the lower quarter wins: pi/4 goes to 0, 3 pi/4 to pi/2 and 5 pi/4 to pi. At 7 pi/4
  // the answer is 0 and not 3 pi/2, which agrees with -pi/4, the same direction written
  // differently.
  const Case cases[] = {{pi / 4, 0},
                        {pi / 4 + 0.01, pi / 2},
                        {3 * pi / 4, pi / 2},
                        {pi, pi},
                        {5 * pi / 4, pi},
                        {3 * pi / 2, 3 * pi / 2},
                        {7 * pi / 4 - 0.01, 3 * pi / 2},
                        {7 * pi / 4, 0},
                        {-pi / 4, 0}};
  // The first two points settle the frame for good in a context, so each case needs its own engine
  // and context.
  for (const Case& c : cases) {
    figure_engine local;
    SymVariableContext& ctx = SymVariableContext::InstallOn(local);
    ASSERT_EQ(SymVariableContext::Of(local), &ctx);
    const gobject_ptr p(new SymGPoint(s_point(1, 1)));
    // q stands at distance 2 from p = (1, 1) in the direction under test.
    const gobject_ptr q(
        new SymGPoint(s_point(1 + 2 * std::cos(c.angle), 1 + 2 * std::sin(c.angle))));
    // A third point off the line turns with the figure about the first point.
    const gobject_ptr r(new SymGPoint(s_point(1, 3)));
    // The objects join the engine before any point is assigned, so that the rotation finds them in
    // the figure and turns q and r with it.
    for (const gobject_ptr& o : {p, q, r}) local.add_object(o.Get());
    ctx.SetRotationFixed(true);
    ctx.AssignFreePoint(p);
    ctx.AssignFreePoint(q);
    const SymScalar theta = ctx.FirstAngleSymbol();
    // With the rotation fixed the angle is a number and no longer a symbol, though it is still
    // read through the same method.
    EXPECT_FALSE(IsFreeSymbol(theta)) << c.angle;
    EXPECT_NEAR(theta.Value().value, c.quarter, 1e-15) << c.angle;
    EXPECT_NEAR(q->position().x.value, 1 + 2 * std::cos(c.quarter), 1e-12) << c.angle;
    EXPECT_NEAR(q->position().y.value, 1 + 2 * std::sin(c.quarter), 1e-12) << c.angle;
    // r starts straight above p at distance 2, so after the turn it is at 1 + 2 cos(pi/2 + turn),
    // 1 + 2 sin(pi/2 + turn), which is what the two lines below say. For the angle pi/4 the turn
    // is -pi/4 and r lands at 1 + sqrt(2) in both coordinates.
    const double turn = c.quarter - c.angle;
    EXPECT_NEAR(r->position().x.value, 1 - 2 * std::sin(turn), 1e-12) << c.angle;
    EXPECT_NEAR(r->position().y.value, 1 + 2 * std::cos(turn), 1e-12) << c.angle;
    EXPECT_NEAR(Exact(q).GetX().Value().value, q->position().x.value, 1e-12);
  }
}

TEST_F(Frame, AResultBindsTheOriginAndItsOneAngleUntilTheBindingsAreCleared) {
  const gobject_ptr p = Point(3, 4), q = Point(6, 8);
  context->AssignFreePoint(p);
  context->AssignFreePoint(q);
  const SymPoint a = Exact(p), b = Exact(q);
  const SymScalar theta = context->FirstAngleSymbol();
  // The product holds both origin symbols, the distance and the one direction symbol, so the
  // origin is bound to zero and the angle to a quarter turn.
  context->SetFixedFrame(b.GetX() * b.GetY());
  EXPECT_DOUBLE_EQ(Now(a.GetX()), 0);
  EXPECT_DOUBLE_EQ(Now(a.GetY()), 0);
  // atan2(4, 3) lies between pi/4 and 3 pi/4.
  EXPECT_NEAR(Now(theta), M_PI / 2, 1e-15);
  // The distance is not bound and keeps its 5, so q reads as (5 cos(pi/2), 5 sin(pi/2)) = (0, 5).
  EXPECT_NEAR(Now(b.GetX()), 0, 1e-12);
  EXPECT_NEAR(Now(b.GetY()), 5, 1e-12);
  // Clearing gives the symbols back the values they had before the result: 3 for p's x, and 8 for
  // q's y.
  context->ClearFrameBindings();
  EXPECT_DOUBLE_EQ(Now(a.GetX()), 3);
  EXPECT_NEAR(Now(theta), std::atan2(4.0, 3.0), 1e-15);
  EXPECT_NEAR(Now(b.GetY()), 8, 1e-12);
}

TEST_F(Frame, AResultWithTwoAngleSymbolsBindsNoAngle) {
  // Seen from p, q lies along (2, 2) and r along (-1, 3), which gives the angles pi/4 and atan2(3,
  // -1).
  const gobject_ptr p = Point(0, 1), q = Point(2, 3), r = Point(-1, 4);
  context->AssignFreePoint(p);
  context->AssignFreePoint(q);
  context->AssignFreePoint(r);
  // Each point after the first draws one direction symbol, and both are indexed below.
  ASSERT_EQ(context->AngleSymbols().Count(), 2);
  const SymScalar first = context->AngleSymbols().ItemAt(0);
  const SymScalar second = context->AngleSymbols().ItemAt(1);
  // q's x holds the first angle and r's y the second, so the sum holds both and neither may be
  // bound.
  context->SetFixedFrame(Exact(q).GetX() + Exact(r).GetY());
  EXPECT_NEAR(Now(first), M_PI / 4, 1e-15);
  EXPECT_NEAR(Now(second), std::atan2(3.0, -1.0), 1e-15);
  // The origin is still bound.
  EXPECT_DOUBLE_EQ(Now(Exact(p).GetY()), 0);
  context->ClearFrameBindings();
  EXPECT_DOUBLE_EQ(Now(Exact(p).GetY()), 1);
}

TEST_F(Frame, TheFirstFreeLineIsTheFrameLineAndLaterLinesAnnounceTheirEquations) {
  const gobject_ptr l1 = Line(s_line(0, 2, -4));  // y = 2
  const gobject_ptr l2 = Line(s_line(3, 4, -10));
  context->FixFrameOnFreeLine(nullptr, l1);
  EXPECT_EQ(context->FixedLineObject(), l1.Get());
  // The free line brings a frame point of its own, and the next line would read a null pointer if
  // there were none.
  ASSERT_TRUE(context->HasFixedPointObject());
  const SymPoint origin = Exact(gobject_ptr(context->FixedPointObject()));
  // The frame point lies on the line at (0, 2), which is also the foot of the perpendicular from
  // (0, 0).
  EXPECT_NEAR(origin.GetX().Value().value, 0, 1e-12);
  EXPECT_NEAR(origin.GetY().Value().value, 2, 1e-12);
  const SymLine frame = ExactLine(l1);
  // The exact line is in unit form: 2y - 4 = 0 is divided by its normal's length 2, giving (0, 1,
  // -2).
  EXPECT_NEAR(frame.A().Value().value, 0, 1e-12);
  EXPECT_NEAR(frame.B().Value().value, 1, 1e-12);
  EXPECT_NEAR(frame.C().Value().value, -2, 1e-12);

  context->FixFrameOnFreeLine(nullptr, l2);
  const SymLine other = ExactLine(l2);
  // The normal (3, 4) has length 5, so the coefficients become 0.6, 0.8 and -10 / 5 = -2.
  EXPECT_NEAR(other.A().Value().value, 0.6, 1e-12);
  EXPECT_NEAR(other.B().Value().value, 0.8, 1e-12);
  EXPECT_NEAR(other.C().Value().value, -2, 1e-12);
  // The constant term is a symbol by itself, not an expression in the frame point's coordinates.
  EXPECT_TRUE(IsFreeSymbol(other.C()));
  // Both lines drew a direction symbol, the frame line included.
  EXPECT_EQ(context->AngleSymbols().Count(), 2);
  // The frame line shows up only through its point's coordinates; the single line entry is the
  // second line's.
  EXPECT_EQ(Announced(), (std::vector<std::string>{"coordinates", "line"}));
}

TEST_F(Frame, APointOnALineIsPlacedFromTheFootOfTheOrigin) {
  const gobject_ptr p = Point(1, 1);
  context->AssignFreePoint(p);
  // The constant is a symbol and the normal (3, 4) is left at length 5, so the foot has to be
  // right without a unit normal.
  const SymScalar c = context->NewSymbol(ZQReal(-3));
  const SymLine line(SymVector(SymScalar(3), SymScalar(4), false), c);  // 3x + 4y = 3
  // The foot is (0.52, 0.36), and (-3, 3) lies 4.4 from it along the line's direction (-0.8, 0.6).
  // It is on the line, as -9 + 12 - 3 = 0.
  const SymPoint on = context->FreePointOnLine(line, s_point(-3, 3));
  EXPECT_NEAR(on.GetX().Value().value, -3, 1e-12);
  EXPECT_NEAR(on.GetY().Value().value, 3, 1e-12);
  const SymPoint foot = context->FixedPointFoot(line);
  // The foot of (1, 1) on 3x + 4y - 3 = 0 is (1, 1) - (4/25)(3, 4).
  EXPECT_NEAR(foot.GetX().Value().value, 1 - 12.0 / 25, 1e-12);
  // The line's left side at (1, 1) is 3 + 4 - 3 = 4 and the squared normal is 25, hence the step
  // of 4/25 times the normal.
  EXPECT_NEAR(foot.GetY().Value().value, 1 - 16.0 / 25, 1e-12);
}

TEST_F(Frame, ResetClearsTheFrameAndTheStoredState) {
  const gobject_ptr p = Point(3, 4), q = Point(6, 8);
  context->AssignFreePoint(p);
  context->AssignFreePoint(q);
  // The bindings are left in place on purpose, without a call to clear them, so that the reset has
  // to do it.
  context->SetFixedFrame(Exact(q).GetX());
  context->Reset();
  EXPECT_FALSE(context->HasFixedPointObject());
  EXPECT_EQ(context->Relations().count(), 0);
  EXPECT_TRUE(Announced().empty());
  // The bindings went with the reset.
  EXPECT_DOUBLE_EQ(Now(Exact(p).GetX()), 3);
  // After the reset q counts as the first free point, so it gets coordinate symbols of its own and
  // not a distance and direction from p.
  context->AssignFreePoint(q);
  EXPECT_TRUE(IsFreeSymbol(Exact(q).GetX()));
}

TEST_F(Frame, ACoordinateConstraintKeepsTheOriginFreeButTheAngleStillBinds) {
  const gobject_ptr p = Point(3, 4), q = Point(6, 8), r = Point(1, 0);
  // A fixed position on r, a point that is not assigned at all here, is enough to stop the origin
  // from being chosen freely.
  gobject_ptr pinned(new gcoordinates(r.Get(), s_vector(1, 0)));
  engine.add_object(pinned.Get());
  // A coordinate constraint counts against the position only; the turn about the pinned point
  // remains free.
  EXPECT_EQ(context->FrameFixingCount(), 1);
  EXPECT_EQ(context->RotationFixingCount(), 0);
  context->AssignFreePoint(p);
  context->AssignFreePoint(q);
  const SymScalar theta = context->FirstAngleSymbol();
  context->SetFixedFrame(Exact(q).GetX());
  // The origin keeps its 3, while the angle below still goes to the nearest quarter turn. The two
  // bindings are decided separately.
  EXPECT_DOUBLE_EQ(Now(Exact(p).GetX()), 3);
  EXPECT_NEAR(Now(theta), M_PI / 2, 1e-15);
  context->ClearFrameBindings();
  EXPECT_NEAR(Now(theta), std::atan2(4.0, 3.0), 1e-15);
}

TEST_F(Frame, AResultBindsTheAngleOnlyWhenItContainsExactlyOneAngleSymbol) {
  const gobject_ptr p = Point(3, 4), q = Point(6, 8), r = Point(1, 5);
  context->AssignFreePoint(p);
  context->AssignFreePoint(q);
  context->AssignFreePoint(r);
  std::vector<SymScalar> symbols;
  for (std::int32_t i = 0; i < context->AngleSymbols().Count(); ++i)
    symbols.push_back(context->AngleSymbols().ItemAt(i));
  ASSERT_GE(symbols.size(), 2u);
  const SymScalar a = symbols[0], b = symbols[1];
  // Five of these hold one angle symbol (a, b, the sine of b, and one coordinate each of q and r),
  // three hold both, and p's x and the number 2 hold none.
  const SymScalar results[] = {a,
                               b,
                               a + b,
                               SymScalar(3) * sin(b),
                               a * b - SymScalar(1),
                               Exact(p).GetX(),
                               Exact(q).GetX(),
                               Exact(r).GetY(),
                               Exact(q).GetX() + Exact(r).GetY(),
                               SymScalar(2)};
  int alone = 0, several = 0;
  for (const SymScalar& result : results) {
    SCOPED_TRACE(result.Node()->PrintLinear(15));
    // Each symbol asked for on its own, as the rule reads.
    int contained = 0;
    for (const SymScalar& s : symbols) contained += result.Contains(s, true) ? 1 : 0;
    alone += contained == 1 ? 1 : 0;
    several += contained > 1 ? 1 : 0;
    context->SetFixedFrame(result);
    for (const SymScalar& s : symbols) {
      // The cast is unchecked and relies on each angle symbol being a plain variable node.
      const bool bound = static_cast<const RVVariable*>(s.Node())->IsBound();
      // Each symbol is compared on its own, so binding the wrong one fails as well as binding none
      // or both.
      EXPECT_EQ(bound, contained == 1 && result.Contains(s, true));
    }
    // Without this a binding would last into the next result and be counted as that result's own.
    context->ClearFrameBindings();
  }
  // These guard the loop itself: if containment reported nothing, the comparisons above would all
  // hold with no symbol bound.
  EXPECT_GT(alone, 2);
  EXPECT_GT(several, 1);
}

// Results measured one after another, each with the angle it must bind: where an angle symbol
// was found in one result says nothing of the next, nor of the same result once an
// intermediate variable in it was redefined.
TEST_F(Frame, EachResultBindsTheAngleItContainsNowWhateverTheResultsBeforeIt) {
  const gobject_ptr p = Point(3, 4), q = Point(6, 8), r = Point(1, 5);
  context->AssignFreePoint(p);
  context->AssignFreePoint(q);
  context->AssignFreePoint(r);
  ASSERT_EQ(context->AngleSymbols().Count(), 2);
  const SymScalar a = context->AngleSymbols().ItemAt(0);
  const SymScalar b = context->AngleSymbols().ItemAt(1);
  const SymScalar s = context->NewSymbol(ZQReal(2));
  // u stands for 2a to begin with, under a name symbol drawn for it.
  SymScalar u(new RVIntermediateVariable(context->NewSymbol(ZQReal(0)), a * SymScalar(2)));
  // The definition is replaced inside the same node, so expressions already built on u change
  // their content without being rebuilt.
  auto redefine = [&](const SymScalar& definition) {
    static_cast<RVIntermediateVariable*>(u.Node())->SetDefinition(definition);
  };
  // A null node equals neither angle's node, so a row that ends in this expects both angles
  // unbound.
  const SymScalar none(nullptr);
  struct Row {
    const char* what;
    std::function<void()> before;
    SymScalar result;
    SymScalar bound;
  };
  // These are built once, before any redefinition, so several rows measure the very same
  // expression while what it contains changes underneath.
  const SymScalar uPlusS = u + s, uPlusB = u + b;
  // The order of the rows matters: each redefinition holds until the next one. For example, the
  // first uPlusS row relies on u = 2a, and the row after it changes u to 2b and expects b.
  const Row rows[] = {
      {"both", [] {}, a + b, none},
      {"the second's place now a number", [] {}, a + SymScalar(2), a},
      {"both again", [] {}, a + b, none},
      {"the second's place now another variable", [] {}, a + s, a},
      {"the first's place now another variable", [] {}, s + b, b},
      {"the second alone, where the first was", [] {}, b + SymScalar(1), b},
      {"the first through an intermediate variable", [] {}, uPlusS, a},
      {"that variable redefined by the second", [&] { redefine(b * SymScalar(2)); }, uPlusS, b},
      {"the first through it again, the second beside it", [&] { redefine(a * SymScalar(2)); },
       uPlusB, none},
      {"it redefined by neither", [&] { redefine(s * SymScalar(2)); }, uPlusB, b},
      {"it redefined by the first again", [&] { redefine(a * SymScalar(2)); }, uPlusB, none},
      {"a figure coordinate", [] {}, Exact(q).GetX(), a},
      {"two figure coordinates", [] {}, Exact(q).GetX() + Exact(r).GetY(), none},
      {"the later coordinate alone", [] {}, Exact(r).GetY(), b},
      {"a number", [] {}, SymScalar(2), none},
  };
  // The last redefinition puts u back to 2a, its starting definition, so the second round expects
  // the same answers with every earlier result already measured.
  for (int round = 0; round < 2; ++round) {
    for (const Row& row : rows) {
      SCOPED_TRACE(row.what);
      // The redefinition must come before the result is measured, since it decides what the result
      // contains.
      row.before();
      context->SetFixedFrame(row.result);
      for (const SymScalar& angle : {a, b}) {
        const bool bound = static_cast<const RVVariable*>(angle.Node())->IsBound();
        EXPECT_EQ(bound, row.bound.Node() == angle.Node());
      }
      context->ClearFrameBindings();
    }
  }
}

TEST_F(Frame, ADirectionConstraintKeepsTheAngleFree) {
  const gobject_ptr l = Line(s_line(0, 1, 0));
  // The line is given the direction angle 0 as a constraint, which counts against the turn of the
  // figure.
  gobject_ptr turned(new SymDirection(l.Get(), AngleValue(SymScalar(0), 0)));
  engine.add_object(turned.Get());
  EXPECT_EQ(context->RotationFixingCount(), 1);
  const gobject_ptr p = Point(0, 0), q = Point(1, 1);
  context->AssignFreePoint(p);
  context->AssignFreePoint(q);
  const SymScalar theta = context->FirstAngleSymbol();
  // The result is the angle symbol itself, so it holds just one angle; the constraint is the
  // reason that it stays unbound.
  context->SetFixedFrame(theta);
  SymScalar angle;
  EXPECT_FALSE(context->FixedAngle(angle));
  // The angle keeps its pi/4 and is not taken to a quarter turn.
  EXPECT_NEAR(Now(theta), M_PI / 4, 1e-15);
  // The same relation is the line's known direction, in angle form.
  ASSERT_TRUE(context->KnownDirectionAngle(l.Get(), angle));
  EXPECT_TRUE(angle.IsZero());
  // The direction was given as an angle, so a request for it as a slope finds nothing.
  EXPECT_FALSE(context->KnownDirectionSlope(l.Get(), angle));
}

TEST_F(Frame, AGivenFramePointAndAngleTakeThePlaceOfNewSymbols) {
  const gobject_ptr p = Point(3, 4), q = Point(3, 6), r = Point(5, 4);
  const SymScalar s = context->NewSymbol(ZQReal(1));
  // Both frame values are set before the first point is assigned: assigning p uses the point, and
  // assigning q uses the angle.
  context->SetFramePoint(SymVector(s, SymScalar(2), false));
  context->SetFrameAngle(s * SymScalar(ZQReal(0.5)));
  context->AssignFreePoint(p);
  // The figure moved by (1, 2) - (3, 4).
  EXPECT_NEAR(Exact(p).GetX().Value().value, 1, 1e-12);
  EXPECT_NEAR(p->position().y.value, 2, 1e-12);
  // The shift is (-2, -2), so q goes from (3, 6) to (1, 4) before it is assigned.
  EXPECT_NEAR(q->position().x.value, 1, 1e-12);
  EXPECT_NEAR(q->position().y.value, 4, 1e-12);
  context->AssignFreePoint(q);
  // The direction pi/2 became the given 0.5, and the figure turned about p by 0.5 - pi/2.
  EXPECT_NEAR(context->FirstAngleSymbol().Value().value, 0.5, 1e-15);
  // The distance 2 between p and q is kept and only the direction changes, about p at (1, 2).
  EXPECT_NEAR(q->position().x.value, 1 + 2 * std::cos(0.5), 1e-12);
  EXPECT_NEAR(q->position().y.value, 2 + 2 * std::sin(0.5), 1e-12);
  EXPECT_NEAR(Exact(q).GetY().Value().value, q->position().y.value, 1e-12);
  const double turn = 0.5 - M_PI / 2;
  // After the shift r was at (3, 2), distance 2 from p in direction 0, so its new direction is the
  // turn itself.
  EXPECT_NEAR(r->position().x.value, 1 + 2 * std::cos(turn), 1e-12);
  EXPECT_NEAR(r->position().y.value, 2 + 2 * std::sin(turn), 1e-12);
}

TEST_F(Frame, TheFrameLineGivesItsOriginOnlyWhenThePointLiesOnIt) {
  const gobject_ptr l = Line(s_line(0, 1, -2)), other = Line(s_line(1, 0, 0));
  SymVector out;
  EXPECT_FALSE(context->FixedPivotOnLine(l.Get(), other.Get(), out));
  context->FixFrameOnFreeLine(nullptr, l);
  // The first argument must be the frame line; swapping the two lines fails even though one of
  // them is.
  EXPECT_FALSE(context->FixedPivotOnLine(other.Get(), l.Get(), out)) << "not the frame line";
  EXPECT_FALSE(context->FixedPivotOnLine(l.Get(), other.Get(), out)) << "no incidence yet";
  gobject* origin = context->FixedPointObject();
  // The frame point is made by the context, so the fixture's list takes a handle to it before an
  // incidence is built on the raw pointer.
  outliving.emplace_back(origin);
  gobject_ptr on(new gincidence(origin, l.Get()));
  engine.add_object(on.Get());
  // The same call that failed above now succeeds, the incidence of the frame point with the line
  // being the only thing added.
  ASSERT_TRUE(context->FixedPivotOnLine(l.Get(), other.Get(), out));
  EXPECT_NEAR(out.GetY().Value().value, 2, 1e-12);
}

// An ordinary line equation pins the figure's position and turn, so neither the origin nor the
// frame angle may be bound; a flagged one (a coordinate axis) is part of the frame, and what is
// tied to it pins instead: an incidence the position, an angle the turn.
TEST(FrameLineEquations, ALineEquationFixesTheFrameByItsFlag) {
  struct Case {
    const char* name;
    bool flagged, incidence, angle;
    int frameFixing, rotationFixing;
    bool hasFixedObjects, originBinds, angleBinds;
  };
  // In the first row the incidence adds nothing, as the count stays at 1 from the equation: being
  // tied to a line matters only when that line is flagged. In the last two rows the flagged line
  // itself counts for nothing, and only what is tied to it does.
  const Case cases[] = {
      {"plain equation", false, true, false, 1, 1, false, false, false},
      {"axis alone", true, false, false, 0, 0, false, true, true},
      {"point on the axis", true, true, false, 1, 0, true, false, true},
      {"angle to the axis", true, false, true, 0, 1, true, true, false},
  };
  auto exactPoint = [](const gobject_ptr& o) {
    return SymBasicGeomObj::ForObject(o.Get())->SymbolicPoint();
  };
  for (const Case& c : cases) {
    figure_engine local;
    SymVariableContext& ctx = SymVariableContext::InstallOn(local);
    // The numeric figure already meets the constraints: r = (5, 2) lies on y = 2, and the other
    // line x = 0 is at a right angle to it.
    const gobject_ptr axis(new context_figure::TwinLine(s_line(0, 1, -2)));
    const gobject_ptr other(new context_figure::TwinLine(s_line(1, 0, 0)));
    const gobject_ptr p(new SymGPoint(s_point(3, 4))), q(new SymGPoint(s_point(6, 8)));
    const gobject_ptr r(new SymGPoint(s_point(5, 2)));
    for (const gobject_ptr& o : {axis, other, p, q, r}) local.add_object(o.Get());
    const SymLine exact(SymVector(SymScalar(0), SymScalar(1), false), SymScalar(-2));
    gobject_ptr equation(new SymLineEquation(axis.Get(), exact, SymScalar(0), c.flagged));
    local.add_object(equation.Get());
    if (c.incidence) local.add_object(gobject_ptr(new gincidence(r.Get(), axis.Get())).Get());
    if (c.angle)
      local.add_object(
          gobject_ptr(new SymAngle(axis.Get(), other.Get(), AngleValue(Pi() / SymScalar(2), 0)))
              .Get());

    EXPECT_EQ(ctx.FrameFixingCount(), c.frameFixing) << c.name;
    EXPECT_EQ(ctx.RotationFixingCount(), c.rotationFixing) << c.name;
    EXPECT_EQ(ctx.EquationLines(),
              c.flagged ? std::vector<gobject*>{axis.Get()} : std::vector<gobject*>{})
        << c.name;
    EXPECT_EQ(ctx.HasFixedObjects(), c.hasFixedObjects) << c.name;
    // p is tied to nothing, so a true answer comes from the axis, the second argument.
    EXPECT_EQ(ctx.IsFixedObject(p.Get(), axis.Get()), c.flagged) << c.name;
    EXPECT_FALSE(ctx.IsFixedObject(p.Get(), q.Get())) << c.name;

    ctx.AssignFreePoint(p);
    ctx.AssignFreePoint(q);
    const SymScalar theta = ctx.FirstAngleSymbol();
    ctx.SetFixedFrame(exactPoint(q).GetX());
    // The result holds both origin symbols' x and one angle, so what stays unbound is held back by
    // the constraints of the case.
    EXPECT_DOUBLE_EQ(Now(exactPoint(p).GetX()), c.originBinds ? 0 : 3) << c.name;
    EXPECT_NEAR(Now(theta), c.angleBinds ? M_PI / 2 : std::atan2(4.0, 3.0), 1e-15) << c.name;
    ctx.ClearFrameBindings();
    EXPECT_DOUBLE_EQ(Now(exactPoint(p).GetX()), 3) << c.name;
    EXPECT_NEAR(Now(theta), std::atan2(4.0, 3.0), 1e-15) << c.name;
  }
}

TEST_F(Frame, OnlyTheFirstTwoFlaggedEquationsGiveEquationLines) {
  const gobject_ptr lines[] = {Line(s_line(0, 1, 0)), Line(s_line(1, 0, 0)),
                               Line(s_line(1, 1, -1))};
  for (const gobject_ptr& l : lines) {
    const s_line n = l->as_line();
    // The exact equation repeats the line's numeric coefficients, so it agrees with the figure.
    const SymLine exact(SymScalar(n.normal.x), SymScalar(n.normal.y), SymScalar(n.c), false);
    engine.add_object(gobject_ptr(new SymLineEquation(l.Get(), exact, SymScalar(0), true)).Get());
  }
  const std::vector<gobject*> found = context->EquationLines();
  ASSERT_EQ(found.size(), 2u);
  int fixed = 0;
  for (const gobject_ptr& l : lines) fixed += context->IsFixedObject(l.Get(), nullptr) ? 1 : 0;
  // The third flagged line is not taken as a fixed object, and the second argument may be null.
  EXPECT_EQ(fixed, 2);
  // Flagged equations do not pin the figure, and this includes the third one, which gave no
  // equation line.
  EXPECT_EQ(context->FrameFixingCount(), 0);
  EXPECT_EQ(context->RotationFixingCount(), 0);
}

// A free conic is six new phi symbols carrying its coefficients, in the order a11, a22, a12,
// a13, a23, a33; the conic derived from them has the numeric conic's kind and centre, and its
// defining points satisfy the equation the symbols' values give.
TEST(FrameConics, AFreeConicIsSixNewSymbolsOfItsCoefficients) {
  struct Case {
    const char* name;
    s_ellipse conic;
    SymCanonicalConic kind;
    s_point centre, onCurve;
  };
  const double c = std::cos(0.3), s = std::sin(0.3);
  // The axes are turned by 0.3: the major point lies 3 from the centre along (c, s), the minor one
  // 2 along the perpendicular (-s, c).
  const s_point centre(1, 2), major(1 + 3 * c, 2 + 3 * s), minor(1 - 2 * s, 2 + 2 * c);
  const Case cases[] = {
      {"ellipse", s_ellipse(centre, major, minor, conic_type::ellipse), SymCanonicalConic::Ellipse,
       centre, major},
      {"hyperbola", s_ellipse(centre, major, minor, conic_type::hyperbola),
       SymCanonicalConic::Hyperbola, centre, major},
      // y - 1 = (x - 1)^2 has its focus a quarter above the vertex; (2, 2) lies on it.
      {"parabola", s_ellipse(s_point(1, 1.25), s_point(1, 1)), SymCanonicalConic::Parabola,
       s_point(1, 1), s_point(2, 2)},
  };
  for (const Case& k : cases) {
    figure_engine local;
    SymVariableContext& ctx = SymVariableContext::InstallOn(local);
    SymFormula formulas(&ctx);
    const SymEllipse e = ctx.NewConicSymbols(&formulas, k.conic);
    // Each case has a fresh context, so the phi names start at 0 again and this counter follows
    // them in coefficient order.
    int drawn = 0;
    SymScalar a[6];
    e.CopyCoefficients(a[0], a[1], a[2], a[3], a[4], a[5]);
    for (const SymScalar& x : a) {
      ASSERT_TRUE(IsFreeSymbol(x)) << k.name;
      const auto* v = dynamic_cast<const RVVariable*>(x.Node());
      EXPECT_EQ(v->Name().ToString(), L"\u03C6[" + std::to_wstring(drawn++) + L"]") << k.name;
    }
    EXPECT_EQ(e.Kind(), k.kind) << k.name;
    EXPECT_TRUE(e.IsDefined()) << k.name;
    // For the parabola the point compared here is its vertex (1, 1), not the focus at (1, 1.25).
    EXPECT_NEAR(e.CenterPoint().GetX().Value().value, k.centre.x.value, 1e-9) << k.name;
    EXPECT_NEAR(e.CenterPoint().GetY().Value().value, k.centre.y.value, 1e-9) << k.name;
    const double x = k.onCurve.x.value, y = k.onCurve.y.value;
    auto at = [&](int i) { return a[i].Value().value; };
    // The coefficients a12, a13 and a23 are halves of the usual ones, as in a symmetric matrix, so
    // their terms are doubled.
    const double residual =
        at(0) * x * x + at(1) * y * y + 2 * at(2) * x * y + 2 * at(3) * x + 2 * at(4) * y + at(5);
    // A conic's coefficients are fixed only up to a common factor, so the residual is measured
    // against the largest of them.
    double size = 0;
    for (int i = 0; i < 6; ++i) size = std::max(size, std::abs(at(i)));
    // Six zeros would satisfy the equation at any point, and the division below needs a nonzero
    // size.
    EXPECT_GT(size, 0) << k.name;
    EXPECT_NEAR(residual / size, 0, 1e-12) << k.name;
    EXPECT_TRUE(ctx.Changed()) << k.name;
  }
}

}  // namespace
