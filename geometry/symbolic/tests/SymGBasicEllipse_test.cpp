// Tests of the conic face: points at a parameter and their parameters, tangents, the current
// coefficients and the implicit equation, checked against the numeric conic.
#include "geometry/symbolic/SymGBasicEllipse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/s_ellipse.h"
#include "geometry/symbolic/EquationVariables.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymTransform.h"
#include "geometry/symbolic/tests/support/TestVariable.h"

namespace {

double EllipseEval(SymScalar e) {
  e.Reevaluate();
  return e.Value().value;
}

using symbolic_test::Var;

SymScalar Num(double v) {
  return SymScalar(ZQReal(v));
}

SymPoint Pt(double x, double y) {
  return SymPoint(Num(x), Num(y));
}

// A geometric conic as the numeric conic takes it: centre (a parabola's vertex), first-axis end
// (a parabola's focus), b² (-b² for a hyperbola).
struct ConicCase {
  SymCanonicalConic kind;
  double cx, cy, px, py, size;
};

s_ellipse NumericConic(const ConicCase& c) {
  const s_point centre(c.cx, c.cy), second(c.px, c.py);
  if (c.kind == SymCanonicalConic::Parabola) return s_ellipse(second, centre);
  const double a = std::hypot(c.px - c.cx, c.py - c.cy);
  const double b = std::sqrt(std::fabs(c.size));
  const s_point minor(c.cx - b * (c.py - c.cy) / a, c.cy + b * (c.px - c.cx) / a);
  return s_ellipse(
      centre, second, minor,
      c.kind == SymCanonicalConic::Ellipse ? conic_type::ellipse : conic_type::hyperbola);
}

// The numeric conic's equation at (x, y), relative to the size of its terms there.
double RelativeResidual(const s_ellipse& e, double x, double y) {
  double k[6];
  for (int i = 0; i < 6; ++i) k[i] = e.coefficient(i).value;
  const double terms[] = {k[0] * x * x, k[1] * y * y, 2 * k[2] * x * y,
                          2 * k[3] * x, 2 * k[4] * y, k[5]};
  double sum = 0, size = 0;
  for (double t : terms) {
    sum += t;
    size += std::fabs(t);
  }
  // Only the origin on a conic through it has no term at all.
  return size == 0 ? std::fabs(sum) : std::fabs(sum) / size;
}

// The line a·x + b·y + c = 0 with (a, b) of length 1, from values evaluated afresh (the cached
// ones are stale once a variable has changed).
s_line Numeric(const SymLine& l) {
  const double a = EllipseEval(l.A()), b = EllipseEval(l.B()), c = EllipseEval(l.C());
  const double n = std::hypot(a, b);
  return s_line(ZQReal(a / n), ZQReal(b / n), ZQReal(c / n));
}

// Unit size, turned, far away, tiny and huge; every kind.
const ConicCase kConics[] = {
    {SymCanonicalConic::Ellipse, 1, 2, 4, 2, 4},
    {SymCanonicalConic::Ellipse, -3, 5, -3 + 3 * 0.6, 5 + 3 * 0.8, 1},
    {SymCanonicalConic::Ellipse, 1e4, -2e4, 1e4 + 5, -2e4 - 12, 9},
    {SymCanonicalConic::Ellipse, 1e-3, 2e-3, 1.5e-3, 2e-3, 4e-8},
    {SymCanonicalConic::Hyperbola, 0, 0, 2, 0, -1},
    {SymCanonicalConic::Hyperbola, 2, -1, 2 - 1.2, -1 + 1.6, -5},
    {SymCanonicalConic::Hyperbola, 3e5, 1e5, 3e5 + 4e4, 1e5 - 3e4, -4e8},
    {SymCanonicalConic::Parabola, 0, 0, 1, 0, 0},
    {SymCanonicalConic::Parabola, 1, 1, 1 - 0.3, 1 + 0.4, 0},
    {SymCanonicalConic::Parabola, -2e3, 7e3, -2e3, 7e3 - 50, 0},
};

SymEllipse ExactConic(SymFormula* f, const ConicCase& c) {
  if (c.kind == SymCanonicalConic::Parabola) return SymEllipse(f, Pt(c.px, c.py), Pt(c.cx, c.cy));
  return SymEllipse(f, Pt(c.cx, c.cy), Pt(c.px, c.py), Num(c.size), c.kind);
}

// Parameters inside every kind's domain: a hyperbola's avoid the quarter turns.
const double kParameters[] = {0, 0.4, 1.2, -0.7, 2.2, -2.9, 3.5};

class SymGBasicEllipseTest : public ::testing::Test {
 protected:
  SymGBasicEllipseTest() : formula(nullptr), face(nullptr, &formula) {}
  SymFormula formula;
  SymGBasicEllipse face;
};

double WrapToTwoPi(double t) {
  const double w = std::fmod(t, 2 * M_PI);
  return w < 0 ? w + 2 * M_PI : w;
}

TEST_F(SymGBasicEllipseTest, PointsLieOnTheNumericConicAndGiveTheirParameterBack) {
  for (const ConicCase& c : kConics) {
    face.SetEllipse(ExactConic(&formula, c));
    const s_ellipse numeric = NumericConic(c);
    const double size = std::max(
        {std::fabs(c.cx), std::fabs(c.cy), std::fabs(c.px - c.cx), std::fabs(c.py - c.cy)});
    for (double t : kParameters) {
      const SymPoint p = face.PointAt(Num(t));
      const double x = EllipseEval(p.GetX()), y = EllipseEval(p.GetY());
      EXPECT_LT(RelativeResidual(numeric, x, y), 1e-9) << c.cx << " t=" << t;
      const double back = EllipseEval(face.ParameterOfPoint(p));
      // An ellipse's parameter comes back in [0, 2π), a hyperbola's in (-π, π].
      double want = t;
      if (c.kind == SymCanonicalConic::Ellipse) want = WrapToTwoPi(t);
      if (c.kind == SymCanonicalConic::Hyperbola) want = std::remainder(t, 2 * M_PI);
      EXPECT_NEAR(back, want, 1e-7) << static_cast<int>(c.kind) << " " << c.cx << " t=" << t;
      // The tangent passes through the point along the numeric conic's direction there.
      const s_line tangent = Numeric(face.TangentAt(p));
      EXPECT_NEAR(tangent.normal.x.value * x + tangent.normal.y.value * y + tangent.c.value, 0,
                  1e-9 * (size + std::fabs(x) + std::fabs(y)));
      double k[6];
      for (int i = 0; i < 6; ++i) k[i] = numeric.coefficient(i).value;
      const double gx = k[0] * x + k[2] * y + k[3], gy = k[2] * x + k[1] * y + k[4];
      const double g = std::hypot(gx, gy);
      EXPECT_NEAR((tangent.normal.x.value * gy - tangent.normal.y.value * gx) / g, 0, 1e-7)
          << c.cx << " t=" << t;
    }
  }
}

// The figures of the conic objects' own description.
TEST_F(SymGBasicEllipseTest, KnownPointsAndParameters) {
  face.SetEllipse(SymEllipse(&formula, Pt(1, 2), Pt(4, 2), Num(4), SymCanonicalConic::Ellipse));
  const SymPoint top = face.PointAt(Pi() / SymScalar(2));
  EXPECT_NEAR(EllipseEval(top.GetX()), 1, 1e-12);
  EXPECT_NEAR(EllipseEval(top.GetY()), 4, 1e-12);
  EXPECT_NEAR(EllipseEval(face.ParameterOfPoint(Pt(1, 0))), 3 * M_PI / 2, 1e-12);

  // A hyperbola's parameter 0 is the vertex centre + a·u.
  face.SetEllipse(SymEllipse(&formula, Pt(2, -1), Pt(2 - 1.2, -1 + 1.6), Num(-5),
                             SymCanonicalConic::Hyperbola));
  const SymPoint vertex = face.PointAt(SymScalar(0));
  EXPECT_NEAR(EllipseEval(vertex.GetX()), 2 - 1.2, 1e-12);
  EXPECT_NEAR(EllipseEval(vertex.GetY()), -1 + 1.6, 1e-12);

  // Vertex (0, 0), focus (1, 0).
  face.SetEllipse(SymEllipse(&formula, Pt(1, 0), Pt(0, 0)));
  for (double t : {1.0, -1.0}) {
    const SymPoint p = face.PointAt(Num(t));
    EXPECT_NEAR(EllipseEval(p.GetX()), 1, 1e-12) << t;
    EXPECT_NEAR(EllipseEval(p.GetY()), -2 * t, 1e-12) << t;
    EXPECT_NEAR(EllipseEval(face.ParameterOfPoint(p)), t, 1e-12) << t;
  }

  // A general conic has no parametrisation.
  SymEllipse general(&formula, Num(1), Num(2), Num(0), Num(0), Num(0), Num(-1));
  general.SetKind(SymCanonicalConic::General);
  face.SetEllipse(general);
  const SymPoint origin = face.PointAt(Num(0.7));
  EXPECT_EQ(EllipseEval(origin.GetX()), 0);
  EXPECT_EQ(EllipseEval(origin.GetY()), 0);
  EXPECT_EQ(EllipseEval(face.ParameterOfPoint(Pt(1, 0))), 0);
}

TEST_F(SymGBasicEllipseTest, TangentOfTheUnitCircleAtTheTop) {
  // The face starts as the unit circle.
  SymLine tangent = face.TangentAt(Pt(0, 1));
  EXPECT_NEAR(EllipseEval(tangent.A()), 0, 1e-15);
  EXPECT_GT(EllipseEval(tangent.B()), 0);
  tangent.Normalize();
  EXPECT_NEAR(EllipseEval(tangent.B()), 1, 1e-15);
  EXPECT_NEAR(EllipseEval(tangent.C()), -1, 1e-15);
}

// At construction the current coefficients are the stored ones, in their order and scale.
TEST_F(SymGBasicEllipseTest, CoefficientsOfAFreshConicAreItsStoredOnes) {
  for (const ConicCase& c : kConics) {
    const SymEllipse e = ExactConic(&formula, c);
    face.SetEllipse(e);
    SymScalar now[6], stored[6];
    face.Coefficients(now[0], now[1], now[2], now[3], now[4], now[5]);
    e.CopyCoefficients(stored[0], stored[1], stored[2], stored[3], stored[4], stored[5]);
    double largest = 0;
    for (const SymScalar& s : stored) largest = std::max(largest, std::fabs(EllipseEval(s)));
    for (int i = 0; i < 6; ++i)
      EXPECT_NEAR(EllipseEval(now[i]), EllipseEval(stored[i]), 1e-9 * largest) << c.cx << " #" << i;
  }
}

// The centre, the second point and the size are expressions in variables that then change: the
// coefficients and the tangent follow the conic as it is now. A parabola whose vertex and focus
// share the exact x coordinate, its focus moving to the other side of the vertex, is a case its
// stored coefficients get wrong: they keep the parabola opening upwards.
TEST_F(SymGBasicEllipseTest, CoefficientsAndTangentFollowMovedPointsAndSize) {
  struct Move {
    ConicCase before, after;
    bool sharedX;  // cx and px the one exact number, not variables
  };
  const Move kMoves[] = {
      {{SymCanonicalConic::Ellipse, 1, 2, 4, 2, 4},
       {SymCanonicalConic::Ellipse, -5, 3, -5, 7, 1},
       false},
      {{SymCanonicalConic::Ellipse, 0, 0, 3, 0, 1},
       {SymCanonicalConic::Ellipse, 0, 0, 3, 0, 4},
       false},
      {{SymCanonicalConic::Hyperbola, 0, 0, 2, 0, -1},
       {SymCanonicalConic::Hyperbola, 1, 1, 1, 4, -9},
       false},
      {{SymCanonicalConic::Parabola, 0, 0, 0, 1, 0},
       {SymCanonicalConic::Parabola, 0, 0, 0, -2, 0},
       true},
      {{SymCanonicalConic::Parabola, 0, 2, 0, 3, 0},
       {SymCanonicalConic::Parabola, 0, 5, 0, 1, 0},
       true},
      {{SymCanonicalConic::Parabola, 0, 0, 0, 1, 0},
       {SymCanonicalConic::Parabola, 3, -1, 5, -1, 0},
       false},
  };
  for (const Move& m : kMoves) {
    SymScalar cx = m.sharedX ? Num(m.before.cx) : Var(L"cx", m.before.cx);
    SymScalar px = m.sharedX ? cx : Var(L"px", m.before.px);
    SymScalar cy = Var(L"cy", m.before.cy), py = Var(L"py", m.before.py);
    SymScalar s = Var(L"s", m.before.size);
    const SymCanonicalConic kind = m.before.kind;
    if (kind == SymCanonicalConic::Parabola)
      face.SetEllipse(SymEllipse(&formula, SymPoint(px, py), SymPoint(cx, cy)));
    else
      face.SetEllipse(SymEllipse(&formula, SymPoint(cx, cy), SymPoint(px, py), s, kind));
    if (!m.sharedX) {
      cx.SetValue(ZQReal(m.after.cx));
      px.SetValue(ZQReal(m.after.px));
    }
    cy.SetValue(ZQReal(m.after.cy));
    py.SetValue(ZQReal(m.after.py));
    s.SetValue(ZQReal(m.after.size));

    const s_ellipse numeric = NumericConic(m.after);
    SymScalar k[6];
    face.Coefficients(k[0], k[1], k[2], k[3], k[4], k[5]);
    // Proportional to the numeric conic's six.
    int lead = 0;
    for (int i = 1; i < 6; ++i)
      if (std::fabs(numeric.coefficient(i).value) > std::fabs(numeric.coefficient(lead).value))
        lead = i;
    const double ratio = EllipseEval(k[lead]) / numeric.coefficient(lead).value;
    for (int i = 0; i < 6; ++i)
      EXPECT_NEAR(EllipseEval(k[i]), ratio * numeric.coefficient(i).value,
                  1e-9 * std::fabs(EllipseEval(k[lead])))
          << m.after.cx << " " << m.after.py << " #" << i;
    for (double t : {0.3, 1.0, -0.6}) {
      const SymPoint p = face.PointAt(Num(t));
      const double x = EllipseEval(p.GetX()), y = EllipseEval(p.GetY());
      EXPECT_LT(RelativeResidual(numeric, x, y), 1e-9) << t;
      const s_line tangent = Numeric(face.TangentAt(p));
      const double c[] = {numeric.coefficient(0).value, numeric.coefficient(1).value,
                          numeric.coefficient(2).value, numeric.coefficient(3).value,
                          numeric.coefficient(4).value};
      const double gx = c[0] * x + c[2] * y + c[3], gy = c[2] * x + c[1] * y + c[4];
      EXPECT_NEAR((tangent.normal.x.value * gy - tangent.normal.y.value * gx) / std::hypot(gx, gy),
                  0, 1e-9)
          << m.after.py << " t=" << t;
      EXPECT_NEAR(tangent.normal.x.value * x + tangent.normal.y.value * y + tangent.c.value, 0,
                  1e-9 * (1 + std::fabs(x) + std::fabs(y)));
    }
  }
}

// The equation in X and Y vanishes on the conic, symbolic or with the figure's numbers, and is
// the conic's form elsewhere.
TEST_F(SymGBasicEllipseTest, ImplicitFormIsTheConicsEquation) {
  const SymScalar a = Var(L"a", 2);
  face.SetEllipse(SymEllipse(&formula, SymPoint(a, Num(1)), SymPoint(a + SymScalar(3), Num(1)),
                             Num(4), SymCanonicalConic::Ellipse));
  const SymScalar X(std::wstring(L"X"), ZQReal(1), false);
  const SymScalar Y(std::wstring(L"Y"), ZQReal(1), false);
  for (bool symbolic : {true, false}) {
    SymScalar e;
    ASSERT_TRUE(face.ImplicitForm(e, symbolic));
    const SymScalar left = EquationVariables::ZeroForm(e);
    auto at = [&](double x, double y) {
      return EllipseEval(left.Substitute(X, Num(x), false).Substitute(Y, Num(y), false));
    };
    // Centre (2, 1), a = 3, b = 2.
    EXPECT_NEAR(at(5, 1), 0, 1e-12) << symbolic;
    EXPECT_NEAR(at(2, 3), 0, 1e-12) << symbolic;
    EXPECT_NEAR(at(2 + 3 * std::cos(1.0), 1 + 2 * std::sin(1.0)), 0, 1e-12) << symbolic;
    // Inside the ellipse the form has the sign of its constant, outside the other.
    EXPECT_LT(at(2, 1) * at(9, 9), 0) << symbolic;
  }
  // y² = 4x: vertex (0, 0), focus (1, 0).
  face.SetEllipse(SymEllipse(&formula, SymPoint(a - SymScalar(1), Num(0)), Pt(0, 0)));
  for (bool symbolic : {true, false}) {
    SymScalar e;
    ASSERT_TRUE(face.ImplicitForm(e, symbolic));
    const SymScalar left = EquationVariables::ZeroForm(e);
    auto at = [&](double x, double y) {
      return EllipseEval(left.Substitute(X, Num(x), false).Substitute(Y, Num(y), false));
    };
    EXPECT_NEAR(at(1, 2), 0, 1e-12) << symbolic;
    EXPECT_NEAR(at(4, -4), 0, 1e-12) << symbolic;
    EXPECT_GT(std::fabs(at(1, 0)), 1e-3) << symbolic;
  }
}

TEST_F(SymGBasicEllipseTest, TransformFromGivesTheImageOrThePreimage) {
  face.SetEllipse(SymEllipse(&formula, Pt(1, 2), Pt(4, 2), Num(4), SymCanonicalConic::Ellipse));
  const SymTransform quarter = SymTransform::FromCosSin(SymScalar(0), SymScalar(1));
  SymGBasicEllipse image(nullptr, &formula);
  for (bool invert : {false, true}) {
    face.TransformFrom(image, quarter, invert);
    // The quarter turn about the origin takes (x, y) to (-y, x); the inverse to (y, -x).
    const s_ellipse numeric = image.GetEllipse().ToNumeric();
    for (double t : {0.0, 1.0, 2.5}) {
      const double x = 1 + 3 * std::cos(t), y = 2 + 2 * std::sin(t);
      const double ix = invert ? y : -y, iy = invert ? -x : x;
      EXPECT_LT(RelativeResidual(numeric, ix, iy), 1e-9) << invert << " " << t;
    }
  }
}

}  // namespace
