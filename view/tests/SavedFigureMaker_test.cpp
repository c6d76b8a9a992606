// Makes the saved figures of tests/figures/ through the document's adds, as a user's tools make
// them, and saves each with the program's writer. Disabled: run it on purpose to make the files
// again (view_tests --gtest_also_run_disabled_tests --gtest_filter='SavedFigureMaker.*').
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "document/edit/znBoxSettings.h"
#include "document/edit/znFunctionRequest.h"
#include "document/items/tqAngleQuadrant.h"
#include "document/items/znItem.h"
#include "document/items/znLine.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/parser/AlgebraParser.h"
#include "geometry/mechanics/znSpringDamperActuatorParams.h"
#include "geometry/numeric/s_line.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymVector.h"
#include "render/geometry/znViewGeometry.h"
#include "view/tests/support/SavedFigures.h"
#include "view/tests/support/ViewWindowTest.h"
#include "view/znDrawView.h"

namespace {

using Item = std::shared_ptr<znItem>;

// Page millimetres per model unit: a unit spans 12.7 pixels on the screen, as a figure of
// about 30 units wide fits the 800 by 600 canvas.
constexpr double kFigureModelScale = 12.7 * 25.4 / 96;
// Page millimetres per screen pixel.
constexpr double kPagePerPixel = 25.4 / 96;

// The adds a figure is made with, on the fixture's document and view.
class FigureHand {
 public:
  FigureHand(znDoc& document, const znViewGeometry& geometry) : d(document), g(geometry) {}

  // A failed add is recorded by EXPECT and null is returned, so the recipe runs on and the test
  // stops later at its HasFailure check. Pass false for label when the point only carries another
  // construction.
  Item Point(double x, double y, bool label = true) {
    Item p = d.AddPoint(s_point(ZQReal(x), ZQReal(y)), 0, ZQReal(0));
    EXPECT_NE(p, nullptr);
    if (p && label) d.AddPointLabel(p);
    return p;
  }
  Item Segment(const Item& a, const Item& b) {
    Item s = d.AddLineSegment(a, b);
    EXPECT_NE(s, nullptr);
    return s;
  }
  // A variable of the figure, as the tools that make one add it.
  SymScalar Variable(const wchar_t* name, double value) {
    SymScalar v(std::wstring(name), ZQReal(value), true);
    // The variable goes into the engine's own table before a constraint or measure refers to it by
    // name.
    d.GetEngine()->variables().variables().Add(v);
    return v;
  }
  // The infinite line added last.
  Item LastLine() const {
    // Keeps overwriting the match while walking the draw order, so the last infinite line wins;
    // null when there is none. This gives the newest line only as long as added items come later
    // in that order.
    Item last;
    for (const Item& item : d.itemSet->drawOrder.Entries())
      if (std::dynamic_pointer_cast<znLineInfinite>(item)) last = item;
    return last;
  }
  static znValuePtr Value(const SymScalar& s) { return MakeValueObject(SymExpression(s)); }
  static znValuePtr Value(double v) { return MakeValueObject(SymExpression(SymScalar(ZQReal(v)))); }
  static SymScalar Parsed(const wchar_t* text) {
    AlgebraParser parser(1);
    // The text must parse to a scalar, as nothing is checked here before the result is used.
    return parser.Parse(text, true).Object()->AsScalar();
  }

  znDoc& d;
  const znViewGeometry& g;
};

// The name serves three times: as the stem of the saved file, as the name of the screenshot and as
// the suffix of the test's name.
struct FigureRecipe {
  const char* name;
  std::function<void(FigureHand&)> make;
};

// The angle measure at the corner between the two sides whose real value is the corner's
// angle: the quadrant is found as a user finds it, by trying.
Item CornerAngle(FigureHand& h, const Item& first, const Item& second, double want, int mode) {
  // The two low bits of i become the two flags, so i = 2 tries (false, true) and the four rounds
  // cover each combination.
  for (int i = 0; i < 4; ++i) {
    const tqAngleQuadrant quadrant((i & 1) != 0, (i & 2) != 0, false);
    // The trial measure is made in mode 1, whatever mode the caller wants, because its number has
    // to be read back. It is removed again before the comparison, so a wrong quadrant leaves
    // nothing in the figure.
    const Item real = h.d.AddAngleMeasure(quadrant, first, second, 1, nullptr, nullptr, false);
    if (!real) continue;
    const SymExpression value = GetValueExpression(real->GetResult(0).GetValue(), 0);
    // A result that is no scalar becomes -1, which can't match an angle from AngleAt, as those are
    // never negative.
    const double number = value.HoldsScalar() ? value.Object()->AsScalar().Value().value : -1;
    h.d.itemSet->Remove(real);
    if (std::fabs(number - want) < 1e-6)
      return h.d.AddAngleMeasure(quadrant, first, second, mode, nullptr, nullptr, false);
  }
  ADD_FAILURE() << "no quadrant gives the angle " << want;
  return nullptr;
}

// The unsigned angle at p between the rays to q and r, from 0 to pi, as atan2 of the cross
// product's size and the dot product. For the corner (-3, 8) with (-10, -6) and (12, -5) the rays
// are (-7, -14) and (15, -13), the products 301 and 77, and the angle about 1.32 radians. Unlike
// an arc cosine this needs no division by the lengths.
double AngleAt(const Item& p, const Item& q, const Item& r) {
  s_vector a(0, 0), b(0, 0), c(0, 0);
  p->GetNumericPosition(a);
  q->GetNumericPosition(b);
  r->GetNumericPosition(c);
  const double ux = (b.x - a.x).value, uy = (b.y - a.y).value;
  const double vx = (c.x - a.x).value, vy = (c.y - a.y).value;
  return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy);
}

// The lambdas return void, as the ASSERT macros need. Such a macro leaves only the lambda, so the
// test must look for failures itself after the call.
const FigureRecipe kRecipes[] = {
    {"triangle_sides",
     [](FigureHand& h) {
       const Item a = h.Point(-3, 8), b = h.Point(-10, -6), c = h.Point(12, -5);
       const Item ab = h.Segment(a, b), bc = h.Segment(b, c), ca = h.Segment(c, a);
       // Each side is named after the opposite corner. The points are placed near the wanted
       // lengths: BC is drawn about 22.02 long for 22, CA 19.85 for 18 and AB 15.65 for 15.
       const SymScalar sa = h.Variable(L"a", 22), sb = h.Variable(L"b", 18),
                       sc = h.Variable(L"c", 15);
       EXPECT_NE(h.d.AddDistanceConstraint(b, c, FigureHand::Value(sa)), nullptr);
       EXPECT_NE(h.d.AddDistanceConstraint(c, a, FigureHand::Value(sb)), nullptr);
       EXPECT_NE(h.d.AddDistanceConstraint(a, b, FigureHand::Value(sc)), nullptr);
       // The wanted angle comes from the points' numeric positions at this moment, not from the
       // three side lengths.
       EXPECT_NE(CornerAngle(h, ab, ca, AngleAt(a, b, c), 0), nullptr);
       (void)bc;
     }},
    {"circle_three_points",
     [](FigureHand& h) {
       const Item a = h.Point(-12, 2), b = h.Point(-2, 11), c = h.Point(10, -4);
       h.Segment(a, b);
       h.Segment(b, c);
       // Each point of a perpendicular bisector is equally far from both ends, so the crossing of
       // the two is equally far from a, b and c, and a circle through a passes through all three.
       ASSERT_NE(h.d.AddPerpendicularBisector(a, b), nullptr);
       // Fetched before the second bisector is added, since LastLine would then find that one.
       const Item first = h.LastLine();
       ASSERT_NE(h.d.AddPerpendicularBisector(b, c), nullptr);
       const Item second = h.LastLine();
       // The two lines must differ, or there would be no single crossing to use as the centre.
       ASSERT_TRUE(first && second && first != second);
       const Item centre = h.d.AddIntersection(first, second);
       ASSERT_NE(centre, nullptr);
       EXPECT_NE(h.d.AddCircle(centre, a), nullptr);
     }},
    {"conics",
     [](FigureHand& h) {
       const Item f = h.Point(-14, 6), g = h.Point(-4, 6), p = h.Point(-9, 10);
       EXPECT_NE(h.d.AddEllipse(f, g, p), nullptr);
       const Item k = h.Point(6, 4), l = h.Point(12, 4), q = h.Point(10, 5);
       EXPECT_NE(h.d.AddHyperbola(k, l, q), nullptr);
       const Item focus = h.Point(0, -6), vertex = h.Point(0, -9);
       EXPECT_NE(h.d.AddParabola(focus, vertex), nullptr);
     }},
    {"function_graphs",
     [](FigureHand& h) {
       // The running variable is built with false, where Variable passes true, and it is not added
       // to the engine's table.
       const SymScalar x(std::wstring(L"X"), ZQReal(0), false);
       znFunctionRequest sine;
       sine.variable = x;
       sine.first = FigureHand::Parsed(L"4*sin(X/2)");
       EXPECT_NE(h.d.AddFunction(sine), nullptr);
       const SymScalar t(std::wstring(L"T"), ZQReal(0), false);
       znFunctionRequest curve;
       curve.form = znFunctionRequest::kParametric;
       curve.variable = t;
       // Both parts repeat after 2 pi, so the curve closes: T = 0 and T = 2 pi both give (6, 0).
       // It stays within 6 units of the origin.
       curve.first = FigureHand::Parsed(L"6*cos(3*T)");
       curve.second = FigureHand::Parsed(L"6*sin(2*T)");
       curve.start = ZQReal(0);
       curve.end = ZQReal(2 * M_PI);
       EXPECT_NE(h.d.AddFunction(curve), nullptr);
     }},
    {"mass_and_spring",
     [](FigureHand& h) {
       const Item anchor = h.Point(-10, 6), bob = h.Point(6, -4);
       // The value as the coordinate tool makes it, with numbers for its names.
       const SymVector at(SymScalar(ZQReal(-10)), SymScalar(ZQReal(6)), false);
       EXPECT_NE(
           h.d.AddCoordinateConstraint(
               anchor, MakeValueObject(SymExpression(static_cast<const SymExpressionObject&>(at)))),
           nullptr);
       h.Segment(anchor, bob);
       znSpringDamperActuatorParams params;
       params.SetSpring(SymScalar(ZQReal(12)), SymScalar(ZQReal(5)), true);
       EXPECT_NE(h.d.AddSpringDamperActuator(anchor, bob, params), nullptr);
       EXPECT_NE(h.d.AddMass(bob, FigureHand::Value(2)), nullptr);
     }},
    {"labels_and_annotations",
     [](FigureHand& h) {
       const Item a = h.Point(-12, -6), b = h.Point(4, -6), c = h.Point(-4, 6);
       const Item ab = h.Segment(a, b), ac = h.Segment(a, c);
       EXPECT_NE(h.d.AddDistanceAnnotation(a, b, MUIObjectPtr(CEString(L"d"))), nullptr);
       // An annotation carries a given text and no measured number, so there is no value for a
       // search such as CornerAngle's to compare, and the quadrant is written out.
       EXPECT_NE(h.d.AddAngleAnnotation(tqAngleQuadrant(true, true, false), ab, ac,
                                        MUIObjectPtr(CEString(L"alpha"))),
                 nullptr);
       EXPECT_NE(h.d.AddCongruenceAnnotation(ac), nullptr);
       EXPECT_NE(h.d.AddExpression(s_point(ZQReal(6), ZQReal(8)),
                                   MUIObjectPtr(CEString(L"2^10-24")), 0, nullptr, nullptr),
                 nullptr);
       znTextSettings text;
       // In page millimetres, above and right of the model origin.
       const s_point origin = h.g.GetModelOrigin();
       // Page y grows downwards, hence the minus for a place above the origin. The offsets come to
       // about 42.3 mm right and 63.5 mm up, and the box to 47.6 by 6.35 mm.
       text.rectangle =
           wxRealRect(origin.x.value + 160 * kPagePerPixel, origin.y.value - 240 * kPagePerPixel,
                      180 * kPagePerPixel, 24 * kPagePerPixel);
       text.text = "<html>A triangle's sides</html>";
       EXPECT_NE(h.d.AddText(text), nullptr);
     }},
    {"infinite_lines",
     [](FigureHand& h) {
       const Item line = h.d.AddLineInfinite(s_line(ZQReal(1), ZQReal(-2), ZQReal(3)), {});
       ASSERT_NE(line, nullptr);
       // Both constructions go through this one point, so the parallel and the perpendicular cross
       // there.
       const Item p = h.Point(5, 7);
       EXPECT_NE(h.d.AddParallelLine(line, p), nullptr);
       EXPECT_NE(h.d.AddPerpendicularLine(line, p), nullptr);
     }},
    {"polygons",
     [](FigureHand& h) {
       // As the polyline tool closes one: its sides selected.
       const Item a = h.Point(-14, -6), b = h.Point(-4, -8), c = h.Point(-6, 4),
                  e = h.Point(-15, 2);
       // A braced list is evaluated from left to right, so the segments are added in the order of
       // the outline, each starting where the last one ended and the fourth returning to a.
       const std::vector<znItemHandle> sides = {h.Segment(a, b), h.Segment(b, c), h.Segment(c, e),
                                                h.Segment(e, a)};
       // Cleared first, so that the four sides are the whole selection when the polygon is made.
       h.d.ClearSelection();
       for (const znItemHandle& side : sides) side.lock()->SetSelected(true);
       const Item quad = h.d.AddPolygon(sides);
       ASSERT_NE(quad, nullptr);
       h.d.ClearSelection();
       const Item centre = h.Point(8, 0), vertex = h.Point(13, 0);
       // The count is a variable with the value 6 and not a plain number, so the figure also holds
       // an n-gon that depends on a name.
       SymScalar count(std::wstring(L"n"), ZQReal(6), true);
       h.d.GetEngine()->variables().variables().Add(count);
       const Item hexagon = h.d.AddNGon(centre, vertex, count);
       ASSERT_NE(hexagon, nullptr);
       // With the vertex 5 units from the centre the hexagon's area is about 64.95; the
       // quadrilateral's perimeter is about 39.65.
       EXPECT_NE(h.d.AddAreaMeasure(hexagon, 0), nullptr);
       EXPECT_NE(h.d.AddPerimeterMeasure(quad, 1), nullptr);
     }},
    {"measures",
     [](FigureHand& h) {
       // Chosen for plain results: a to b is 10 along and 10 up, so the distance is 10 times the
       // root of 2 and the slope 1, and the circle around c has radius 5.
       const Item a = h.Point(-12, -4), b = h.Point(-2, 6), c = h.Point(8, -2), r = h.Point(13, -2);
       const Item ab = h.Segment(a, b);
       EXPECT_NE(h.d.AddDistanceMeasure(a, b, 0, nullptr, nullptr, false), nullptr);
       EXPECT_NE(h.d.AddCoordinateMeasure(b, 1, nullptr, nullptr, false), nullptr);
       EXPECT_NE(h.d.AddDirectionMeasure(ab, 0, 0, nullptr, nullptr, false), nullptr);
       const Item circle = h.d.AddCircle(c, r);
       ASSERT_NE(circle, nullptr);
       EXPECT_NE(h.d.AddCircleRadiusMeasure(circle, 0, nullptr, nullptr, false), nullptr);
       EXPECT_NE(h.d.AddEquationMeasure(circle, 1, 0, nullptr, nullptr, 0, false), nullptr);
     }},
    {"arc_and_reflection",
     [](FigureHand& h) {
       const Item centre = h.Point(-8, 2), rim = h.Point(-2, 2);
       const Item circle = h.d.AddCircle(centre, rim);
       ASSERT_NE(circle, nullptr);
       const Item arc = h.d.AddArc(circle, ZQReal(0.3), ZQReal(2.2), nullptr, nullptr);
       ASSERT_NE(arc, nullptr);
       EXPECT_NE(h.d.AddArcDistanceMeasure(arc, 1, nullptr, nullptr, false), nullptr);
       const Item p = h.Point(4, 2), q = h.Point(8, 6), r = h.Point(10, 1);
       const Item pq = h.Segment(p, q), qr = h.Segment(q, r);
       // The mirror's ends stay unlabelled. The points p, q and r all lie above the mirror, so the
       // images fall below it without crossing the originals; q at (8, 6) lands near (3.3, -15.2).
       const Item m = h.Point(3, -4, false), n = h.Point(12, -6, false);
       const Item mirror = h.Segment(m, n);
       EXPECT_NE(h.d.AddReflection({pq, qr}, mirror), nullptr);
     }},
};

class SavedFigureMaker : public SavedFigureViewTest,
                         public ::testing::WithParamInterface<FigureRecipe> {};

TEST_P(SavedFigureMaker, DISABLED_MakesAndSavesTheFigure) {
  std::filesystem::path folder;
  ASSERT_TRUE(SavedFigureFolder(folder));
  const FigureRecipe& recipe = GetParam();
  const std::filesystem::path path = folder / (std::string(recipe.name) + ".xml");
  // Named as opening the file names it, so that the saved file is what saving it again writes.
  document->SetFilename(wxString(path.string()), true);
  document->SetTitle(wxString(path.filename().string()));
  ASSERT_TRUE(view->GetGeometry()->SetModelScale(kFigureModelScale));
  FigureHand hand(*document, *view->GetGeometry());
  recipe.make(hand);
  // Catches failures from the recipe and its helpers, expectations included, so that a figure with
  // a missing item is never written to the folder.
  ASSERT_FALSE(HasFailure());
  // The results are asked for and then awaited, so that the picture and the file are made after
  // the measures have been worked out.
  document->UpdateSymbolicResults(false);
  ASSERT_TRUE(AwaitSavedFigureResults());
  // The figures are made about the model origin: it goes to the canvas's middle, once the view
  // has handled what the figure's adds asked of it. Without the grid, what the test finds
  // inked is the items' own.
  view->GetGeometry()->CentreOn(s_point(0, 0));
  SendCommand("VIEW_GRID");
  YieldPending();
  Screenshot(recipe.name);
  std::string saved = SaveSavedFigure(*document, path);
  ASSERT_FALSE(saved.empty());
  // Opened and saved until saving what was opened writes the file again: the stored figure is
  // one the program reads and writes unchanged.
  TemporaryFolder again;
  // Round 0 opens the first save; a difference makes the new text the stored file and starts
  // another round. If round 0 differs and round 1 agrees, the file keeps what round 0 wrote. Four
  // rounds, 0 to 3, may run before the test fails.
  for (int round = 0;; ++round) {
    ASSERT_LT(round, 4) << recipe.name << " changes each time it is opened and saved";
    if (round > 0)
      std::cerr << recipe.name << ": saved again after opening, round " << round << "\n";
    Open(path);
    // A fatal failure inside Open returns only from Open, so it has to be checked for here.
    if (HasFatalFailure()) return;
    // Saved to the temporary folder, so the figure's own file stays as it is until the two texts
    // have been compared.
    const std::string next = SaveSavedFigure(*document, again.File("figure.xml"));
    if (next == saved) break;
    saved = next;
    // The unnamed stream is closed at the end of this statement, so the next Open reads a complete
    // file. Binary mode keeps line ends from being translated, which would spoil the comparison of
    // bytes.
    std::ofstream(path, std::ios::binary) << saved;
  }
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique, which binds each recipe's name as well.
INSTANTIATE_TEST_SUITE_P(Figures, SavedFigureMaker, ::testing::ValuesIn(kRecipes),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
