// Tests of the symbolic affine steps (midpoints, proportional points, bisectors, mirror images,
// vector differences, coordinates): on generated figures at several sizes each exact result
// evaluates to what its numeric step placed, and at other numbers for the user's variables to
// the affine construction recomputed from those numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/tests/support/scaled_cases.h"
#include "geometry/solver/construct_c_radius.h"
#include "geometry/solver/construct_mid_point.h"
#include "geometry/solver/gcoordinates.h"
#include "geometry/solver/gderived_relation.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/SymConstructAngleBisectorMidLine.h"
#include "geometry/symbolic/SymConstructCCoordinates.h"
#include "geometry/symbolic/SymConstructMidpoint.h"
#include "geometry/symbolic/SymConstructPVectorDifference.h"
#include "geometry/symbolic/SymConstructPerpendicularBisector.h"
#include "geometry/symbolic/SymConstructProportionalpoint.h"
#include "geometry/symbolic/SymConstructReflection.h"
#include "geometry/symbolic/SymCoordinates.h"
#include "geometry/symbolic/SymGLine.h"
#include "geometry/symbolic/SymGPoint.h"
#include "geometry/symbolic/SymGSegment.h"
#include "geometry/symbolic/SymNumericFallbackStep.h"
#include "geometry/symbolic/SymVectorDifference.h"
#include "geometry/symbolic/tests/support/StepFigure.h"

namespace affine_steps_test {

using step_figure::StepFigure;
using symbolic_test::Var;

// A proportion whose ratio is an exact value, as its twin holds it.
struct ExactProportion : gproportionalpoint, SymEdge {
  // The numeric base gets the number the ratio has at this moment, while ratio_ keeps the
  // expression, so one relation can serve both the numeric and the exact half of a step.
  ExactProportion(gobject* a, gobject* b, gobject* x, const SymScalar& t)
      : gproportionalpoint(a, b, x, t.Value()), ratio_(t) {}
  SymScalar Value() const override { return ratio_; }
  SymScalar ratio_;
};

struct Pt {
  double x, y;
};

// Fixture for checking a step twice: at the numbers its figure was built with, and at moved
// numbers against a hand-written formula. The order in a test matters: set scale, clear vars and
// values, register the inputs, and only then call Moved(), because the checks find variables by
// their index in vars.
class AffineSteps : public StepFigure {
 protected:
  // A point whose coordinates are two fresh user variables at (x, y).
  gobject_ptr VarPoint(double x, double y) {
    // The name comes from the count of variables so far, so the first point gets x0 and y0 and the
    // second x2 and y2. Names stay distinct while vars grows, and start again after a clear.
    const std::wstring n = std::to_wstring(vars.size());
    const SymScalar sx = Var((L"x" + n).c_str(), x), sy = Var((L"y" + n).c_str(), y);
    // vars and values are parallel lists: values[i] is the number of vars[i], and x goes in just
    // before y. At() and P() both depend on this order.
    vars.push_back(sx);
    vars.push_back(sy);
    values.push_back(x);
    values.push_back(y);
    gobject_ptr p(new SymGPoint(&formulas, SymVector(sx, sy, false)));
    engine.add_object(p.Get());
    return p;
  }
  // A purely numeric point for a step to overwrite. It enters nothing in vars, so making targets
  // between checks does not shift the indices of the inputs.
  gobject_ptr Target(double x, double y) {
    gobject_ptr p(new SymGPoint(s_point(x, y)));
    engine.add_object(p.Get());
    return p;
  }
  // A line through two variable points: its exact line in their variables.
  gobject_ptr VarLine(Pt a, Pt b, bool segment) {
    // Registers four variables, those of a and then those of b. Two lines drawn from the same
    // corner therefore get separate variables for it.
    const gobject_ptr p = VarPoint(a.x, a.y), q = VarPoint(b.x, b.y);
    kept.push_back(p);
    kept.push_back(q);
    gobject_ptr l;
    if (segment) {
      l = gobject_ptr(new SymGSegment(&formulas, p.Get(), q.Get()));
    } else {
      // The plain line is given the exact line through the two points, whereas the segment is
      // built from the end objects themselves.
      l = gobject_ptr(new SymGLine(&formulas, formulas.LineThroughPoints(Exact(p), Exact(q))));
    }
    engine.add_object(l.Get());
    return l;
  }
  // The values moved a little, the same for every case.
  std::vector<double> Moved() const {
    std::vector<double> m = values;
    // The shift depends on the index, the value and the scale alone, so registering more variables
    // later leaves the earlier moved numbers as they were. It is at most 0.05 of the scale: for i
    // = 0 it is 0.05 * sin(0.2), about 0.0099 times the scale.
    for (size_t i = 0; i < m.size(); ++i) m[i] += 0.05 * scale * std::sin(1.3 * double(i) + 0.2);
    return m;
  }
  double At(const SymScalar& e, const std::vector<double>& v) const {
    std::vector<ZQReal> z(v.begin(), v.end());
    // The count passed is that of vars, so v needs an entry for each variable registered by now. A
    // list from Moved() goes out of date as soon as another point is added.
    return e.ValueAtMany(vars.data(), z.data(), int(vars.size())).value;
  }
  Pt PointAt(const gobject_ptr& o, const std::vector<double>& v) const {
    const SymPoint p = Exact(o);
    return {At(p.GetX(), v), At(p.GetY(), v)};
  }
  // Compares the exact coordinates, at the variables' own numbers, with the position the numeric
  // half of the step placed. The tolerance grows with the figure, since rounding error does too.
  void ExpectNumericIsExact(const gobject_ptr& t, const std::string& what) const {
    const SymPoint p = Exact(t);
    EXPECT_NEAR(p.GetX().Value().value, t->position().x.value, 1e-9 * scale) << what;
    EXPECT_NEAR(p.GetY().Value().value, t->position().y.value, 1e-9 * scale) << what;
  }
  void ExpectNear(Pt got, Pt want, const std::string& what) const {
    EXPECT_NEAR(got.x, want.x, 1e-9 * scale) << what;
    EXPECT_NEAR(got.y, want.y, 1e-9 * scale) << what;
  }
  // Point i takes entries 2i and 2i + 1, so P(v, 2) reads v[4] and v[5]. This holds while points
  // are registered before any single variable.
  static Pt P(const std::vector<double>& v, int i) { return {v[2 * i], v[2 * i + 1]}; }

  std::vector<SymScalar> vars;
  std::vector<double> values;
  // References to the end points of lines and segments. The tests do not clear it between cases,
  // so only its tail belongs to the current one.
  std::vector<gobject_ptr> kept;
  double scale = 1;
};

TEST_F(AffineSteps, MidpointAndFarEndInTheirVariables) {
  // The two: the midpoint of (0, 0), (2, 4) and the far end from midpoint (1, 1).
  {
    const gobject_ptr a = Point(0, 0), b = Point(2, 4), t = Target(0, 0);
    // The last argument picks the unknown: 1 places the midpoint of the two points, 0 takes the
    // first as the midpoint and the second as one end, and places the other end.
    SymConstructMidpoint step(&formulas, a.Get(), b.Get(), t.Get(), 1);
    Run(step);
    EXPECT_NEAR(Exact(t).GetX().Value().value, 1, 1e-12);
    EXPECT_NEAR(Exact(t).GetY().Value().value, 2, 1e-12);
    const gobject_ptr m = Point(1, 1), e = Target(0, 0);
    // The far end is 2M - A, here 2 * (1, 1) - (0, 0) = (2, 2).
    SymConstructMidpoint end(&formulas, m.Get(), a.Get(), e.Get(), 0);
    Run(end);
    EXPECT_NEAR(Exact(e).GetX().Value().value, 2, 1e-12);
    EXPECT_NEAR(Exact(e).GetY().Value().value, 2, 1e-12);
    EXPECT_TRUE(SymConstruction::IsDetermined(e.Get()));
  }
  CaseGenerator gen;
  for (const Placement& at : AllPlacements()) {
    scale = at.scale;
    // Dropping the last placement's variables makes A point 0 and B point 1 again, as P(m, 0) and
    // P(m, 1) expect.
    vars.clear();
    values.clear();
    const s_point pa = at.place(gen.uniform(-1, 1), gen.uniform(-1, 1));
    const s_point pb = at.place(gen.uniform(-1, 1), gen.uniform(-1, 1));
    const gobject_ptr a = VarPoint(pa.x.value, pa.y.value), b = VarPoint(pb.x.value, pb.y.value);
    for (const int mode : {1, 0}) {
      const gobject_ptr t = Target(0, 0);
      SymConstructMidpoint step(&formulas, a.Get(), b.Get(), t.Get(), mode);
      Run(step);
      ASSERT_TRUE(SymConstruction::IsDetermined(t.Get()));
      ExpectNumericIsExact(t, at.describe());
      const std::vector<double> m = Moved();
      const Pt A = P(m, 0), B = P(m, 1);
      const Pt want =
          mode ? Pt{(A.x + B.x) / 2, (A.y + B.y) / 2} : Pt{2 * A.x - B.x, 2 * A.y - B.y};
      ExpectNear(PointAt(t, m), want, "mode " + std::to_string(mode) + ", " + at.describe());
    }
  }
}

TEST_F(AffineSteps, ProportionalPointEachWayRound) {
  CaseGenerator gen(2);
  for (const Placement& at : AllPlacements()) {
    scale = at.scale;
    vars.clear();
    values.clear();
    const s_point pa = at.place(gen.uniform(-1, 1), gen.uniform(-1, 1));
    const s_point pb = at.place(gen.uniform(-1, 1), gen.uniform(-1, 1));
    const double tv = gen.uniform(-0.5, 1.5);
    const gobject_ptr a = VarPoint(pa.x.value, pa.y.value), b = VarPoint(pb.x.value, pb.y.value);
    const SymScalar t = Var(L"t", tv);
    // X is placed at the ratio tv but registered as two free variables. Once moved it need not
    // divide AB in the ratio tm, which does no harm: a row below takes two of the points as given
    // and solves for the third.
    const s_point px = ZQReal(1 - tv) * pa + ZQReal(tv) * pb;
    const gobject_ptr x = VarPoint(px.x.value, px.y.value);
    // The ratio goes in after the three points, which fill entries 0 to 5, so it is entry 6 and is
    // moved by the same rule as the coordinates.
    vars.push_back(t);
    values.push_back(tv);
    const std::vector<double> m = Moved();
    const Pt A = P(m, 0), B = P(m, 1), X = P(m, 2);
    const double tm = m[6];
    // Mode 2 the dividing point from both ends; 1 the far end B, 0 the near end A, from X.
    struct Row {
      int mode;
      gobject_ptr p, q;
      Pt want;
    };
    // All three rows solve X = (1 - t) A + t B. With t = 0.25, A = 0 and B = 4 on one axis, X is
    // 1; mode 1 gives back (1 - 0) / 0.25 = 4 and mode 0 gives back (1 - 1) / 0.75 = 0.
    const Row rows[] = {
        {2, a, b, {(1 - tm) * A.x + tm * B.x, (1 - tm) * A.y + tm * B.y}},
        {1, x, a, {(X.x - (1 - tm) * A.x) / tm, (X.y - (1 - tm) * A.y) / tm}},
        {0, x, b, {(X.x - tm * B.x) / (1 - tm), (X.y - tm * B.y) / (1 - tm)}},
    };
    for (const Row& r : rows) {
      const gobject_ptr target = Target(0, 0);
      // The relation names its points in the order A, B, X whatever the mode; only the known
      // points handed to the step and the mode change.
      RefCountPtr<ExactProportion> rel(new ExactProportion(a.Get(), b.Get(), x.Get(), t));
      SymConstructProportionalpoint step(&formulas, r.p.Get(), r.q.Get(), target.Get(), rel.Get(),
                                         r.mode);
      Run(step);
      ASSERT_TRUE(SymConstruction::IsDetermined(target.Get())) << r.mode;
      ExpectNumericIsExact(target, at.describe());
      ExpectNear(PointAt(target, m), r.want, "mode " + std::to_string(r.mode) + at.describe());
    }
  }
}

TEST_F(AffineSteps, ProportionalPointWithADegenerateRatioResets) {
  const gobject_ptr a = Point(0, 0), b = Point(2, 0), x = Point(1, 0);
  struct Row {
    int mode;
    int ratio;
  };
  // These are the ratios at which the divisor vanishes: mode 1 divides by t, which is 0, and mode
  // 0 by 1 - t, which is 0 when t is 1.
  for (const Row r : {Row{1, 0}, Row{0, 1}}) {
    const gobject_ptr target = Point(5, 5);
    // The target is marked beforehand so that the check after the run shows the step taking the
    // mark away, not merely failing to set it.
    SymConstruction::MarkDetermined(*target);
    RefCountPtr<ExactProportion> rel(
        new ExactProportion(a.Get(), b.Get(), x.Get(), SymScalar(r.ratio)));
    SymConstructProportionalpoint step(&formulas, x.Get(), r.mode == 1 ? a.Get() : b.Get(),
                                       target.Get(), rel.Get(), r.mode);
    Run(step);
    EXPECT_FALSE(SymConstruction::IsDetermined(target.Get())) << r.mode;
    EXPECT_NEAR(Exact(target).GetX().Value().value, 5, 1e-12) << "nothing new stored";
  }
}

TEST_F(AffineSteps, PerpendicularBisectorAndMirrorImages) {
  EXPECT_NEAR(formulas
                  .PerpendicularBisector(SymPoint(SymScalar(0), SymScalar(0)),
                                         SymPoint(SymScalar(2), SymScalar(0)))
                  .C()
                  .Value()
                  .value,
              -2, 1e-12);
  // The normal is B - A at its full length, not a unit vector: for (0, 0) and (2, 0) the line is
  // 2x + 0y - 2 = 0, which is x = 1.
  const SymLine pb = formulas.PerpendicularBisector(SymPoint(SymScalar(0), SymScalar(0)),
                                                    SymPoint(SymScalar(2), SymScalar(0)));
  EXPECT_NEAR(pb.A().Value().value, 2, 1e-12);
  EXPECT_NEAR(pb.B().Value().value, 0, 1e-12);
  CaseGenerator gen(3);
  for (const Placement& at : AllPlacements()) {
    scale = at.scale;
    vars.clear();
    values.clear();
    const s_point pa = at.place(gen.uniform(-1, 1), gen.uniform(-1, 1));
    const s_point pb2 = at.place(gen.uniform(-1, 1), gen.uniform(-1, 1));
    const gobject_ptr a = VarPoint(pa.x.value, pa.y.value), b = VarPoint(pb2.x.value, pb2.y.value);
    const gobject_ptr line = Line(s_line(0, 1, 0));
    SymConstructPerpendicularBisector bisect(&formulas, a.Get(), b.Get(), line.Get());
    Run(bisect);
    ASSERT_TRUE(SymConstruction::IsDetermined(line.Get()));
    const SymLine exact = SymBasicGeomObj::ForObject(line.Get())->SymbolicLine();
    step_figure::ExpectSameLine(exact, line->as_line(), scale);
    // At other numbers: both ends at the same signed distance, on either side.
    const std::vector<double> m = Moved();
    const double nx = At(exact.A(), m), ny = At(exact.B(), m), c = At(exact.C(), m);
    const Pt A = P(m, 0), B = P(m, 1);
    // The coefficients are not normalised, so the distances are divided by the normal's length.
    // For 2x - 2 = 0 the ends (0, 0) and (2, 0) give -1 and 1. Opposite distances put the midpoint
    // of AB on the line.
    EXPECT_NEAR((nx * A.x + ny * A.y + c) / std::hypot(nx, ny),
                -(nx * B.x + ny * B.y + c) / std::hypot(nx, ny), 1e-9 * scale);
    EXPECT_GT(nx * (B.x - A.x) + ny * (B.y - A.y), 0) << "the normal points from A to B";

    // The mirror image of a third point in that line is a point at the other numbers too.
    const s_point pc = at.place(gen.uniform(-1, 1), gen.uniform(-1, 1));
    const gobject_ptr cpt = VarPoint(pc.x.value, pc.y.value), image = Target(0, 0);
    SymConstructReflection reflect(&formulas, cpt.Get(), line.Get(), image.Get());
    Run(reflect);
    ExpectNumericIsExact(image, "image, " + at.describe());
    // The new point added two variables, so the four numbers in m no longer match vars and a
    // longer list is needed to evaluate the image.
    const std::vector<double> m2 = Moved();
    const Pt C = P(m2, 2);
    const double len2 = nx * nx + ny * ny;
    // Dividing by the squared length allows for a normal of any length. In 2x - 2 = 0 the point
    // (3, 0) gives k = 2 * 4 / 4 = 2, and the image is 3 - 2 * 2 = -1, as far from x = 1 on the
    // other side.
    const double k = 2 * (nx * C.x + ny * C.y + c) / len2;
    // The mirror line at m2 is the same as at m: its ends did not move between the two.
    ExpectNear(PointAt(image, m2), {C.x - k * nx, C.y - k * ny}, "image, " + at.describe());
  }
}

TEST_F(AffineSteps, MirrorImageOfALineKeepsTheTargetsOrientation) {
  for (const bool flipped : {false, true}) {
    vars.clear();
    values.clear();
    const gobject_ptr mirror = VarLine({0, 0}, {1, 1}, false);
    const gobject_ptr source = VarLine({0, 1}, {3, 1}, false);
    // The image of y = 1 in y = x is x = 1; the old target picks its normal's side.
    const gobject_ptr target = Line(flipped ? s_line(-1, 0, 1) : s_line(1, 0, -1));
    SymConstructReflection reflect(&formulas, source.Get(), mirror.Get(), target.Get());
    Run(reflect);
    const SymLine exact = SymBasicGeomObj::ForObject(target.Get())->SymbolicLine();
    step_figure::ExpectSameLine(exact, target->as_line());
    EXPECT_EQ(reflect.orientation_sign(), flipped ? -1 : 1);
    // Both targets are the line x = 1, written with opposite normals. The sign of A shows that the
    // exact line took the side of the old target, not just the same set of points.
    EXPECT_GT(exact.A().Value().value * (flipped ? -1 : 1), 0) << flipped;
  }
}

TEST_F(AffineSteps, AngleBisectorOfLinesAndOfSegmentsWithACommonEnd) {
  CaseGenerator gen(5);
  for (const Placement& at : AllPlacements())
    for (const bool segments : {false, true})
      for (const int s1 : {1, -1})
        for (const int s2 : {1, -1}) {
          scale = at.scale;
          vars.clear();
          values.clear();
          const s_point o = at.place(gen.uniform(-0.3, 0.3), gen.uniform(-0.3, 0.3));
          // Before placing, P lies at least 0.2 beyond O in the first coordinate and Q at least
          // 0.2 beyond O in the second, so neither line is drawn through two equal points.
          const s_point p = at.place(gen.uniform(0.5, 1), gen.uniform(-0.2, 0.2));
          const s_point q = at.place(gen.uniform(-0.2, 0.2), gen.uniform(0.5, 1));
          const Pt O{o.x.value, o.y.value}, Pp{p.x.value, p.y.value}, Q{q.x.value, q.y.value};
          gobject_ptr l1, l2;
          if (segments) {
            // One corner object shared by both segments.
            const gobject_ptr corner = VarPoint(O.x, O.y), pe = VarPoint(Pp.x, Pp.y),
                              qe = VarPoint(Q.x, Q.y);
            SymConstruction::MarkDetermined(*corner);
            // The corner goes in first of the three, which is why the check at the end of the loop
            // finds it third from the end of kept.
            kept.insert(kept.end(), {corner, pe, qe});
            l1 = gobject_ptr(new SymGSegment(&formulas, corner.Get(), pe.Get()));
            l2 = gobject_ptr(new SymGSegment(&formulas, corner.Get(), qe.Get()));
            engine.add_object(l1.Get());
            engine.add_object(l2.Get());
          } else {
            // O is registered once for l1 and again for l2, and Moved() shifts the two copies
            // differently. At the moved numbers the lines meet somewhere other than at either
            // copy, so the corner is checked for segments alone.
            l1 = VarLine(O, Pp, false);
            l2 = VarLine(O, Q, false);
          }
          const gobject_ptr target = Line(s_line(0, 1, 0));
          // The signs choose between the two bisectors of the crossing lines: equal signs ask for
          // points with equal signed distances, unequal signs for points with opposite ones.
          SymConstructAngleBisectorMidLine step(&formulas, l1.Get(), l2.Get(), s1, s2,
                                                target.Get());
          Run(step);
          const std::string what = std::string(segments ? "segments" : "lines") + " " +
                                   std::to_string(s1) + std::to_string(s2) + ", " + at.describe();
          ASSERT_TRUE(SymConstruction::IsDetermined(target.Get())) << what;
          const SymLine exact = SymBasicGeomObj::ForObject(target.Get())->SymbolicLine();
          step_figure::ExpectSameLine(exact, target->as_line(), scale);
          // At other numbers every point of the bisector is as far from one line as from the
          // other, the distances signed by the sides.
          const std::vector<double> m = Moved();
          const double nx = At(exact.A(), m), ny = At(exact.B(), m), c = At(exact.C(), m);
          const double len = std::hypot(nx, ny);
          const SymLine e1 = SymBasicGeomObj::ForObject(l1.Get())->SymbolicLine();
          const SymLine e2 = SymBasicGeomObj::ForObject(l2.Get())->SymbolicLine();
          for (const double u : {-1.0, 0.5, 2.0}) {
            // Starts at the foot of the perpendicular from the origin, -n c / |n|^2, and goes u *
            // scale along the line. For 2x - 2 = 0 and u = 0.5 at scale 1 that is (1, 0) and then
            // (1, 0.5).
            const double x0 = -nx * c / (len * len) + u * scale * (-ny / len);
            const double y0 = -ny * c / (len * len) + u * scale * (nx / len);
            auto dist = [&](const SymLine& l) {
              const double a = At(l.A(), m), b = At(l.B(), m), cc = At(l.C(), m);
              return (a * x0 + b * y0 + cc) / std::hypot(a, b);
            };
            // The difference of the two signed distances is linear along the bisector, so its
            // vanishing at two different points already makes it vanish on the whole line.
            EXPECT_NEAR(s1 * dist(e1), s2 * dist(e2), 1e-9 * scale) << what;
          }
          if (segments) {
            const double cx = At(Exact(kept[kept.size() - 3]).GetX(), m);
            const double cy = At(Exact(kept[kept.size() - 3]).GetY(), m);
            EXPECT_NEAR((nx * cx + ny * cy + c) / len, 0, 1e-9 * scale) << "through the corner";
          }
        }
}

TEST_F(AffineSteps, VectorDifferenceAndCoordinates) {
  CaseGenerator gen(9);
  for (const Placement& at : AllPlacements()) {
    scale = at.scale;
    vars.clear();
    values.clear();
    const s_point pp = at.place(gen.uniform(-1, 1), gen.uniform(-1, 1));
    const gobject_ptr p = VarPoint(pp.x.value, pp.y.value);
    // The vector is drawn in proportion to the figure, so that neither the point nor the vector is
    // lost in rounding beside the other.
    const double vx = gen.uniform(-1, 1) * scale, vy = gen.uniform(-1, 1) * scale;
    const SymScalar sx = Var(L"vx", vx), sy = Var(L"vy", vy);
    // P fills entries 0 and 1, so the vector's components are entries 2 and 3, read below as m[2]
    // and m[3].
    vars.insert(vars.end(), {sx, sy});
    values.insert(values.end(), {vx, vy});
    const std::vector<double> m = Moved();
    const Pt Pm = P(m, 0);
    for (const bool targetFirst : {false, true}) {
      const gobject_ptr t = Target(0, 0);
      auto* rel =
          Relation<SymVectorDifference>(targetFirst ? t.Get() : p.Get(),
                                        targetFirst ? p.Get() : t.Get(), SymVector(sx, sy, false));
      SymConstructPVectorDifference step(&formulas, t.Get(), rel);
      Run(step);
      ASSERT_TRUE(SymConstruction::IsDetermined(t.Get()));
      ExpectNumericIsExact(t, at.describe());
      // The vector runs from the relation's first point to its second. With P = (1, 2) and v = (3,
      // 1), a target in second place lands on (4, 3), and one in first place on (-2, 1).
      const double k = targetFirst ? -1 : 1;
      ExpectNear(PointAt(t, m), {Pm.x + k * m[2], Pm.y + k * m[3]},
                 std::string(targetFirst ? "P - v, " : "P + v, ") + at.describe());
    }
    // A point from coordinates in user variables is exactly those variables.
    const gobject_ptr c = Target(0, 0);
    auto* coords = Relation<SymCoordinates>(c.Get(), SymVector(sx, sy, false));
    SymConstructCCoordinates step(&formulas, c.Get(), coords);
    Run(step);
    ASSERT_TRUE(SymConstruction::IsDetermined(c.Get()));
    ExpectNumericIsExact(c, at.describe());
    // Comparing nodes instead of numbers tells the variable itself from another expression that
    // happens to have the same value.
    EXPECT_EQ(Exact(c).GetX().Node(), sx.Node());
    EXPECT_EQ(Exact(c).GetY().Node(), sy.Node());
  }
}

// A numeric stand-in leaves its target unmarked, its record holding the numbers it placed rather
// than the values the record was made with.
TEST_F(AffineSteps, ANumericStandInWritesItsNumbersIntoTheRecord) {
  // The record starts at 7, 7 and the relation says 2, 1, so the final checks can tell a rewritten
  // record from one left alone. They compare exactly because the numbers are given, not computed.
  const gobject_ptr p = VarPoint(7, 7);
  auto* coords = Relation<gcoordinates>(p.Get(), s_vector(2, 1));
  SymNumericFallbackStep<construct_c_coordinates> step(p.Get(), coords);
  Run(step);
  EXPECT_EQ(p->position(), s_point(2, 1));
  EXPECT_FALSE(SymConstruction::IsDetermined(p.Get()));
  EXPECT_EQ(Exact(p).GetX().Value().value, 2);
  EXPECT_EQ(Exact(p).GetY().Value().value, 1);
}

}  // namespace affine_steps_test
