// Equation constraints typed with real numbers at figure scales where their coefficients fall
// below the engine's zero for a real: added, edited, saved and opened, the curve is the equation's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "document/items/znCircle.h"
#include "document/items/znConic.h"
#include "document/items/znEquationConstraint.h"
#include "document/items/znLine.h"
#include "document/tests/support/QuantityFigure.h"
#include "fileformat/tests/support/RoundTrip.h"
#include "fileformat/tests/support/StoredFigure.h"
#include "geometry/solver/gellipse.h"
#include "geometry/symbolic/tests/support/ScaleFreeCurveForm.h"

namespace znDocTinyCoefficientEquation_test {

enum class Kind { Line, Circle, Ellipse, Hyperbola };

// An equation in x and y with S the scale, and the same curve in X = x/S and Y = y/S as
// (a11, a22, a12, a13, a23, a33) of a11 X² + a22 Y² + 2 a12 XY + 2 a13 X + 2 a23 Y + a33.
struct Case {
  const char* what;
  Kind kind;
  const wchar_t* equation;
  double form[6];
};

const Case kCases[] = {
    {"a line", Kind::Line, L"x/S^2+y/(2*S^2)=3/S", {0, 0, 0, 0.5, 0.25, -3}},
    {"a circle", Kind::Circle, L"((x-3*S)^2+(y-4*S)^2)/(2*S^2)=2", {1, 1, 0, -3, -4, 21}},
    {"an ellipse", Kind::Ellipse, L"(x-S)^2/(4*S^2)+(y+2*S)^2/S^2=1", {0.25, 1, 0, -0.25, 2, 3.25}},
    {"a hyperbola", Kind::Hyperbola, L"x^2/(4*S^2)-(y-S)^2/S^2=1", {0.25, -1, 0, 0, 1, -2}},
};

const double kScales[] = {1e-4, 1e-2, 1.0, 1e2, 1e4};

// The equation as the user types it, the scale a real: "10000.000000".
std::wstring Typed(const Case& c, double s) {
  char number[64];
  std::snprintf(number, sizeof number, "%.6f", s);
  const std::wstring real(number, number + std::char_traits<char>::length(number));
  std::wstring text = c.equation;
  for (std::size_t at = text.find(L'S'); at != std::wstring::npos; at = text.find(L'S'))
    text.replace(at, 1, real);
  return text;
}

template <class Item>
std::shared_ptr<Item> FirstOf(znDoc& document) {
  for (const auto& item : document.itemSet->drawOrder.Entries())
    if (auto held = std::dynamic_pointer_cast<Item>(item)) return held;
  return nullptr;
}

std::shared_ptr<znItem> CurveOf(const Case& c, znDoc& document) {
  switch (c.kind) {
    case Kind::Line: return FirstOf<znLineInfinite>(document);
    case Kind::Circle: return FirstOf<znCircle>(document);
    default: return FirstOf<znConic>(document);
  }
}

// The numeric curve's equation in X and Y, in the order of the cases' forms.
void ScaleFreeForm(const Case& c, const gobject& curve, double s, double out[6]) {
  const ScaleFreeCurve kind = c.kind == Kind::Line     ? ScaleFreeCurve::Line
                              : c.kind == Kind::Circle ? ScaleFreeCurve::Circle
                                                       : ScaleFreeCurve::Conic;
  ::ScaleFreeForm(kind, curve, s, out);
}

// The document's curve is the case's up to a common factor, to 1e-9 of its coefficients.
void ExpectCurve(const Case& c, znDoc& document, double s) {
  const auto curve = CurveOf(c, document);
  ASSERT_TRUE(curve);
  const gobject_ptr object = curve->GetGeometry();
  ASSERT_TRUE(object);
  double got[6];
  ScaleFreeForm(c, *object, s, got);
  double dot = 0, norm = 0, size = 0;
  for (int i = 0; i < 6; ++i) {
    dot += got[i] * c.form[i];
    norm += c.form[i] * c.form[i];
    size = std::max(size, std::abs(c.form[i]));
  }
  const double k = dot / norm;
  ASSERT_GT(std::abs(k), 0);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(got[i] / k, c.form[i], 1e-9 * size) << i;
}

class TinyCoefficientEquation : public QuantityFigure {
 protected:
  // The case's curve drawn near its place at the scale.
  static std::shared_ptr<znItem> Draw(const Case& c, znDoc& d, double s) {
    const auto at = [&](double x, double y) {
      return d.AddPoint(s_point(ZQReal(x * s), ZQReal(y * s)), 0, ZQReal(0));
    };
    switch (c.kind) {
      case Kind::Line: return d.AddLineInfinite(s_line(ZQReal(1), ZQReal(1), ZQReal(-s)), {});
      case Kind::Circle: return d.AddCircle(at(3, 4), at(5, 4));
      case Kind::Ellipse: return d.AddEllipse(at(-1, -2), at(3, -2), at(1, -1));
      case Kind::Hyperbola: return d.AddHyperbola(at(-3, 1), at(3, 1), at(2.5, 1.2));
    }
    return nullptr;
  }
  static znValuePtr TypedValue(const std::wstring& text) {
    znValuePtr value;
    MakeValueObjectFromText(value, CEString(text.c_str()));
    return value;
  }
};

// Typed, the constraint is added and holds the curve, and so does its label typed back; saved
// and opened it holds the same curve, and the opened figure saves the same text again.
TEST_F(TinyCoefficientEquation, ATypedEquationHoldsItsCurveThroughASaveAndAnOpen) {
  for (const Case& c : kCases)
    for (const double s : kScales) {
      SCOPED_TRACE(std::string(c.what) + " at scale " + std::to_string(s));
      StorageScope storage;
      StoredDocument stored;
      znDoc& d = stored.document;
      const auto curve = Draw(c, d, s);
      ASSERT_TRUE(curve);
      const auto constraint = std::dynamic_pointer_cast<znEquationConstraint>(
          d.AddEquationConstraint(curve, 1, TypedValue(Typed(c, s))));
      ASSERT_TRUE(constraint);
      ExpectCurve(c, d, s);
      // The editor's starting text, typed back, is the same curve.
      const wxString label = constraint->GetEquationText();
      ASSERT_FALSE(label.empty());
      EXPECT_TRUE(d.SetItemText(constraint, label, false)) << label;
      ExpectCurve(c, d, s);

      const std::wstring text = round_trip::ExpectRoundTrip(d, 10 * s);
      round_trip::Document read;
      EXPECT_TRUE(round_trip::ReadText(read.document, text).empty());
      ASSERT_TRUE(FirstOf<znEquationConstraint>(read.document));
      ExpectCurve(c, read.document, s);
      EXPECT_EQ(Utf16ToText(WriteItemsBytes(&read.document)), text);
    }
}

// The constraint made from the curve's template equation takes the typed equation as its value.
TEST_F(TinyCoefficientEquation, EditingAnEquationConstraintToATypedEquationMovesTheCurve) {
  for (const Case& c : kCases)
    for (const double s : kScales) {
      SCOPED_TRACE(std::string(c.what) + " at scale " + std::to_string(s));
      StorageScope storage;
      StoredDocument stored;
      znDoc& d = stored.document;
      const auto curve = Draw(c, d, s);
      ASSERT_TRUE(curve);
      const SymScalar start =
          d.GetEquationTemplate(static_cast<int>(znItem::GetGeometryKind(curve)), curve);
      const auto constraint =
          d.AddEquationConstraint(curve, 1, MakeValueObject(SymExpression(start)));
      ASSERT_TRUE(constraint);
      ASSERT_TRUE(d.SetItemText(constraint, wxString(Typed(c, s)), false));
      ExpectCurve(c, d, s);
      const std::wstring text = round_trip::ExpectRoundTrip(d, 10 * s);
      round_trip::Document read;
      EXPECT_TRUE(round_trip::ReadText(read.document, text).empty());
      ExpectCurve(c, read.document, s);
    }
}

}  // namespace znDocTinyCoefficientEquation_test
