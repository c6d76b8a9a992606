// Tests of symbolic conics: classification and derivation from coefficients, placement, foci,
// invariants, numeric forms and transforms, checked against the numeric conic kernels.
#include "geometry/symbolic/SymEllipse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>

#include "engine/core/AlgebraCancel.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/conic_kernels.h"
#include "geometry/numeric/s_ellipse.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/symbolic/SymCircle.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymQuadraticForm.h"
#include "geometry/symbolic/SymTransform.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

double EllipseValue(const SymScalar& s) {
  return s.Value().value;
}

SymScalar N(double x) {
  return SymScalar(ZQReal(x));
}

SymScalar EllipseVar(const std::wstring& name, double value) {
  return SymScalar(name, ZQReal(value), false);
}

SymPoint P(double x, double y) {
  return SymPoint(N(x), N(y));
}

SymEllipse FromCoefficients(const double (&c)[6], SymFormula* owner = nullptr) {
  return SymEllipse(owner, N(c[0]), N(c[1]), N(c[2]), N(c[3]), N(c[4]), N(c[5]));
}

// An engine's formula library, through which a conic names its intermediate results.
class OwnedConics : public ::testing::Test {
 protected:
  figure_engine engine;
  SymVariableContext context{&engine.symbol_spaces()};
  SymFormula formulas{&context};
};

::testing::AssertionResult IsAt(const SymVector& p, double x, double y, double tolerance = 1e-12) {
  const double px = EllipseValue(p.GetX());
  const double py = EllipseValue(p.GetY());
  if (std::abs(px - x) <= tolerance && std::abs(py - y) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << px << ", " << py << "), want (" << x << ", " << y << ")";
}

double Relative(double got, double want) {
  return std::abs(got - want) / std::max(1.0, std::abs(want));
}

// The left-hand side of the conic's equation at (x, y), over the size of its coefficients.
double EquationAt(const SymEllipse& e, double x, double y) {
  SymScalar c[6];
  e.CopyCoefficients(c[0], c[1], c[2], c[3], c[4], c[5]);
  double largest = 0;
  for (const SymScalar& s : c) largest = std::max(largest, std::abs(EllipseValue(s)));
  const double value = EllipseValue(c[0]) * x * x + 2 * EllipseValue(c[2]) * x * y +
                       EllipseValue(c[1]) * y * y + 2 * EllipseValue(c[3]) * x +
                       2 * EllipseValue(c[4]) * y + EllipseValue(c[5]);
  return value / largest;
}

struct DerivationCase {
  const char* name;
  double c[6];
  SymCanonicalConic kind;
  double cx, cy, sx, sy;
  double size;  // not read for a parabola
};

// Expected placements worked out by hand from the equations.
const DerivationCase kDerivations[] = {
    {"unit circle", {1, 1, 0, 0, 0, -1}, SymCanonicalConic::Ellipse, 0, 0, 1, 0, 1},
    // 4x² + y² = 4: the larger square lies along y.
    {"axes exchanged", {4, 1, 0, 0, 0, -4}, SymCanonicalConic::Ellipse, 0, 0, 0, 2, 1},
    {"hyperbola", {1, -1, 0, 0, 0, -1}, SymCanonicalConic::Hyperbola, 0, 0, 1, 0, -1},
    // y² - x² = 1 opens along y.
    {"upright hyperbola", {-1, 1, 0, 0, 0, -1}, SymCanonicalConic::Hyperbola, 0, 0, 0, 1, -1},
    // (x - 1)²/4 + (y + 2)² = 1.
    {"moved ellipse", {1, 4, 0, -1, 8, 13}, SymCanonicalConic::Ellipse, 1, -2, 3, -2, 1},
    {"y = x^2", {1, 0, 0, 0, -0.5, 0}, SymCanonicalConic::Parabola, 0, 0, 0, 0.25, 0},
    {"y = x^2 negated", {-1, 0, 0, 0, 0.5, 0}, SymCanonicalConic::Parabola, 0, 0, 0, 0.25, 0},
    // -(x + y)² + x - y = 0.
    {"rotated parabola",
     {-1, -1, -1, 0.5, -0.5, 0},
     SymCanonicalConic::Parabola,
     0,
     0,
     0.125,
     -0.125,
     0},
    // x = y² written -y² + x = 0.
    {"-y^2 + x", {0, -1, 0, 0.5, 0, 0}, SymCanonicalConic::Parabola, 0, 0, 0.25, 0, 0},
    // 0.0001·(x² + y²) = 1 is a circle of radius 100, whatever the discriminant's own size.
    {"small coefficients",
     {1e-4, 1e-4, 0, 0, 0, -1},
     SymCanonicalConic::Ellipse,
     0,
     0,
     100,
     0,
     1e4},
};

TEST_F(OwnedConics, DerivesKindCentreSecondPointAndSize) {
  for (SymFormula* owner : {static_cast<SymFormula*>(nullptr), &formulas})
    for (const auto& c : kDerivations) {
      const SymEllipse e = FromCoefficients(c.c, owner);
      EXPECT_EQ(e.Owner(), owner);
      EXPECT_EQ(e.Kind(), c.kind) << c.name;
      EXPECT_TRUE(e.IsDefined()) << c.name;
      EXPECT_FALSE(e.IsGeometric()) << c.name;
      EXPECT_TRUE(IsAt(e.CenterPoint(), c.cx, c.cy, 1e-9)) << c.name;
      EXPECT_TRUE(IsAt(e.SecondPoint(), c.sx, c.sy, 1e-9)) << c.name;
      if (c.kind != SymCanonicalConic::Parabola) {
        EXPECT_LT(Relative(EllipseValue(e.Size()), c.size), 1e-12) << c.name;
      }
      // The stored coefficients are the given ones, never normalised.
      SymScalar a[6];
      e.CopyCoefficients(a[0], a[1], a[2], a[3], a[4], a[5]);
      for (int i = 0; i < 6; ++i)
        EXPECT_EQ(EllipseValue(a[i]), c.c[i]) << c.name << " coefficient " << i;
    }
  // The owner's context names the long parts; without one they are written out.
  EXPECT_TRUE(
      FromCoefficients(kDerivations[4].c, &formulas).CenterPoint().UsesIntermediateVariables());
  EXPECT_FALSE(FromCoefficients(kDerivations[4].c).CenterPoint().UsesIntermediateVariables());
}

// The discriminant a11·a22 - a12² is compared with a11² + a22² + 2·a12², so the boundary does
// not move when the equation is multiplied through.
TEST(SymEllipseCoefficients, TheParabolaBoundaryIsRelative) {
  struct Case {
    double a22;
    SymCanonicalConic kind;
  };
  const Case cases[] = {{1e-7, SymCanonicalConic::Parabola}, {2e-6, SymCanonicalConic::Ellipse}};
  for (double scale : {1e-6, 1e-3, 1.0, 1e3, 1e6})
    for (const auto& c : cases) {
      // Symbols, so that no coefficient is taken for an exact zero.
      const SymEllipse e(nullptr, EllipseVar(L"p", scale), EllipseVar(L"q", c.a22 * scale),
                         EllipseVar(L"r", 0), EllipseVar(L"s", 0), EllipseVar(L"t", -0.5 * scale),
                         EllipseVar(L"u", 0));
      EXPECT_EQ(e.Kind(), c.kind) << "a22 " << c.a22 << " scale " << scale;
    }
}

// A derivation that has no answer says so: the points are not left from an earlier conic, and a
// zero divisor gives non-finite values, not an exception.
TEST(SymEllipseCoefficients, ADerivationWithoutAnswerMarksTheConicUndefined) {
  const double noQuadraticPart[6] = {0, 0, 0, 1, 1, 1};  // a line
  const double doubleLine[6] = {1, 0, 0, 0, 0, 0};       // x² = 0
  for (const auto* c : {&noQuadraticPart, &doubleLine}) {
    SymEllipse e = FromCoefficients(*c);
    EXPECT_EQ(e.Kind(), SymCanonicalConic::Parabola);
    EXPECT_FALSE(e.IsDefined());
  }
  // A parabola forced to be central divides by its zero discriminant.
  SymEllipse parabola = FromCoefficients(kDerivations[5].c);
  ASSERT_TRUE(parabola.IsDefined());
  EXPECT_NO_THROW(parabola.SetKind(SymCanonicalConic::Ellipse));
  EXPECT_FALSE(parabola.IsDefined());
  EXPECT_FALSE(parabola.CenterPoint().GetX().Value().IsFinite());
  // Its foci divide by the same zero.
  SymVector a;
  SymVector b;
  EXPECT_NO_THROW(parabola.Foci(a, b));
  EXPECT_FALSE(a.GetX().Value().IsFinite());
  // A double line has no focus either: the axis-parallel closed form divides by a23 = 0.
  SymEllipse line = FromCoefficients(doubleLine);
  EXPECT_NO_THROW(line.Foci(a, b));
  EXPECT_FALSE(a.GetY().Value().IsFinite());
  EXPECT_FALSE(line.IsDefined());
  // Back to its own kind it is whole again.
  parabola.Rederive();
  EXPECT_TRUE(parabola.IsDefined());
  EXPECT_TRUE(IsAt(parabola.SecondPoint(), 0, 0.25));
}

TEST(SymEllipseCoefficients, FlippingMovesTheSecondPointAcrossTheCentre) {
  const double moved[6] = {1, 4, 0, -1, 8, 13};
  SymEllipse e = FromCoefficients(moved);
  e.FlipSecondPoint();
  EXPECT_TRUE(e.IsOpposite());
  EXPECT_TRUE(IsAt(e.SecondPoint(), -1, -2));
  e.FlipSecondPoint();
  EXPECT_TRUE(IsAt(e.SecondPoint(), 3, -2));
  SymEllipse geometric(nullptr);
  geometric.FlipSecondPoint();
  EXPECT_FALSE(geometric.IsOpposite());
  EXPECT_TRUE(IsAt(geometric.SecondPoint(), 1, 0));
}

TEST(SymEllipseCoefficients, ACircleBecomesAConicOfHalfItsLinearCoefficients) {
  // (x - 1)² + (y + 2)² = 9: D = -2, E = 4, F = -4, so a13 = -1 and a23 = 2.
  const SymCircle circle(N(1), N(-2), N(3));
  const SymEllipse e = circle.ToConic(nullptr);
  EXPECT_EQ(e.Kind(), SymCanonicalConic::Ellipse);
  EXPECT_TRUE(e.A11().IsOne());
  EXPECT_TRUE(e.A22().IsOne());
  EXPECT_TRUE(e.A12().IsZero());
  EXPECT_DOUBLE_EQ(EllipseValue(e.A13()), -1);
  EXPECT_DOUBLE_EQ(EllipseValue(e.A23()), 2);
  EXPECT_DOUBLE_EQ(EllipseValue(e.A33()), -4);
  EXPECT_TRUE(IsAt(e.CenterPoint(), 1, -2));
  EXPECT_NEAR(EllipseValue(Distance(e.CenterPoint(), e.SecondPoint())), 3, 1e-12);
  EXPECT_NEAR(EllipseValue(e.Size()), 9, 1e-12);
}

TEST(SymEllipseGeometric, TheDefaultConicIsTheUnitCircle) {
  const SymEllipse e(nullptr);
  EXPECT_EQ(e.Kind(), SymCanonicalConic::Ellipse);
  EXPECT_TRUE(e.IsGeometric());
  EXPECT_TRUE(IsAt(e.CenterPoint(), 0, 0));
  EXPECT_TRUE(IsAt(e.SecondPoint(), 1, 0));
  const double want[6] = {1, 1, 0, 0, 0, -1};
  SymScalar a[6];
  e.CopyCoefficients(a[0], a[1], a[2], a[3], a[4], a[5]);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(EllipseValue(a[i]), want[i], 1e-15) << i;
  EXPECT_TRUE(IsAt(e.MinorVertex(), 0, 1));
  SymScalar x;
  SymScalar y;
  e.PointAtParameter(SymScalar(0), x, y);
  EXPECT_NEAR(EllipseValue(x), 1, 1e-15);
  EXPECT_NEAR(EllipseValue(y), 0, 1e-15);
}

TEST(SymEllipseGeometric, AParabolaPlacesItsCanonicalPoints) {
  // Vertex (0, 0), focus (0, 1): x² = 4y, scaled by 4 from y = x².
  const SymEllipse e(nullptr, P(0, 1), P(0, 0));
  EXPECT_EQ(e.Kind(), SymCanonicalConic::Parabola);
  SymScalar x;
  SymScalar y;
  e.PointAtParameter(SymScalar(1), x, y);
  EXPECT_NEAR(EllipseValue(x), 2, 1e-12);
  EXPECT_NEAR(EllipseValue(y), 1, 1e-12);
  for (double px : {-3.0, 0.5, 2.0}) EXPECT_NEAR(EquationAt(e, px, px * px / 4), 0, 1e-12) << px;
}

TEST(SymEllipseGeometric, SemiAxesAreaAndAxisParametersOfAHyperbola) {
  const SymEllipse e(nullptr, P(1, 1), P(4, 5), N(-4), SymCanonicalConic::Hyperbola);
  SymScalar a;
  SymScalar b;
  e.SemiAxes(a, b);
  EXPECT_NEAR(EllipseValue(a), 5, 1e-12);
  EXPECT_NEAR(EllipseValue(b), -2, 1e-12);
  EXPECT_NEAR(EllipseValue(e.Area()), -10 * M_PI, 1e-12);
  SymScalar cosine;
  SymScalar sine;
  e.AxisParameters(a, b, cosine, sine);
  EXPECT_NEAR(EllipseValue(b), 2, 1e-12);
  EXPECT_NEAR(EllipseValue(cosine), 0.6, 1e-12);
  EXPECT_NEAR(EllipseValue(sine), 0.8, 1e-12);
  // Its points at parameters lie on its equation, on both branches.
  for (double s : {-1.0, 0.2, 2.5}) {
    SymScalar x;
    SymScalar y;
    e.PointAtParameter(N(s), x, y);
    EXPECT_NEAR(EquationAt(e, EllipseValue(x), EllipseValue(y)), 0, 1e-12) << s;
  }
}

struct FociCase {
  const char* name;
  SymEllipse conic;
  // What Foci returns: a then b.
  double ax, ay, bx, by;
};

TEST(SymEllipseFoci, FociOfGeometricConics) {
  const double r3 = std::sqrt(3.0);
  const double r2 = std::sqrt(2.0);
  const FociCase cases[] = {
      {"ellipse", SymEllipse(nullptr, P(0, 0), P(2, 0), N(1), SymCanonicalConic::Ellipse), r3, 0,
       -r3, 0},
      // The given second point on the minor axis: the axes are exchanged.
      {"minor axis given", SymEllipse(nullptr, P(0, 0), P(0, 1), N(4), SymCanonicalConic::Ellipse),
       -r3, 0, r3, 0},
      {"hyperbola", SymEllipse(nullptr, P(0, 0), P(1, 0), N(-1), SymCanonicalConic::Hyperbola), r2,
       0, -r2, 0},
      {"parabola", SymEllipse(nullptr, P(0, 1), P(0, 0)), 0, 1, 0, 0},
  };
  for (auto c : cases) {
    SymVector a;
    SymVector b;
    c.conic.Foci(a, b);
    EXPECT_TRUE(IsAt(a, c.ax, c.ay)) << c.name;
    EXPECT_TRUE(IsAt(b, c.bx, c.by)) << c.name;
    EXPECT_TRUE(c.conic.FociValid()) << c.name;
  }
}

TEST_F(OwnedConics, FociOfCoefficientConicsFollowTheNumericHints) {
  const double r3 = std::sqrt(3.0);
  const double r2 = std::sqrt(2.0);
  const double kTurned = std::sqrt(2 / 3.0);
  struct Case {
    const char* name;
    double c[6];
    double f1x, f1y, f2x, f2y;  // the two foci, or vertex and focus of a parabola
  };
  const Case cases[] = {
      {"ellipse", {1, 4, 0, 0, 0, -4}, -r3, 0, r3, 0},
      {"hyperbola", {1, -1, 0, 0, 0, -1}, -r2, 0, r2, 0},
      // (x - 1)²/4 + (y + 2)² = 1.
      {"moved ellipse", {1, 4, 0, -1, 8, 13}, 1 - r3, -2, 1 + r3, -2},
      // x² + xy + y² = 1: a² = 2 along (1, -1), b² = 2/3, c² = 4/3.
      {"turned ellipse", {1, 1, 0.5, 0, 0, -1}, -kTurned, kTurned, kTurned, -kTurned},
      {"y = x^2", {1, 0, 0, 0, -0.5, 0}, 0, 0, 0, 0.25},
      {"x = y^2", {0, 1, 0, -0.5, 0, 0}, 0, 0, 0.25, 0},
      {"rotated parabola", {-1, -1, -1, 0.5, -0.5, 0}, 0, 0, 0.125, -0.125},
  };
  for (SymFormula* owner : {static_cast<SymFormula*>(nullptr), &formulas})
    for (const auto& c : cases) {
      SymEllipse e = FromCoefficients(c.c, owner);
      const s_ellipse numeric = e.ToNumeric();
      const auto [hint1, hint2] = numeric.foci();
      SymVector a;
      SymVector b;
      e.Foci(a, b);
      EXPECT_FALSE(e.IsNegated()) << c.name;
      // The first focus is on the side of the first numeric focus.
      EXPECT_TRUE(IsAt(b, hint1.x.value, hint1.y.value, 1e-9)) << c.name;
      EXPECT_TRUE(IsAt(a, hint2.x.value, hint2.y.value, 1e-9)) << c.name;
      const bool direct = IsAt(b, c.f1x, c.f1y, 1e-9) && IsAt(a, c.f2x, c.f2y, 1e-9);
      const bool swapped = IsAt(b, c.f2x, c.f2y, 1e-9) && IsAt(a, c.f1x, c.f1y, 1e-9);
      if (e.Kind() == SymCanonicalConic::Parabola)
        EXPECT_TRUE(direct) << c.name;
      else
        EXPECT_TRUE(direct || swapped) << c.name;
      // Swapped hints swap the foci of a central conic.
      if (e.Kind() == SymCanonicalConic::Parabola) continue;
      SymVector f1;
      SymVector f2;
      e.FociFromCoefficients(&f1, &f2, hint2, hint1);
      EXPECT_TRUE(IsAt(f1, EllipseValue(a.GetX()), EllipseValue(a.GetY()), 1e-9)) << c.name;
      EXPECT_TRUE(IsAt(f2, EllipseValue(b.GetX()), EllipseValue(b.GetY()), 1e-9)) << c.name;
    }
}

class CancelNow : public AlgebraCancel {
 public:
  bool ShouldCancel() override { return true; }
};

// A hyperbola's matrix has a negative -det M, so its sign is flipped for the foci; a cancelled
// computation must not leave the accessors negated.
TEST(SymEllipseFoci, ACancelledFociComputationRestoresTheSign) {
  const double hyperbola[6] = {1, -1, 0, 0, 0, -1};
  SymEllipse e = FromCoefficients(hyperbola);
  AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new CancelNow));
  SymVector a;
  SymVector b;
  EXPECT_THROW(e.Foci(a, b), AlgebraCancel::Exception);
  AlgebraCancel::ClearCanceller();
  EXPECT_FALSE(e.IsNegated());
  EXPECT_FALSE(e.FociValid());
  EXPECT_DOUBLE_EQ(EllipseValue(e.A11()), 1);
  EXPECT_DOUBLE_EQ(EllipseValue(e.A33()), -1);
  e.Foci(a, b);
  EXPECT_FALSE(e.IsNegated());
  EXPECT_NEAR(std::abs(EllipseValue(a.GetX())), std::sqrt(2.0), 1e-12);
}

TEST(SymEllipseFoci, TheCacheIsKeptUntilTheKindOrThePlaceChanges) {
  SymEllipse e = FromCoefficients(kDerivations[1].c);
  SymVector a;
  SymVector b;
  e.Foci(a, b);
  ASSERT_TRUE(e.FociValid());
  e.SetKind(SymCanonicalConic::Ellipse);
  EXPECT_TRUE(e.FociValid());
  e.Transform(SymTransform::Rotation(SymScalar(0)));
  EXPECT_FALSE(e.FociValid());
  e.Foci(a, b);
  EXPECT_TRUE(e.FociValid());
  e.SetKind(SymCanonicalConic::Hyperbola);
  EXPECT_FALSE(e.FociValid());
}

TEST(SymEllipseInvariants, AdjugateEntriesAndDeterminant) {
  // M = [[2, 1, 3], [1, -1, 0.5], [3, 0.5, 4]], worked out by hand.
  const double c[6] = {2, -1, 1, 3, 0.5, 4};
  const SymEllipse e = FromCoefficients(c);
  EXPECT_DOUBLE_EQ(EllipseValue(e.Adjugate11()), -1 * 4 - 0.25);
  EXPECT_DOUBLE_EQ(EllipseValue(e.Adjugate22()), 4 * 2 - 9);
  EXPECT_DOUBLE_EQ(EllipseValue(e.Adjugate12()), 3 * 0.5 - 1 * 4);
  EXPECT_DOUBLE_EQ(EllipseValue(e.Adjugate13()), 1 * 0.5 - (-1) * 3);
  EXPECT_DOUBLE_EQ(EllipseValue(e.Adjugate23()), 1 * 3 - 2 * 0.5);
  EXPECT_DOUBLE_EQ(EllipseValue(e.Discriminant()), -2 - 1);
  // det M = 2·(-4.25) - 1·(4 - 1.5) + 3·(0.5 + 3) = -0.5.
  EXPECT_DOUBLE_EQ(EllipseValue(e.NegatedDeterminant()), 0.5);
  // Eigenvalues of [[2, 1], [1, -1]]: (1 ± sqrt(13))/2.
  EXPECT_DOUBLE_EQ(EllipseValue(e.EigenvalueGap()), std::sqrt(13.0));
  // Zero entries give the integer 0 without products.
  const SymEllipse unit(nullptr, SymScalar(1), SymScalar(1), SymScalar(0), SymScalar(0),
                        SymScalar(0), SymScalar(-1));
  EXPECT_TRUE(unit.Adjugate12().IsZero());
  EXPECT_TRUE(unit.Adjugate13().IsZero());
  EXPECT_TRUE(unit.Adjugate23().IsZero());
}

// Conics of every kind made by the numeric kernels, at several scales and turns: the symbolic
// closed forms, evaluated with numbers substituted for the six coefficient symbols, give the
// numeric conic's centre, axes and foci.
TEST_F(OwnedConics, ClosedFormsAgreeWithTheNumericKernels) {
  std::mt19937 random(27);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  const std::wstring names[6] = {L"a11", L"a22", L"a12", L"a13", L"a23", L"a33"};
  int checked = 0;
  for (double scale : {1e-3, 1.0, 1e3})
    for (int round = 0; round < 12; ++round) {
      const s_point f1(scale * unit(random), scale * unit(random));
      const s_point f2(f1.x + scale * (1.5 + unit(random)), f1.y + scale * unit(random));
      s_ellipse numeric;
      switch (round % 3) {
        case 0:
          numeric = conic_from_foci_and_axis(f1, f2, ZQReal(scale * (0.5 + std::abs(unit(random)))),
                                             conic_type::ellipse);
          break;
        case 1:
          // The second semi-axis of a hyperbola is below half the focal distance.
          numeric = conic_from_foci_and_axis(
              f1, f2, ZQReal(0.5 * distance(f1, f2).value * (0.2 + 0.6 * std::abs(unit(random)))),
              conic_type::hyperbola);
          break;
        default: numeric = parabola_from_points(f1, f2); break;
      }
      numeric.update_coefficients();
      // The quadratic part of size 1: the engine's extended reals take quotients by values below
      // 1e-12 for quotients by zero, and raw kernel coefficients at small scales come near it.
      const ZQReal quadratic = std::max(std::max(abs(numeric.A), abs(numeric.B)), abs(numeric.C));
      numeric.scale_coefficients(quadratic.Reciprocal());
      SymScalar vars[6];
      ZQReal values[6];
      for (int i = 0; i < 6; ++i) {
        values[i] = numeric.coefficient(i);
        vars[i] = EllipseVar(names[i], values[i].value);
      }
      // Every other conic names its intermediate results.
      SymFormula* owner = round % 2 ? &formulas : nullptr;
      SymEllipse e(owner, vars[0], vars[1], vars[2], vars[3], vars[4], vars[5]);
      ASSERT_EQ(static_cast<int>(e.Kind()), static_cast<int>(numeric.type))
          << round << " " << values[0].value << " " << values[1].value << " " << values[2].value
          << " " << values[3].value << " " << values[4].value << " " << values[5].value;
      SymVector a;
      SymVector b;
      e.Foci(a, b);
      // The closed forms at the numbers, evaluated afresh from the symbols.
      auto at = [&](const SymScalar& s) { return s.ValueAtMany(vars, values, 6).value; };
      const s_ellipse reference(values[0], values[1], values[2], values[3], values[4], values[5]);
      const auto [n1, n2] = reference.foci();
      const double tolerance = 1e-7 * scale;
      EXPECT_NEAR(at(b.GetX()), n1.x.value, tolerance) << round;
      EXPECT_NEAR(at(b.GetY()), n1.y.value, tolerance) << round;
      EXPECT_NEAR(at(a.GetX()), n2.x.value, tolerance) << round;
      EXPECT_NEAR(at(a.GetY()), n2.y.value, tolerance) << round;
      EXPECT_NEAR(at(e.CenterPoint().GetX()), reference.p0.x.value, tolerance) << round;
      EXPECT_NEAR(at(e.CenterPoint().GetY()), reference.p0.y.value, tolerance) << round;
      if (e.Kind() == SymCanonicalConic::Parabola) {
        EXPECT_NEAR(at(e.SecondPoint().GetX()), reference.p1.x.value, tolerance) << round;
        EXPECT_NEAR(at(e.SecondPoint().GetY()), reference.p1.y.value, tolerance) << round;
      } else {
        const auto [na, nb] = reference.semi_axes();
        SymScalar sa;
        SymScalar sb;
        e.SemiAxes(sa, sb);
        EXPECT_NEAR(at(sa), na.value, tolerance) << round;
        EXPECT_NEAR(at(sb), nb.value, tolerance) << round;
      }
      // The geometric twin of the same conic carries the same equation, up to a factor.
      const SymEllipse geometric(nullptr, e.CenterPoint(), e.SecondPoint(), e.Size(), e.Kind());
      const s_ellipse placed = geometric.ToNumeric();
      for (double t : {0.3, 1.1, 2.0}) {
        int status = 0;
        const s_point p = placed.point_at(ZQReal(t), status);
        EXPECT_NEAR(EquationAt(e, p.x.value, p.y.value), 0, 1e-9) << round << " at " << t;
      }
      SymScalar c[6];
      geometric.CopyCoefficients(c[0], c[1], c[2], c[3], c[4], c[5]);
      int largest = 0;
      for (int i = 1; i < 6; ++i)
        if (std::abs(values[i].value) > std::abs(values[largest].value)) largest = i;
      const double ratio = values[largest].value / EllipseValue(c[largest]);
      for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(EllipseValue(c[i]) * ratio, values[i].value,
                    1e-9 * std::abs(values[largest].value))
            << round << " coefficient " << i;
      ++checked;
    }
  EXPECT_EQ(checked, 36);
}

TEST(SymEllipseNumeric, TransformMovesTheEquationWithThePoints) {
  const SymEllipse original(nullptr, P(1, 2), P(4, 6), N(4), SymCanonicalConic::Ellipse);
  SymEllipse image = original;
  const SymTransform t = SymTransform::Rotation(N(0.7));
  image.Transform(t);
  EXPECT_FALSE(image.IsGeometric());
  EXPECT_EQ(image.Kind(), SymCanonicalConic::Ellipse);
  for (double s : {0.0, 1.0, 2.5, 4.0}) {
    SymScalar x;
    SymScalar y;
    original.PointAtParameter(N(s), x, y);
    const SymPoint q = SymTransform::Apply(t, SymPoint(x, y));
    EXPECT_NEAR(EquationAt(image, EllipseValue(q.GetX()), EllipseValue(q.GetY())), 0, 1e-12) << s;
  }
  const SymPoint c = SymTransform::Apply(t, original.CenterPoint());
  EXPECT_TRUE(IsAt(image.CenterPoint(), EllipseValue(c.GetX()), EllipseValue(c.GetY()), 1e-12));
  EXPECT_NEAR(EllipseValue(Distance(image.CenterPoint(), image.SecondPoint())), 5, 1e-12);
}

TEST(SymEllipseNumeric, ReevaluateFollowsTheVariables) {
  // (x - h)² + y² = 1.
  SymScalar h = EllipseVar(L"h", 1);
  SymEllipse e(nullptr, N(1), N(1), N(0), -h, N(0), h * h - N(1));
  ASSERT_TRUE(IsAt(e.CenterPoint(), 1, 0));
  h.SetValue(ZQReal(3));
  e.Reevaluate();
  EXPECT_DOUBLE_EQ(EllipseValue(e.A33()), 8);
  EXPECT_TRUE(IsAt(e.CenterPoint(), 3, 0));
  EXPECT_TRUE(IsAt(e.SecondPoint(), 4, 0));
}

TEST(SymEllipseNumeric, SetNumericValuesKeepsTheSymbolicScale) {
  const SymScalar k = EllipseVar(L"k", 2);
  // 2·(x² + y² - 1) = 0.
  SymEllipse e(nullptr, k, k, N(0), N(0), N(0), -k);
  const s_ellipse solved(ZQReal(1), ZQReal(1), ZQReal(0), ZQReal(-1), ZQReal(0), ZQReal(-3));
  e.SetNumericValues(solved, true);
  EXPECT_DOUBLE_EQ(EllipseValue(e.A11()), 2);
  EXPECT_DOUBLE_EQ(EllipseValue(e.A13()), -2);
  EXPECT_DOUBLE_EQ(EllipseValue(e.A33()), -6);
  EXPECT_TRUE(IsAt(e.CenterPoint(), 1, 0));
  EXPECT_NEAR(EllipseValue(e.Size()), 4, 1e-12);
  // Without a usable pair the numbers are stored as they are.
  SymEllipse tiny(nullptr, N(1e-9), N(1e-9), N(0), N(0), N(0), N(-1e-9));
  tiny.SetNumericValues(solved, true);
  EXPECT_DOUBLE_EQ(EllipseValue(tiny.A33()), -3);
}

// The one conversion between the numeric conic's A to F and the exact a11 to a33: the same
// numbers in the same order both ways, read as the same equation; and the kinds by name.
TEST(SymEllipseNumeric, CoefficientsAndKindsConvertBetweenTheConventions) {
  const double kCases[][6] = {
      {1, 2, 0.5, -1, 3, -7},    // an ellipse
      {2, -1, 0.75, 0, 0.5, 1},  // a hyperbola
      {1, 0, 0, 0, -0.5, 0},     // y = x²
      {1, -1, 0, 0, 0, 0},       // a line pair
  };
  for (const auto& c : kCases) {
    SymEllipse::Numbers a;
    for (int i = 0; i < 6; ++i) a[i] = ZQReal(c[i]);
    const s_ellipse numeric = SymEllipse::NumericConic(a);
    const SymEllipse::Numbers back = SymEllipse::NumericCoefficients(numeric);
    const SymEllipse::Numbers fromExact =
        SymEllipse::NumericCoefficients(FromCoefficients(c).ToNumeric());
    SymEllipse solved = FromCoefficients({1, 1, 0, 0, 0, -1});
    solved.SetNumericValues(numeric, false);
    const SymScalar stored[6] = {solved.A11(), solved.A22(), solved.A12(),
                                 solved.A13(), solved.A23(), solved.A33()};
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(back[i].value, c[i]) << i;
      EXPECT_EQ(fromExact[i].value, c[i]) << i;
      EXPECT_EQ(EllipseValue(stored[i]), c[i]) << i;
    }
    // Both read as a11·x² + 2·a12·x·y + a22·y² + 2·a13·x + 2·a23·y + a33.
    for (const s_point& p : {s_point(0.5, -2), s_point(3, 1.25)}) {
      const double x = p.x.value, y = p.y.value;
      const double want =
          c[0] * x * x + 2 * c[2] * x * y + c[1] * y * y + 2 * c[3] * x + 2 * c[4] * y + c[5];
      EXPECT_NEAR(numeric.to_quadratic_form().value_at(p).value, want, 1e-12);
    }
  }
  const std::pair<SymCanonicalConic, conic_type> kKinds[] = {
      {SymCanonicalConic::Ellipse, conic_type::ellipse},
      {SymCanonicalConic::Hyperbola, conic_type::hyperbola},
      {SymCanonicalConic::Parabola, conic_type::parabola}};
  for (const auto& [kind, type] : kKinds)
    EXPECT_EQ(SymEllipse(nullptr, P(1, 2), P(3, 2),
                         N(kind == SymCanonicalConic::Hyperbola ? -1 : 1), kind)
                  .ToNumeric()
                  .type,
              type)
        << static_cast<int>(kind);
}

}  // namespace
