// Points on graphs, parametric curves and loci are judged as points on circles and conics are:
// a point the curve passes through is on it, one a millionth of the figure off it is not, at
// every scale; a point the solve puts on such a curve, and the same point dragged along it,
// meets its relation, judged by the curve's own equation too.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/numeric_scale.h"
#include "geometry/solver/TransformedObjectCreationHandler.h"
#include "geometry/solver/gcurve.h"
#include "geometry/solver/gincidence.h"
#include "geometry/solver/gon_curve.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/relation_check.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGAbstractParametricCurve.h"
#include "geometry/symbolic/tests/support/TestVariable.h"

namespace sym_point_on_formula_curve_test {

// A curve at a scale, its parameter range and how far a point is off it by its own equation,
// relative to the scale.
struct FormulaCurve {
  explicit FormulaCurve(double s) : scale(s) {}
  SymScalar Number(double v) const { return SymScalar(ZQReal(v * scale)); }

  double scale;
  SymFigureEngine engine;
  gobject_ptr curve;
  double start = 0, end = 0;
  double (*off)(double x, double y) = nullptr;
};

// y = x²/2 - x/2 over [-2, 2].
void Quadratic(FormulaCurve& f) {
  const SymScalar x(std::wstring(L"X"), ZQReal(0), false);
  const SymScalar s(ZQReal(f.scale)), two(2);
  f.curve = f.engine.add_function_on_domain(x * x / (two * s) - x / two, x, ZQReal(-2 * f.scale),
                                            ZQReal(2 * f.scale));
  f.start = -2 * f.scale;
  f.end = 2 * f.scale;
  f.off = [](double px, double py) { return std::fabs(py - (px * px / 2 - px / 2)); };
}

// y = x³/3 - x over [-2, 2]: at the scale s its cubic coefficient is 1/(3 s²), 3.3e-9 at 1e4
// and 3.3e7 at 1e-4.
void Cubic(FormulaCurve& f) {
  const SymScalar x(std::wstring(L"X"), ZQReal(0), false);
  const SymScalar s(ZQReal(f.scale)), three(3);
  f.curve = f.engine.add_function_on_domain(x * x * x / (three * s * s) - x, x,
                                            ZQReal(-2 * f.scale), ZQReal(2 * f.scale));
  f.start = -2 * f.scale;
  f.end = 2 * f.scale;
  f.off = [](double px, double py) { return std::fabs(py - (px * px * px / 3 - px)); };
}

// The same cubic with its coefficient a user variable standing at 1/(3 s²).
void CubicByVariable(FormulaCurve& f) {
  const SymScalar x(std::wstring(L"X"), ZQReal(0), false);
  const SymScalar a = symbolic_test::Var(L"a", 1 / (3 * f.scale * f.scale));
  f.engine.variables().variables().Add(a);
  f.curve = f.engine.add_function_on_domain(a * x * x * x - x, x, ZQReal(-2 * f.scale),
                                            ZQReal(2 * f.scale));
  f.start = -2 * f.scale;
  f.end = 2 * f.scale;
  f.off = [](double px, double py) { return std::fabs(py - (px * px * px / 3 - px)); };
}

// The ellipse x²/4 + y² = 1 by its rational parameter: (2 (1 - t²), 2 t) / (1 + t²), t in
// [-3, 3], its speed changing along it.
void RationalEllipse(FormulaCurve& f) {
  const SymScalar t(std::wstring(L"T"), ZQReal(0), false);
  const SymScalar s(ZQReal(f.scale)), one(1), two(2);
  f.curve = f.engine.add_parametric_curve(two * s * (one - t * t) / (one + t * t),
                                          two * s * t / (one + t * t), t, ZQReal(-3), ZQReal(3));
  f.start = -3;
  f.end = 3;
  f.off = [](double x, double y) { return std::fabs(std::sqrt(x * x / 4 + y * y) - 1); };
}

// The cubic as a parametric curve whose parameter runs in the figure's units: (t, t³/(3 s²) - t).
void ParametricCubic(FormulaCurve& f) {
  const SymScalar t(std::wstring(L"T"), ZQReal(0), false);
  const SymScalar s(ZQReal(f.scale)), three(3);
  f.curve = f.engine.add_parametric_curve(t, t * t * t / (three * s * s) - t, t,
                                          ZQReal(-2 * f.scale), ZQReal(2 * f.scale));
  f.start = -2 * f.scale;
  f.end = 2 * f.scale;
  f.off = [](double px, double py) { return std::fabs(py - (px * px * px / 3 - px)); };
}

// The locus of (u, u²/2) as the user variable u runs over [-2, 2].
void Locus(FormulaCurve& f) {
  const SymScalar u = symbolic_test::Var(L"u", 0.5);
  f.engine.variables().variables().Add(u);
  const gobject_ptr traced = f.engine.add_point_xy(f.Number(0.5), f.Number(0.125), false);
  ASSERT_TRUE(
      f.engine.add_coordinate(traced.Get(), u * f.Number(1), u * u * f.Number(1) / SymScalar(2)));
  ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
  f.curve = f.engine.add_locus(traced.Get(), u, ZQReal(-2), ZQReal(2));
  f.start = -2;
  f.end = 2;
  f.off = [](double x, double y) { return std::fabs(y - x * x / 2); };
}

// The locus of (u, u³/(3 s²) - u) as u runs over [-2 s, 2 s].
void CubicLocus(FormulaCurve& f) {
  const SymScalar u = symbolic_test::Var(L"u", 0.5 * f.scale);
  f.engine.variables().variables().Add(u);
  const SymScalar s(ZQReal(f.scale)), three(3);
  const gobject_ptr traced =
      f.engine.add_point_xy(f.Number(0.5), f.Number(0.5 * 0.5 * 0.5 / 3 - 0.5), false);
  ASSERT_TRUE(f.engine.add_coordinate(traced.Get(), u, u * u * u / (three * s * s) - u));
  ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
  f.curve = f.engine.add_locus(traced.Get(), u, ZQReal(-2 * f.scale), ZQReal(2 * f.scale));
  f.start = -2 * f.scale;
  f.end = 2 * f.scale;
  f.off = [](double x, double y) { return std::fabs(y - (x * x * x / 3 - x)); };
}

struct CurveCase {
  const char* what;
  void (*build)(FormulaCurve&);
};

const CurveCase kCurves[] = {
    {"a quadratic graph", Quadratic},
    {"a cubic graph", Cubic},
    {"a cubic graph with a variable coefficient", CubicByVariable},
    {"a parametric curve", RationalEllipse},
    {"a parametric cubic", ParametricCubic},
    {"a locus", Locus},
    {"a cubic locus", CubicLocus},
};

const double kScales[] = {1e-4, 1e-2, 1.0, 1e2, 1e4};

// A point put beside the curve, two fifths along its domain, and tied to it; null when the tie
// is refused.
gobject_ptr PointTiedBeside(FormulaCurve& f, double scale) {
  const double t = f.start + 0.4142 * (f.end - f.start);
  const s_point near = f.curve->point_at(ZQReal(t));
  const gobject_ptr p = f.engine.add_point_xy(SymScalar(near.x + ZQReal(0.05 * scale)),
                                              SymScalar(near.y - ZQReal(0.03 * scale)), true);
  return f.engine.add_incidence(p.Get(), f.curve.Get()) ? p : gobject_ptr();
}

// Parameters inside the range as fractions of it, none at a sample of the search's walk.
const double kAlong[] = {0.1234, 0.4142, 0.7321, 0.9377};

// A point at a curve's parameter, and one off it by a millionth of the figure along the normal
// there: tied by an on-curve relation or an incidence, the first is on the curve and the
// second is not.
TEST(PointOnFormulaCurve, OnlyAPointTheCurvePassesThroughIsOnIt) {
  for (const CurveCase& c : kCurves) {
    for (const double scale : kScales) {
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(scale));
      FormulaCurve f(scale);
      c.build(f);
      ASSERT_TRUE(f.curve);
      ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
      const ZQReal tolerance(relation_check::kRelativeTolerance * 2 * scale);
      for (const double along : kAlong) {
        SCOPED_TRACE(along);
        const double t = f.start + along * (f.end - f.start), h = 1e-6 * (f.end - f.start);
        const s_point on = f.curve->point_at(ZQReal(t));
        const s_vector tangent =
            f.curve->point_at(ZQReal(t + h)) - f.curve->point_at(ZQReal(t - h));
        const s_vector normal = numeric_scale::unit(s_vector(-tangent.y, tangent.x));
        const s_point off = on + normal * ZQReal(1e-6 * scale);
        for (const bool incidence : {false, true}) {
          SCOPED_TRACE(incidence ? "incidence" : "on-curve");
          const auto tie = [&](const s_point& at) {
            RefCountPtr<gpoint> p(new gpoint(at));
            const edge_ptr e = incidence ? edge_ptr(new gincidence(p.Get(), f.curve.Get()))
                                         : edge_ptr(new gon_curve(p.Get(), f.curve.Get(), 127));
            return e->is_satisfied(tolerance);
          };
          EXPECT_TRUE(tie(on)) << on.x.value << ", " << on.y.value;
          EXPECT_FALSE(tie(off)) << off.x.value << ", " << off.y.value;
        }
      }
    }
  }
}

// A point put on the curve from beside it, then dragged along it: each solve succeeds with the
// relation met, and the point is on the curve by the curve's equation.
TEST(PointOnFormulaCurve, APointTheSolvePutsOnTheCurveMeetsItsRelation) {
  for (const CurveCase& c : kCurves) {
    for (const double scale : kScales) {
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(scale));
      FormulaCurve f(scale);
      c.build(f);
      ASSERT_TRUE(f.curve);
      const gobject_ptr p = PointTiedBeside(f, scale);
      ASSERT_TRUE(p);
      std::int32_t status = constraint_engine::solved;
      const auto expect_on = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(status, constraint_engine::solved);
        EXPECT_EQ(relation_check::first_unmet(f.engine.objects()), nullptr);
        const s_point q = p->position();
        EXPECT_LT(f.off(q.x.value / scale, q.y.value / scale), 1e-9)
            << q.x.value << ", " << q.y.value;
      };
      status = f.engine.solve(false);
      expect_on("placed");
      // Dragged towards the curve's point further along, and put back on the curve.
      const s_point ahead = f.curve->point_at(ZQReal(f.start + 0.6 * (f.end - f.start)));
      const s_point from = p->position();
      f.engine.clear_flags();
      f.engine.flag_object(*p);
      f.engine.translate_flagged(ZQReal(0.5) * (ahead.x - from.x),
                                 ZQReal(0.5) * (ahead.y - from.y));
      status = f.engine.solve(false);
      expect_on("dragged");
      EXPECT_GT(std::hypot((p->position().x - from.x).value, (p->position().y - from.y).value),
                0.01 * scale);
    }
  }
}

// The tangent at a point the solve puts on the curve: the line drawn passes through the point
// along the curve.
TEST(PointOnFormulaCurve, TheTangentAtAPointOnTheCurveRunsAlongIt) {
  for (const CurveCase& c : kCurves) {
    for (const double scale : kScales) {
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(scale));
      FormulaCurve f(scale);
      c.build(f);
      ASSERT_TRUE(f.curve);
      const gobject_ptr p = PointTiedBeside(f, scale);
      ASSERT_TRUE(p);
      const gobject_ptr line = f.engine.add_line(SymScalar(1), SymScalar(0), SymScalar(0), false);
      ASSERT_TRUE(f.engine.add_curve_tangent(f.curve.Get(), p.Get(), line.Get()));
      EXPECT_EQ(f.engine.solve(false), constraint_engine::solved);
      const s_point q = p->position();
      const double at = nearest_curve_parameter(*f.curve, q).value, h = 1e-6 * (f.end - f.start);
      const s_vector along = numeric_scale::unit(f.curve->point_at(ZQReal(at + h)) -
                                                 f.curve->point_at(ZQReal(at - h)));
      const s_line drawn = numeric_scale::unit_line(line->as_line());
      EXPECT_LT(std::fabs((drawn.normal.x * q.x + drawn.normal.y * q.y + drawn.c).value),
                1e-9 * scale);
      EXPECT_LT(std::fabs((drawn.normal.x * along.x + drawn.normal.y * along.y).value), 1e-6)
          << along.x.value << ", " << along.y.value;
    }
  }
}

// Keeps the images the transform makes.
class CurveImages : public TransformedObjectCreationHandler {
 public:
  void object_left(gobject&) override {}
  void object_created(const gobject_ptr&, const gobject_ptr& created) override {
    made.push_back(created);
  }
  std::vector<gobject_ptr> made;
};

enum class CurveMove { translation, dilatation, rotation };

// The source point of an image point, in scales: by (s, 2 s), by 2 about (s, 0), by 0.5 rad
// about the origin.
void MovedBack(CurveMove move, double s, const s_point& p, double& x, double& y) {
  const double px = p.x.value / s, py = p.y.value / s;
  switch (move) {
    case CurveMove::translation:
      x = px - 1;
      y = py - 2;
      break;
    case CurveMove::dilatation:
      x = 1 + (px - 1) / 2;
      y = py / 2;
      break;
    case CurveMove::rotation:
      x = std::cos(0.5) * px + std::sin(0.5) * py;
      y = -std::sin(0.5) * px + std::cos(0.5) * py;
      break;
  }
}

// The image of the curve under a translation, a dilatation and a rotation: every point of it,
// moved back, lies on the source's equation.
TEST(PointOnFormulaCurve, TheImageUnderATransformIsTheMovedCurve) {
  const struct {
    const char* what;
    CurveMove move;
  } kMoves[] = {{"translated", CurveMove::translation},
                {"dilated", CurveMove::dilatation},
                {"rotated", CurveMove::rotation}};
  for (const CurveCase& c : kCurves) {
    for (const auto& move : kMoves) {
      for (const double scale : kScales) {
        SCOPED_TRACE(std::string(c.what) + " " + move.what + " at " + std::to_string(scale));
        FormulaCurve f(scale);
        c.build(f);
        ASSERT_TRUE(f.curve);
        ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
        const gobject_ptr origin = f.engine.add_point_xy(f.Number(0), f.Number(0), false);
        const gobject_ptr centre = f.engine.add_point_xy(f.Number(1), f.Number(0), false);
        gobject_ptr t;
        switch (move.move) {
          case CurveMove::translation: {
            const gobject_ptr head = f.engine.add_point_xy(f.Number(1), f.Number(2), false);
            t = f.engine.add_translation(
                f.engine.add_vector(origin.Get(), head.Get(), false).Get());
            break;
          }
          case CurveMove::dilatation:
            t = f.engine.add_dilatation(centre.Get(), SymScalar(2));
            break;
          case CurveMove::rotation:
            t = f.engine.add_rotation(origin.Get(), SymScalar(ZQReal(0.5)));
            break;
        }
        ASSERT_TRUE(t);
        f.engine.clear_flags();
        f.engine.flag_object(*f.curve);
        CurveImages images;
        f.engine.transform_flagged(*t, &images);
        ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
        const SymGAbstractParametricCurve* image = nullptr;
        for (const gobject_ptr& made : images.made)
          if (const auto* curve = dynamic_cast<const SymGAbstractParametricCurve*>(made.Get()))
            image = curve;
        ASSERT_TRUE(image);
        const double lo = image->DomainStart().value, hi = image->DomainEnd().value;
        for (const double along : kAlong) {
          double x = 0, y = 0;
          MovedBack(move.move, scale, image->point_at(ZQReal(lo + along * (hi - lo))), x, y);
          EXPECT_LT(f.off(x, y), 1e-9) << along;
        }
      }
    }
  }
}

}  // namespace sym_point_on_formula_curve_test
