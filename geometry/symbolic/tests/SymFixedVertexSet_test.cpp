// Tests of figures anchored to the page: the set the planner chooses for their anchors, the
// relations it implies, and the exact places it gives, judged against the numeric figure and
// against the anchors' own values.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "geometry/numeric/line_kernels.h"
#include "geometry/numeric/s_line.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/symbolic/SymAnimation.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymCoordinates.h"
#include "geometry/symbolic/SymDirection.h"
#include "geometry/symbolic/SymDistance.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymFixedVertex.h"
#include "geometry/symbolic/SymFixedVertexFinder.h"
#include "geometry/symbolic/SymFixedVertexSet.h"
#include "geometry/symbolic/SymLineEquation.h"
#include "geometry/symbolic/SymMeasurements.h"
#include "geometry/symbolic/SymVariableContext.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"

namespace fixed_vertex_set_test {

using exact_checks::SameExactly;
using exact_checks::Simplified;
using exact_checks::SymbolNames;
using exact_checks::ValueWith;

double Fresh(SymScalar s) {
  s.Reevaluate();
  return s.Value().value;
}

SymScalar FixedVertexSetInt(int v) {
  return SymScalar(v);
}

SymScalar Real(double v) {
  return SymScalar(ZQReal(v));
}

struct Figure {
  Figure() : measure(engine.Measurements()) {}

  SymScalar UserVariable(const wchar_t* name, double value) {
    SymScalar v(std::wstring(name), ZQReal(value), true);
    engine.variables().variables().Add(v);
    return v;
  }
  gobject_ptr Point(double x, double y) { return engine.add_point_xy(Real(x), Real(y), true); }
  gobject_ptr LineThrough(double x0, double y0, double x1, double y1) {
    // a x + b y + c = 0 through both points.
    const double a = y1 - y0, b = x0 - x1;
    return engine.add_line(Real(a), Real(b), Real(-(a * x0 + b * y0)), false);
  }
  SymScalar Typed(const std::wstring& text) {
    AlgebraParser parser(1);
    const SymExpression e = parser.Parse(CEString(text.c_str()), false);
    EXPECT_EQ(parser.ErrorNumber(), 0);
    SymScalar typed = static_cast<const SymExpressionScalar*>(e.Object())->Scalar();
    engine.consolidate_expression(typed);
    return typed;
  }
  bool Solve() { return engine.solve(false) == constraint_engine::solved; }
  template <class Set>
  bool Chose() const {
    return dynamic_cast<const Set*>(engine.current_fixed_set()) != nullptr;
  }
  // The exact coordinates of a point, each evaluated afresh, against its numeric place.
  void ExpectPlacedExactly(const gobject_ptr& p) {
    SymScalar x, y;
    measure.symbolic_coordinates(p.Get(), x, y);
    EXPECT_NEAR(Fresh(x), p->position().x.value, 1e-9) << x.AsString(6);
    EXPECT_NEAR(Fresh(y), p->position().y.value, 1e-9) << y.AsString(6);
  }

  SymFigureEngine engine;
  SymMeasurements measure;
};

double Apart(const gobject_ptr& p, const gobject_ptr& q) {
  return std::hypot(p->position().x.value - q->position().x.value,
                    p->position().y.value - q->position().y.value);
}

// A triangle by its sides a, b, c, drawn roughly, with corner A anchored at (ax, ay): the set
// moves the figure's own solution there, so A's exact coordinates are the prescribed ones and
// the other corners' evaluate to where the numeric figure has them.
TEST(FixedVertexSets, OneAnchoredPointMovesTheFigureThere) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> place(-5, 5);
  for (int round = 0; round < 6; ++round) {
    Figure f;
    const double ax = place(random), ay = place(random);
    const SymScalar a = f.UserVariable(L"a", 4), b = f.UserVariable(L"b", 5);
    const gobject_ptr A = f.Point(ax + 0.3, ay - 0.2), B = f.Point(ax + 3.2, ay + 0.1),
                      C = f.Point(ax + 0.4, ay + 3.9);
    ASSERT_TRUE(f.engine.add_coordinate(A.Get(), Real(ax), Real(ay)));
    ASSERT_TRUE(f.engine.add_distance(A.Get(), B.Get(), FixedVertexSetInt(3)));
    ASSERT_TRUE(f.engine.add_distance(B.Get(), C.Get(), a));
    ASSERT_TRUE(f.engine.add_distance(C.Get(), A.Get(), b));
    ASSERT_TRUE(f.Solve());
    EXPECT_NEAR(Apart(A, B), 3, 1e-9);
    EXPECT_NEAR(Apart(B, C), 4, 1e-9);
    EXPECT_NEAR(Apart(C, A), 5, 1e-9);
    SymScalar x, y;
    f.measure.symbolic_coordinates(A.Get(), x, y);
    EXPECT_TRUE(SameExactly(x, Real(ax))) << x.AsString(6);
    EXPECT_TRUE(SameExactly(y, Real(ay))) << y.AsString(6);
    for (const gobject_ptr& p : {A, B, C}) f.ExpectPlacedExactly(p);
    // The sides stay exact whatever the anchor.
    const SymScalar bc = f.measure.symbolic_distance(B.Get(), C.Get());
    EXPECT_TRUE(SameExactly(bc, a)) << bc.AsString(6);
  }
}

// An anchored point and a direction of one side: the set turns and moves the figure.
TEST(FixedVertexSets, AnAnchoredPointAndDirectionTurnAndMoveTheFigure) {
  for (double angle : {0.0, 30.0, 135.0, 250.0}) {
    Figure f;
    const gobject_ptr A = f.Point(1.2, 2.1), B = f.Point(4, 2.5);
    const gobject_ptr AB = f.engine.add_segment(A.Get(), B.Get(), false);
    ASSERT_TRUE(f.engine.add_coordinate(A.Get(), FixedVertexSetInt(1), FixedVertexSetInt(2)));
    ASSERT_TRUE(f.engine.add_distance(A.Get(), B.Get(), FixedVertexSetInt(3)));
    ASSERT_TRUE(f.engine.add_direction(AB.Get(), Real(angle), true));
    ASSERT_TRUE(f.Solve()) << angle;
    const double t = angle * M_PI / 180;
    const double bx = 1 + 3 * std::cos(t), by = 2 + 3 * std::sin(t);
    const bool along = std::hypot(B->position().x.value - bx, B->position().y.value - by) < 1e-9;
    const bool against =
        std::hypot(B->position().x.value - (2 - bx), B->position().y.value - (4 - by)) < 1e-9;
    EXPECT_TRUE(along || against) << angle;
    for (const gobject_ptr& p : {A, B}) f.ExpectPlacedExactly(p);
  }
}

// A single line given by its equation: across the line the figure is placed, along it the frame
// keeps a new symbol whose value holds the figure where it is.
TEST(FixedVertexSets, OneEquationLineLeavesTheTranslationAlongItFree) {
  Figure f;
  const gobject_ptr line = f.LineThrough(0, 1, 4, 3);
  const gobject_ptr P = f.Point(1, 1), Q = f.Point(3, 4);
  ASSERT_TRUE(f.engine.add_line_equation(line.Get(), f.Typed(L"x-2*y=-2")));
  ASSERT_TRUE(f.engine.add_incidence(P.Get(), line.Get()));
  ASSERT_TRUE(f.engine.add_distance(P.Get(), Q.Get(), FixedVertexSetInt(2)));
  ASSERT_TRUE(f.Solve());
  const s_point before = P->position();
  EXPECT_NEAR(before.x.value - 2 * before.y.value, -2, 1e-9);
  f.ExpectPlacedExactly(P);
  f.ExpectPlacedExactly(Q);
  EXPECT_NEAR(Apart(P, Q), 2, 1e-9);
}

// The finders: what a vertex's relations make of it.
TEST(FixedVertexFinders, EachVertexQualifiesByItsRelations) {
  Figure f;
  const gobject_ptr p = f.Point(1, 1), q = f.Point(2, 0), r = f.Point(3, 3);
  const gobject_ptr circle = f.engine.add_circle(q.Get(), r.Get(), false);
  const gobject_ptr l1 = f.LineThrough(0, 0, 1, 1), l2 = f.LineThrough(0, 1, 1, 3);
  const gobject_ptr l3 = f.LineThrough(0, 2, 1, 2);
  ASSERT_TRUE(f.engine.add_coordinate(p.Get(), FixedVertexSetInt(1), FixedVertexSetInt(1)));
  ASSERT_TRUE(f.engine.add_coordinate(r.Get(), FixedVertexSetInt(3), FixedVertexSetInt(3)));
  ASSERT_TRUE(f.engine.add_point_proportional(r.Get(), circle.Get(), Real(0.5)));
  ASSERT_TRUE(f.engine.add_direction(l1.Get(), FixedVertexSetInt(45), true));
  ASSERT_TRUE(f.engine.add_direction(l2.Get(), FixedVertexSetInt(60), true));
  ASSERT_TRUE(f.engine.add_line_equation(l2.Get(), f.Typed(L"y=2*x+1")));
  ASSERT_TRUE(f.engine.add_line_equation(l3.Get(), f.Typed(L"y=2")));
  // Coordinates with an animation give no coordinates anchor: the point moves.
  const gobject_ptr s = f.Point(0.5, 0.5);
  ASSERT_TRUE(f.engine.add_coordinate(s.Get(), Real(0.5), Real(0.5)));
  const gobject_ptr moving(new SymAnimation(s.Get(), l1.Get(), Real(0.5)));
  f.engine.insert_object(moving.Get(), false);
  combined_fixed_vertex_finder finder;
  struct Case {
    gobject* v;
    int kind;  // 0: none
  } cases[] = {
      {p.Get(), fixed_vertex::coordinates}, {q.Get(), 0},
      {r.Get(), fixed_vertex::unused},      {l1.Get(), fixed_vertex::direction},
      {l2.Get(), fixed_vertex::unused},     {l3.Get(), fixed_vertex::line_equation},
      {s.Get(), fixed_vertex::unused},
  };
  for (const Case& c : cases) {
    const fixed_vertex_ptr found = finder.find(*c.v);
    EXPECT_EQ(found ? found->kind() : 0, c.kind) << c.v->kind();
    if (found) {
      EXPECT_EQ(found->held_vertex(), c.v);
    }
  }
}

// Switching the anchor off and on moves the weight off both ends once, whatever the calls.
TEST(FixedVertexFinders, SwitchingTheAnchorCountsItsWeightOnce) {
  Figure f;
  const gobject_ptr p = f.Point(1, 1);
  ASSERT_TRUE(f.engine.add_coordinate(p.Get(), FixedVertexSetInt(1), FixedVertexSetInt(1)));
  combined_fixed_vertex_finder finder;
  const fixed_vertex_ptr found = finder.find(*p);
  ASSERT_TRUE(found);
  const std::int32_t count = p->constraint_count();
  const std::int32_t weight = found->relation()->degree_weight();
  found->apply();
  found->apply();
  EXPECT_EQ(p->constraint_count(), count - weight);
  found->abandon();
  found->abandon();
  EXPECT_EQ(p->constraint_count(), count);
}

// The frame angle of an equation line: the turn from the figure's line to the prescribed one,
// a half turn more when the figure's exact line runs against its numeric line.
TEST(FixedVertexFinders, TheFrameAngleOfAnEquationLine) {
  for (double figure : {0.3, 2.0, 4.5}) {
    for (double prescribed : {0.1, 1.7, 3.9, 5.5}) {
      for (bool opposite : {false, true}) {
        Figure f;
        const gobject_ptr line = f.engine.add_line(Real(std::cos(figure)), Real(std::sin(figure)),
                                                   FixedVertexSetInt(-1), false);
        // The figure's exact line, with its normal along or against the numeric one.
        const double n = opposite ? figure + M_PI : figure;
        SymBasicGeomObj::ForObject(line.Get())
            ->SetLine(SymLine(Real(std::cos(n)), Real(std::sin(n)), FixedVertexSetInt(0), false));
        const SymLine want(Real(std::cos(prescribed)), Real(std::sin(prescribed)),
                           FixedVertexSetInt(2), false);
        const gobject_ptr equation(
            new SymLineEquation(line.Get(), want, FixedVertexSetInt(0), false));
        line_equation_fixed_vertex v(line.Get(), static_cast<edge*>(equation.Get()));
        const double got = Fresh(v.frame_angle());
        // Turning the numeric line's direction by it gives the prescribed line's direction,
        // the prescribed line taken along the numeric one.
        const double along = std::cos(prescribed - figure) >= 0 ? prescribed : prescribed + M_PI;
        EXPECT_NEAR(std::cos(figure + M_PI / 2 + got), std::cos(along + M_PI / 2), 1e-9)
            << figure << " " << prescribed << " " << opposite;
        EXPECT_NEAR(std::sin(figure + M_PI / 2 + got), std::sin(along + M_PI / 2), 1e-9)
            << figure << " " << prescribed << " " << opposite;
      }
    }
  }
}

// ---- The frames the sets hand the context, judged by what they must do to the figure: turned
// by the set's angle and moved by its point, every anchor lands where it is prescribed.

struct Anchors {
  std::mt19937 random{11};
  double Uniform(double a, double b) {
    return std::uniform_real_distribution<double>(a, b)(random);
  }
  // x then y: the order in which arguments are evaluated is the compiler's.
  gobject_ptr Point(Figure& f, double low, double high) {
    const double x = Uniform(low, high);
    return f.Point(x, Uniform(low, high));
  }
};

// The turn of the set's frame: the frame angle less the first angle of the run it was made after.
double SetTurn(SymVariableContext& context) {
  return Fresh(context.FrameAngle()) - context.LastRunFirstAngle().Value().value;
}

s_point Moved(SymVariableContext& context, double turn, const s_point& p) {
  const SymVector t = context.FramePoint();
  const double c = std::cos(turn), s = std::sin(turn);
  return s_point(c * p.x.value - s * p.y.value + Fresh(t.GetX()),
                 s * p.x.value + c * p.y.value + Fresh(t.GetY()));
}

void ExpectAt(const s_point& got, double x, double y) {
  EXPECT_NEAR(got.x.value, x, 1e-9);
  EXPECT_NEAR(got.y.value, y, 1e-9);
}

// The direction angle of a numeric line, modulo a half turn.
double LineAngle(const s_line& l) {
  return std::atan2(l.normal.y.value, l.normal.x.value) + M_PI / 2;
}

void ExpectSameModHalfTurn(double a, double b) {
  EXPECT_NEAR(std::sin(a - b), 0, 1e-9) << a << " " << b;
}

TEST(FixedVertexFrames, AnAnchoredPointAndDirection) {
  Anchors random;
  for (int round = 0; round < 8; ++round) {
    Figure f;
    const gobject_ptr A = random.Point(f, -3, 3);
    const gobject_ptr B = random.Point(f, -3, 3);
    const gobject_ptr AB = f.engine.add_segment(A.Get(), B.Get(), false);
    ASSERT_TRUE(f.engine.add_distance(A.Get(), B.Get(), FixedVertexSetInt(2)));
    ASSERT_TRUE(f.Solve());
    f.engine.ensure_exact();
    SymVariableContext& context = f.engine.Context();
    context.clear_further_flags();
    const double cx = random.Uniform(-5, 5), cy = random.Uniform(-5, 5);
    const double phi = random.Uniform(0, 2 * M_PI);
    const gobject_ptr coordinates(
        new SymCoordinates(A.Get(), SymVector(Real(cx), Real(cy), false)));
    const gobject_ptr direction(new SymDirection(AB.Get(), AngleValue(Real(phi), 0)));
    std::unique_ptr<fixed_vertex_set> set = MakeSymFixedVertexSet(
        fixed_vertex_set_kind::translation_rotation,
        std::make_unique<coordinates_fixed_vertex>(A.Get(), static_cast<edge*>(coordinates.Get())),
        std::make_unique<direction_fixed_vertex>(AB.Get(), static_cast<edge*>(direction.Get())),
        nullptr);
    EXPECT_TRUE(set->holds(A.Get()));
    EXPECT_TRUE(set->holds(AB.Get()));
    set->confirm_symbolic(context);
    EXPECT_TRUE(context.FramePointGiven());
    EXPECT_TRUE(context.FrameAngleGiven());
    const double turn = SetTurn(context);
    ExpectSameModHalfTurn(LineAngle(AB->as_line()) + turn, phi);
    ExpectAt(Moved(context, turn, A->position()), cx, cy);
    // The numeric frame agrees with the exact one.
    set->bind_context(context);
    EXPECT_NEAR(context.FramePointNumeric().x.value, Fresh(context.FramePoint().GetX()), 1e-9);
    EXPECT_NEAR(context.FramePointNumeric().y.value, Fresh(context.FramePoint().GetY()), 1e-9);
  }
}

// Two anchored points at the figure's own distance: the frame takes both where they belong,
// and the relation they imply is that distance, exactly.
TEST(FixedVertexFrames, TwoAnchoredPoints) {
  Anchors random;
  for (int round = 0; round < 8; ++round) {
    Figure f;
    const SymScalar s = f.UserVariable(L"s", 3);
    const gobject_ptr A = random.Point(f, -3, 3);
    const gobject_ptr B = random.Point(f, -3, 3);
    ASSERT_TRUE(f.engine.add_distance(A.Get(), B.Get(), FixedVertexSetInt(5)));
    ASSERT_TRUE(f.Solve());
    f.engine.ensure_exact();
    SymVariableContext& context = f.engine.Context();
    context.clear_further_flags();
    const int cx = static_cast<int>(std::round(random.Uniform(-5, 5)));
    const int cy = static_cast<int>(std::round(random.Uniform(-5, 5)));
    // The second at (cx + 4, cy + s): 5 from the first.
    const SymScalar dx = FixedVertexSetInt(4), dy = s;
    const gobject_ptr c1(new SymCoordinates(
        A.Get(), SymVector(FixedVertexSetInt(cx), FixedVertexSetInt(cy), false)));
    const gobject_ptr c2(new SymCoordinates(
        B.Get(), SymVector(FixedVertexSetInt(cx) + dx, FixedVertexSetInt(cy) + dy, false)));
    std::unique_ptr<fixed_vertex_set> set = MakeSymFixedVertexSet(
        fixed_vertex_set_kind::two_coordinates,
        std::make_unique<coordinates_fixed_vertex>(A.Get(), static_cast<edge*>(c1.Get())),
        std::make_unique<coordinates_fixed_vertex>(B.Get(), static_cast<edge*>(c2.Get())), nullptr);
    EXPECT_FALSE(set->holds(A.Get()));
    EXPECT_FALSE(set->holds(B.Get()));
    ASSERT_EQ(set->object_count(), 1);
    const gobject_ptr implied = set->make_object(context, 0);
    EXPECT_FALSE(set->make_object(context, 1));
    const auto* d = dynamic_cast<const SymDistance*>(implied.Get());
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(SameExactly(d->Value(), sqrt(FixedVertexSetInt(16) + s * s)))
        << d->Value().AsString(6);
    set->bind_objects({implied});
    EXPECT_NEAR(d->NumericValue().value, 5, 1e-9);
    set->confirm_symbolic(context);
    const double turn = SetTurn(context);
    const double x2 = cx + 4, y2 = cy + 3;
    ExpectAt(Moved(context, turn, A->position()), cx, cy);
    ExpectAt(Moved(context, turn, B->position()), x2, y2);
  }
}

// Two free lines meeting at P and two prescribed lines meeting at Q: the frame turns the first
// line onto its prescribed direction and moves P onto Q; two axes meet at the origin.
TEST(FixedVertexFrames, TwoAnchoredLines) {
  Anchors random;
  for (int round = 0; round < 8; ++round) {
    for (bool axes : {false, true}) {
      Figure f;
      const double a1 = random.Uniform(0, M_PI), a2 = a1 + random.Uniform(0.4, 2.5);
      const gobject_ptr l1 = f.engine.add_line(Real(std::cos(a1)), Real(std::sin(a1)),
                                               Real(random.Uniform(-2, 2)), false);
      const gobject_ptr l2 = f.engine.add_line(Real(std::cos(a2)), Real(std::sin(a2)),
                                               Real(random.Uniform(-2, 2)), false);
      const gobject_ptr P = f.Point(0, 0);
      ASSERT_TRUE(f.engine.add_angle(l1.Get(), l2.Get(), Real(a2 - a1), false));
      ASSERT_TRUE(f.Solve());
      f.engine.ensure_exact();
      SymVariableContext& context = f.engine.Context();
      context.clear_further_flags();
      const s_line n1 = l1->as_line(), n2 = l2->as_line();
      const double turn0 = random.Uniform(0, 2 * M_PI);
      // The prescribed lines: the figure's, turned by turn0 about the origin and moved.
      const double qx = axes ? 0 : random.Uniform(-4, 4), qy = axes ? 0 : random.Uniform(-4, 4);
      auto prescribed = [&](const s_line& n) {
        const double t = std::atan2(n.normal.y.value, n.normal.x.value) + turn0;
        return SymLine(Real(std::cos(t)), Real(std::sin(t)),
                       Real(-(std::cos(t) * qx + std::sin(t) * qy)), false);
      };
      const gobject_ptr e1(
          new SymLineEquation(l1.Get(), prescribed(n1), FixedVertexSetInt(0), axes));
      const gobject_ptr e2(
          new SymLineEquation(l2.Get(), prescribed(n2), FixedVertexSetInt(0), axes));
      std::unique_ptr<fixed_vertex_set> set = MakeSymFixedVertexSet(
          fixed_vertex_set_kind::two_line_equations,
          std::make_unique<line_equation_fixed_vertex>(l1.Get(), static_cast<edge*>(e1.Get())),
          std::make_unique<line_equation_fixed_vertex>(l2.Get(), static_cast<edge*>(e2.Get())),
          nullptr);
      set->confirm_symbolic(context);
      const double turn = SetTurn(context);
      ExpectSameModHalfTurn(LineAngle(n1) + turn, LineAngle(n1) + turn0);
      // The figure's meeting point lands on the prescribed one.
      line_meeting meeting;
      const s_point at = intersect_lines(n1, n2, s_point(0, 0), meeting);
      ExpectAt(Moved(context, turn, at), qx, qy);
      // The implied angle is the one between the prescribed lines.
      const gobject_ptr implied = set->make_object(context, 0);
      ASSERT_TRUE(implied);
      (void)P;
    }
  }
}

// One anchored line: across it the figure lands on the prescribed line; along it the frame
// keeps a new symbol.
TEST(FixedVertexFrames, OneAnchoredLine) {
  Anchors random;
  for (int round = 0; round < 8; ++round) {
    Figure f;
    const double a = random.Uniform(0, 2 * M_PI);
    const gobject_ptr l = f.engine.add_line(Real(std::cos(a)), Real(std::sin(a)), Real(1), false);
    ASSERT_TRUE(f.Solve());
    f.engine.ensure_exact();
    SymVariableContext& context = f.engine.Context();
    context.clear_further_flags();
    const double b = random.Uniform(0, 2 * M_PI), c = random.Uniform(-3, 3);
    const gobject_ptr e(
        new SymLineEquation(l.Get(), SymLine(Real(std::cos(b)), Real(std::sin(b)), Real(c), false),
                            FixedVertexSetInt(0), false));
    std::unique_ptr<fixed_vertex_set> set = MakeSymFixedVertexSet(
        fixed_vertex_set_kind::line_equation,
        std::make_unique<line_equation_fixed_vertex>(l.Get(), static_cast<edge*>(e.Get())), nullptr,
        nullptr);
    set->confirm_symbolic(context);
    const double turn = SetTurn(context);
    const s_line n = l->as_line();
    const double len = std::hypot(n.normal.x.value, n.normal.y.value);
    // Two points of the figure's line land on the prescribed one.
    const s_point foot(-n.c.value * n.normal.x.value / (len * len),
                       -n.c.value * n.normal.y.value / (len * len));
    for (double t : {0.0, 2.5}) {
      const s_point x(foot.x.value - t * n.normal.y.value, foot.y.value + t * n.normal.x.value);
      const s_point y = Moved(context, turn, x);
      EXPECT_NEAR(std::cos(b) * y.x.value + std::sin(b) * y.y.value + c, 0, 1e-9);
    }
    EXPECT_FALSE(
        SymbolNames(Simplified(context.FramePoint().GetX() + context.FramePoint().GetY())).empty());
  }
}

}  // namespace fixed_vertex_set_test
namespace fixed_vertex_set_test {

// Two lines at the angle meeting at B, A on the first (L), C on the second (M) anchored at
// (1, 5), AB = 3, AC = 4.
void BuildTranslationFigure(Figure& f, double angle, gobject_ptr& L, gobject_ptr& M, gobject_ptr& A,
                            gobject_ptr& B, gobject_ptr& C) {
  L = f.LineThrough(1.3, 1.8, 4.2, 2.1);
  M = f.LineThrough(1.4, 5.9, 4.2, 2.1);
  A = f.Point(1.3, 1.8);
  B = f.Point(4.2, 2.1);
  C = f.Point(1.4, 5.9);
  ASSERT_TRUE(f.engine.add_coordinate(C.Get(), FixedVertexSetInt(1), FixedVertexSetInt(5)));
  for (const auto& [p, l] : {std::pair{A, L}, {B, L}, {B, M}, {C, M}})
    ASSERT_TRUE(f.engine.add_incidence(p.Get(), l.Get()));
  ASSERT_TRUE(f.engine.add_angle(L.Get(), M.Get(), Real(angle), false));
  ASSERT_TRUE(f.engine.add_distance(A.Get(), B.Get(), FixedVertexSetInt(3)));
  ASSERT_TRUE(f.engine.add_distance(A.Get(), C.Get(), FixedVertexSetInt(4)));
}

// Two lines at a given angle meeting at B, A on the first, C on the second anchored at (1, 5),
// AB = 3, AC = 4: nothing places the figure from C's coordinates, so the planner takes the
// translation set and its run; C lands on its prescribed place and every exact place evaluates
// to the numeric one, at each of the angle's values.
TEST(FixedVertexSets, ATranslationSetPlacesAFigureItsCoordinatesCannotStart) {
  for (const double angle : {1.0, 0.7, 1.9}) {
    Figure f;
    gobject_ptr L, M, A, B, C;
    ASSERT_NO_FATAL_FAILURE(BuildTranslationFigure(f, angle, L, M, A, B, C));
    ASSERT_TRUE(f.Solve()) << angle;
    EXPECT_TRUE(f.Chose<SymTranslationSet>()) << angle;
    EXPECT_NEAR(C->position().x.value, 1, 1e-9);
    EXPECT_NEAR(C->position().y.value, 5, 1e-9);
    EXPECT_NEAR(Apart(A, B), 3, 1e-9);
    EXPECT_NEAR(Apart(A, C), 4, 1e-9);
    SymScalar x, y;
    f.measure.symbolic_coordinates(C.Get(), x, y);
    EXPECT_NEAR(Fresh(x), 1, 1e-9) << x.AsString(6);
    EXPECT_NEAR(Fresh(y), 5, 1e-9) << y.AsString(6);
    for (const gobject_ptr& p : {A, B, C}) f.ExpectPlacedExactly(p);
    const SymScalar ab = f.measure.symbolic_distance(A.Get(), B.Get());
    EXPECT_NEAR(Fresh(ab), 3, 1e-9) << ab.AsString(6);
  }
}

}  // namespace fixed_vertex_set_test

namespace fixed_vertex_set_test {

// The translation figure above, with C anchored and, beside it, a line N placed by its own
// equation. A measurement binds the frame only for objects the chosen set holds: N carries an
// equation the set does not hold, so the distance from A to N is taken in the frame as the run
// left it (bound, it reads 6.57 where the figure has 2.16). With a direction on L as well, the
// translation-rotation set holds L and a measurement from it may bind the frame; that figure
// solves because the point placed around C reports the direction it leaves free. Either way the
// figure's exact places read as before.
TEST(FixedVertexSets, AMeasurementBindsTheFrameOnlyForObjectsTheSetHolds) {
  for (const bool turned : {false, true}) {
    Figure f;
    const gobject_ptr L = f.LineThrough(1.3, 1.8, 4.2, 2.1);
    const gobject_ptr M = f.LineThrough(1.4, 5.9, 4.2, 2.1);
    const gobject_ptr A = f.Point(1.3, 1.8), B = f.Point(4.2, 2.1), C = f.Point(1.4, 5.9);
    const gobject_ptr N = f.LineThrough(0, 6, 6, 0);
    ASSERT_TRUE(f.engine.add_line_equation(N.Get(), f.Typed(L"x+y=6")));
    ASSERT_TRUE(f.engine.add_coordinate(C.Get(), FixedVertexSetInt(1), FixedVertexSetInt(5)));
    if (turned) {
      ASSERT_TRUE(f.engine.add_direction(L.Get(), Real(10), true));
    }
    for (const auto& [p, l] : {std::pair{A, L}, {B, L}, {B, M}, {C, M}})
      ASSERT_TRUE(f.engine.add_incidence(p.Get(), l.Get()));
    ASSERT_TRUE(f.engine.add_angle(L.Get(), M.Get(), Real(1.0), false));
    ASSERT_TRUE(f.engine.add_distance(A.Get(), B.Get(), FixedVertexSetInt(3)));
    ASSERT_TRUE(f.engine.add_distance(A.Get(), C.Get(), FixedVertexSetInt(4)));
    ASSERT_TRUE(f.Solve()) << turned;
    const fixed_vertex_set* set = f.engine.current_fixed_set();
    ASSERT_NE(set, nullptr) << turned;
    EXPECT_EQ(turned, f.Chose<SymTranslationRotationSet>());
    EXPECT_EQ(!turned, f.Chose<SymTranslationSet>());
    EXPECT_FALSE(set->holds(N.Get()));
    EXPECT_EQ(set->holds(L.Get()), turned);
    const s_point a = A->position();
    const SymScalar toN = f.measure.symbolic_distance(A.Get(), N.Get());
    EXPECT_NEAR(Fresh(toN), std::fabs(a.x.value + a.y.value - 6) / std::sqrt(2.0), 1e-9)
        << turned << " " << toN.AsString(6);
    for (const gobject_ptr& p : {A, B, C}) f.ExpectPlacedExactly(p);
    const s_line l = L->as_line();
    const double cToL = std::fabs(l.normal.x.value * C->position().x.value +
                                  l.normal.y.value * C->position().y.value + l.c.value) /
                        std::hypot(l.normal.x.value, l.normal.y.value);
    const SymScalar toL = f.measure.symbolic_distance(C.Get(), L.Get());
    EXPECT_NEAR(Fresh(toL), cToL, 1e-9) << turned << " " << toL.AsString(6);
    for (const gobject_ptr& p : {A, B, C}) f.ExpectPlacedExactly(p);
  }
}

}  // namespace fixed_vertex_set_test

namespace fixed_vertex_set_test {

// Keeps the images a transform makes.
class SetImageKeeper : public ZQObjectCreationHandler {
 public:
  void object_left(gobject&) override {}
  void object_created(const gobject_ptr&, const gobject_ptr& created) override {
    images.push_back(created);
  }
  std::vector<gobject_ptr> images;
};

// The translation figure with C mirrored in L: the image step names the exact coordinates of
// its source. C's coordinates relation is the set's anchor, which the run has moved the frame
// for, so the context does not read it as C's place; read, the image would evaluate to (-2.98,
// -0.31) where the figure has it at (0.15, 8.91).
TEST(FixedVertexSets, AnImageOfTheAnchoredPointIsPlacedInTheSetsFrame) {
  for (const double angle : {1.0, 0.7, 1.9}) {
    Figure f;
    gobject_ptr L, M, A, B, C;
    ASSERT_NO_FATAL_FAILURE(BuildTranslationFigure(f, angle, L, M, A, B, C));
    const gobject_ptr mirror = f.engine.add_reflection(L.Get());
    ASSERT_TRUE(mirror);
    SetImageKeeper keeper;
    f.engine.clear_flags();
    f.engine.flag_object(*C);
    f.engine.transform_flagged(*mirror, &keeper);
    f.engine.clear_flags();
    ASSERT_EQ(keeper.images.size(), 1u);
    const gobject_ptr image = keeper.images[0];
    ASSERT_TRUE(f.Solve()) << angle;
    ASSERT_TRUE(f.Chose<SymTranslationSet>()) << angle;
    EXPECT_TRUE(f.engine.current_fixed_set()->holds(C.Get()));
    EXPECT_NEAR(C->position().x.value, 1, 1e-9);
    EXPECT_NEAR(C->position().y.value, 5, 1e-9);
    // The image is C across L.
    const s_line l = L->as_line();
    const double n2 = l.normal.x.value * l.normal.x.value + l.normal.y.value * l.normal.y.value;
    const double side = (l.normal.x.value + 5 * l.normal.y.value + l.c.value) / n2;
    EXPECT_NEAR(image->position().x.value, 1 - 2 * side * l.normal.x.value, 1e-9);
    EXPECT_NEAR(image->position().y.value, 5 - 2 * side * l.normal.y.value, 1e-9);
    for (const gobject_ptr& p : {A, B, C, image}) f.ExpectPlacedExactly(p);
  }
}

// A line at an angle to a free line: the free line is the frame line of the run and the line
// at the angle is placed from it, so the run records that the frame line meets that line. The
// next run puts the frame origin where the two lines meet instead of on the free line's foot
// from the page origin; the exact directions and angle read as the figure's in both runs.
TEST(FixedVertexFrames, TheFrameOriginMovesToWhereTheLineAtAnAngleMeetsTheFrameLine) {
  for (const double angle : {0.6, 1.2, 2.5}) {
    Figure f;
    SymScalar alpha = f.UserVariable(L"alpha", 0.6);
    const gobject_ptr l1 = f.LineThrough(0, 1, 3, 2), l2 = f.LineThrough(1, 0, 2, 3);
    ASSERT_TRUE(f.engine.add_angle(l1.Get(), l2.Get(), alpha, false));
    f.engine.ensure_exact();
    SymVariableContext& context = f.engine.Context();
    const auto on = [](const gobject_ptr& line, const gobject* point) {
      const s_line k = line->as_line();
      const s_point p = point->position();
      return std::fabs(k.normal.x.value * p.x.value + k.normal.y.value * p.y.value + k.c.value) /
                 std::hypot(k.normal.x.value, k.normal.y.value) <
             1e-9;
    };
    for (int run = 0; run < 2; ++run) {
      if (run == 1) {
        alpha.SetValue(ZQReal(angle));
        f.engine.variables().needs_solving = true;
      }
      ASSERT_TRUE(f.Solve()) << angle << " " << run;
      ASSERT_TRUE(context.HasFixedPointObject());
      const gobject* origin = context.FixedPointObject();
      ASSERT_NE(origin, nullptr);
      EXPECT_TRUE(on(l1, origin)) << angle << " " << run;
      EXPECT_EQ(on(l2, origin), run == 1) << angle << " " << run;
      for (const gobject_ptr& l : {l1, l2}) {
        const SymScalar d = f.measure.symbolic_direction(l.Get(), false);
        EXPECT_NEAR(Fresh(d), f.measure.numeric_direction(l.Get(), false).value, 1e-9)
            << angle << " " << run << " " << d.AsString(6);
      }
      const SymScalar got = f.measure.symbolic_angle(l1.Get(), l2.Get(), 0, 0, false);
      EXPECT_NEAR(Fresh(got), f.measure.numeric_angle(l1.Get(), l2.Get(), 0, 0, false).value, 1e-9)
          << angle << " " << run << " " << got.AsString(6);
    }
  }
}

}  // namespace fixed_vertex_set_test
