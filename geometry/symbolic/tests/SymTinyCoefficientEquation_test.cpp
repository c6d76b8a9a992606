// Tests of lines, circles and conics placed by equations written with real numbers at figure
// scales where their coefficients are smaller than the engine's zero for a real.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/EvaluationStamp.h"
#include "engine/nodes/RValue.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "geometry/solver/TransformedObjectCreationHandler.h"
#include "geometry/solver/gellipse.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/tests/support/ScaleFreeCurveForm.h"
#include "geometry/symbolic/tests/support/TestVariable.h"

namespace {

// The scale as the user types a real: "10000.000000".
std::wstring TinyRealText(double s) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", s);
  return std::wstring(text, text + std::char_traits<char>::length(text));
}

SymScalar TinyTyped(std::wstring text, double s) {
  for (std::size_t at = text.find(L'S'); at != std::wstring::npos; at = text.find(L'S'))
    text.replace(at, 1, TinyRealText(s));
  AlgebraParser parser(1);
  const SymExpression e = parser.Parse(CEString(text.c_str()), false);
  EXPECT_EQ(parser.ErrorNumber(), 0);
  return static_cast<const SymExpressionScalar*>(e.Object())->Scalar();
}

enum class TinyKind { Line, Circle, Ellipse, Hyperbola, Parabola };

// An equation in x and y with S the scale, the same curve in X = x/S and Y = y/S as
// (a11, a22, a12, a13, a23, a33) of a11 X² + a22 Y² + 2 a12 XY + 2 a13 X + 2 a23 Y + a33 (a11
// times the user variable a where the equation names it, whose value the solve may choose), and
// a point (X, Y) near which to tie a point to it.
struct TinyCase {
  const char* what;
  TinyKind kind;
  const wchar_t* equation;
  double form[6];
  double on[2];
};

const TinyCase kTinyCases[] = {
    {"a line", TinyKind::Line, L"x/S^2+y/(2*S^2)=3/S", {0, 0, 0, 0.5, 0.25, -3}, {2, 2}},
    {"a circle",
     TinyKind::Circle,
     L"((x-3*S)^2+(y-4*S)^2)/(2*S^2)=2",
     {1, 1, 0, -3, -4, 21},
     {5, 4}},
    {"an ellipse",
     TinyKind::Ellipse,
     L"(x-S)^2/(4*S^2)+(y+2*S)^2/S^2=1",
     {0.25, 1, 0, -0.25, 2, 3.25},
     {3, -2}},
    {"a hyperbola",
     TinyKind::Hyperbola,
     L"x^2/(4*S^2)-(y-S)^2/S^2=1",
     {0.25, -1, 0, 0, 1, -2},
     {2, 1}},
    {"a parabola", TinyKind::Parabola, L"(y-S)/S^2=x^2/(4*S^3)", {-0.25, 0, 0, 0, 0.5, -1}, {2, 2}},
    {"a turned hyperbola",
     TinyKind::Hyperbola,
     L"x^2/S^2+x*y/(2*S^2)=1",
     {1, 0, 0.25, 0, 0, -1},
     {1, 0}},
    {"an ellipse with a variable coefficient",
     TinyKind::Ellipse,
     L"a*x^2/(4*S^2)+y^2/S^2=1",
     {0.25, 1, 0, 0, 0, -1},
     {0, 1}},
};

const double kTinyScales[] = {1e-4, 1e-2, 1.0, 1e2, 1e4};

// The numeric curve's equation in X and Y, in the order of the cases' forms.
void ScaleFreeForm(const TinyCase& c, const gobject& curve, double s, double out[6]) {
  const ScaleFreeCurve kind = c.kind == TinyKind::Line     ? ScaleFreeCurve::Line
                              : c.kind == TinyKind::Circle ? ScaleFreeCurve::Circle
                                                           : ScaleFreeCurve::Conic;
  ::ScaleFreeForm(kind, curve, s, out);
}

// The variable's value as the solve left it, not as a cached number holds it.
double VariableNow(const SymScalar& v) {
  EvaluationStamp::Advance();
  return v.Node()->CurrentValue().value;
}

double FormAt(const double k[6], double x, double y) {
  return k[0] * x * x + k[1] * y * y + 2 * k[2] * x * y + 2 * k[3] * x + 2 * k[4] * y + k[5];
}

// The numeric curve's form is the given one up to a common factor, to 1e-9 of its size.
void ExpectForm(const TinyCase& c, const gobject& curve, double s, const double form[6]) {
  double got[6];
  ScaleFreeForm(c, curve, s, got);
  double dot = 0, norm = 0, size = 0;
  for (int i = 0; i < 6; ++i) {
    dot += got[i] * form[i];
    norm += form[i] * form[i];
    size = std::max(size, std::abs(form[i]));
  }
  const double k = dot / norm;
  ASSERT_GT(std::abs(k), 0);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(got[i] / k, form[i], 1e-9 * size) << i;
}

// The equation's value over its gradient at (x, y): the distance from the curve, in scales.
double OffCurve(const double k[6], double x, double y) {
  const double gx = 2 * (k[0] * x + k[2] * y + k[3]);
  const double gy = 2 * (k[1] * y + k[2] * x + k[4]);
  return std::abs(FormAt(k, x, y)) / std::hypot(gx, gy);
}

// The curve of the case, drawn at unit size first and then given its equation.
gobject_ptr TinyCurve(SymFigureEngine& engine, const TinyCase& c, double s, const SymScalar& a) {
  auto at = [&](double x, double y) {
    return engine.add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), false);
  };
  engine.variables().variables().Add(a);
  // The typed a is the figure's variable, as the document binds it; unnormalised, as typed.
  SymScalar equation;
  TinyTyped(c.equation, s)
      .Substitute(equation, SymScalar(std::wstring(L"a"), ZQReal(0), false), a, false);
  switch (c.kind) {
    case TinyKind::Line: {
      const gobject_ptr line = engine.add_line(SymScalar(1), SymScalar(1), SymScalar(0), false);
      return engine.add_line_equation(line.Get(), equation) ? line : gobject_ptr();
    }
    case TinyKind::Circle: {
      const gobject_ptr circle = engine.add_circle(at(0, 0).Get(), at(1, 0).Get(), false);
      return engine.add_circle_equation(circle.Get(), equation) ? circle : gobject_ptr();
    }
    default: {
      // Drawn as a conic of the equation's kind: a parabola by its vertex and focus, a central
      // conic by its foci and a point.
      if (c.kind == TinyKind::Parabola) {
        const gobject_ptr parabola = engine.add_parabola(at(0, 0).Get(), at(0, 1).Get(), false);
        return engine.add_ellipse_equation(parabola.Get(), equation) ? parabola : gobject_ptr();
      }
      const bool ellipse = c.kind == TinyKind::Ellipse;
      const gobject_ptr conic = engine.add_central_conic(
          at(-1, 0).Get(), at(1, 0).Get(), ellipse ? at(0, 0.5).Get() : at(0.5, 0.3).Get(),
          ellipse ? conic_type::ellipse : conic_type::hyperbola, false);
      return engine.add_ellipse_equation(conic.Get(), equation) ? conic : gobject_ptr();
    }
  }
  return gobject_ptr();
}

// The case's form with the variable a at its value now.
void FormNow(const TinyCase& c, const SymScalar& a, double out[6]) {
  std::copy(c.form, c.form + 6, out);
  if (std::wstring(c.equation).find(L'a') != std::wstring::npos) out[0] *= VariableNow(a);
}

// Added, the curve is the equation's to 1e-9 of its coefficients in the figure's own units,
// and a point tied to it from beside it lies on the equation within 1e-9 of the scale.
void CheckTinyCase(const TinyCase& c, double s) {
  SymFigureEngine engine;
  const SymScalar a = symbolic_test::Var(L"a", 1);
  const gobject_ptr curve = TinyCurve(engine, c, s, a);
  ASSERT_TRUE(curve);
  ASSERT_EQ(engine.solve(false), constraint_engine::solved);
  double form[6];
  FormNow(c, a, form);
  ExpectForm(c, *curve, s, form);

  const gobject_ptr p = engine.add_point_xy(SymScalar(ZQReal((c.on[0] + 0.01) * s)),
                                            SymScalar(ZQReal((c.on[1] - 0.02) * s)), false);
  ASSERT_TRUE(engine.add_incidence(p.Get(), curve.Get()));
  ASSERT_EQ(engine.solve(false), constraint_engine::solved);
  const s_point at = p->position();
  FormNow(c, a, form);
  EXPECT_LT(OffCurve(form, at.x.value / s, at.y.value / s), 1e-9);
}

TEST(TinyCoefficientEquations, TheCurveAndAPointOnItFollowTheEquationAtEveryScale) {
  for (const TinyCase& c : kTinyCases) {
    for (const double s : kTinyScales) {
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(s));
      CheckTinyCase(c, s);
    }
  }
}

// The images' maker, keeping what it is told of.
class TinyImages : public TransformedObjectCreationHandler {
 public:
  void object_left(gobject&) override {}
  void object_created(const gobject_ptr&, const gobject_ptr& created) override {
    made.push_back(created);
  }
  std::vector<gobject_ptr> made;
};

// G(X - tx, Y - ty) of a form G.
void Translated(const double k[6], double tx, double ty, double out[6]) {
  out[0] = k[0];
  out[1] = k[1];
  out[2] = k[2];
  out[3] = k[3] - k[0] * tx - k[2] * ty;
  out[4] = k[4] - k[2] * tx - k[1] * ty;
  out[5] =
      k[0] * tx * tx + k[1] * ty * ty + 2 * k[2] * tx * ty - 2 * k[3] * tx - 2 * k[4] * ty + k[5];
}

// Translated by (S, 2S), the image of the curve is the curve of the translated equation.
void CheckTinyImage(const TinyCase& c, double s) {
  SymFigureEngine engine;
  const SymScalar a = symbolic_test::Var(L"a", 1);
  const gobject_ptr curve = TinyCurve(engine, c, s, a);
  ASSERT_TRUE(curve);
  ASSERT_EQ(engine.solve(false), constraint_engine::solved);
  auto at = [&](double x, double y) {
    return engine.add_point_xy(SymScalar(ZQReal(x * s)), SymScalar(ZQReal(y * s)), false);
  };
  const gobject_ptr t =
      engine.add_translation(engine.add_vector(at(0, 0).Get(), at(1, 2).Get(), false).Get());
  ASSERT_TRUE(t);
  engine.flag_object(*curve);
  TinyImages images;
  engine.transform_flagged(*t, &images);
  // A circle's image comes with the images of the points it is drawn through.
  gobject_ptr image;
  for (const gobject_ptr& made : images.made)
    if (made->kind() == curve->kind()) image = made;
  ASSERT_TRUE(image);
  ASSERT_EQ(engine.solve(false), constraint_engine::solved);
  double form[6], moved[6];
  FormNow(c, a, form);
  Translated(form, 1, 2, moved);
  ExpectForm(c, *image, s, moved);
}

TEST(TinyCoefficientEquations, TheImageOfTheCurveIsTheImageOfItsEquation) {
  for (const TinyCase& c : kTinyCases) {
    for (const double s : kTinyScales) {
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(s));
      CheckTinyImage(c, s);
    }
  }
}

// A point tied to two such curves from near where they meet lies on both equations.
void CheckTinyMeeting(const TinyCase& c1, const TinyCase& c2, const double near[2], double s) {
  SymFigureEngine engine;
  const SymScalar a = symbolic_test::Var(L"a", 1);
  const gobject_ptr first = TinyCurve(engine, c1, s, a);
  const gobject_ptr second = TinyCurve(engine, c2, s, a);
  ASSERT_TRUE(first && second);
  const gobject_ptr p =
      engine.add_point_xy(SymScalar(ZQReal(near[0] * s)), SymScalar(ZQReal(near[1] * s)), false);
  ASSERT_TRUE(engine.add_incidence(p.Get(), first.Get()));
  ASSERT_TRUE(engine.add_incidence(p.Get(), second.Get()));
  ASSERT_EQ(engine.solve(false), constraint_engine::solved);
  const s_point on = p->position();
  EXPECT_LT(OffCurve(c1.form, on.x.value / s, on.y.value / s), 1e-9);
  EXPECT_LT(OffCurve(c2.form, on.x.value / s, on.y.value / s), 1e-9);
}

TEST(TinyCoefficientEquations, APointOnTwoCurvesLiesOnBothEquations) {
  const struct {
    int first, second;
    double near[2];
  } kPairs[] = {
      {0, 1, {1.02, 3.97}},  // the line and the circle, at (1, 4)
      {0, 5, {0.35, 5.3}},   // the line and the turned hyperbola, at (1/3, 16/3)
  };
  for (const auto& pair : kPairs) {
    const TinyCase& c1 = kTinyCases[pair.first];
    const TinyCase& c2 = kTinyCases[pair.second];
    for (const double s : kTinyScales) {
      SCOPED_TRACE(std::string(c1.what) + " and " + c2.what + " at " + std::to_string(s));
      CheckTinyMeeting(c1, c2, pair.near, s);
    }
  }
}

}  // namespace
