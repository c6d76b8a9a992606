// A figure saved and opened again has the places it was saved with, and saving what was opened
// writes the same text: a triangle whose sides are user variables, beside the inputs a figure
// keeps with it (a variable driving a point round a circle, a point held at two new variables,
// a user function over one of the sides).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/items/znItemVisitor.h"
#include "document/items/znPoint.h"
#include "document/results/znBackgroundEvaluateCancel.h"
#include "engine/core/AlgebraCancel.h"
#include "fileformat/tests/support/StoredFigure.h"
#include "fileformat/znDocReadReport.h"
#include "geometry/symbolic/SymVector.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"

namespace znDocReopenPlaces_test {

struct PointPlaces : znItemVisitor {
  void VisitItem(znItem& item, const znItemHandle&) override {
    s_vector at(0, 0);
    if (dynamic_cast<znPoint*>(&item) && item.GetNumericPosition(at))
      places.push_back(at.x.value), places.push_back(at.y.value);
  }
  std::vector<double> places;
};

std::vector<double> Places(znDoc& document) {
  PointPlaces points;
  document.Accept(points, false);
  return points.places;
}

double Variable(znDoc& document, const wchar_t* name) {
  SymScalar found;
  return document.GetEngine()->variables().variables().Find(CEString(name), found)
             ? found.Value().value
             : NAN;
}

// The window's pixel as the program's view maps it (47 3/11 pixels a unit).
s_point Model(double x, double y) {
  const double k = 11.0 / 520;
  return s_point((x - 150) * k - 4.503205128205128, 4.022435897435898 - (y - 150) * k);
}

struct Parts {
  const char* name;
  bool circle;    // t drives a point round a circle
  bool held;      // a point held at two new coordinate variables
  bool function;  // f(x) = a x
};

class ReopenPlacesTest : public ::testing::TestWithParam<Parts> {
 protected:
  ReopenPlacesTest() {
    AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new znBackgroundEvaluateCancel));
    RegisterSymbolicGeometryKinds();
  }
  ~ReopenPlacesTest() override { AlgebraCancel::ClearCanceller(); }

  static znValuePtr ValueOf(const SymExpression& e) { return MakeValueObject(e); }
  static void Build(znDoc& doc, const Parts& parts) {
    const SymScalar sides[3] = {SymScalar(std::wstring(L"a"), ZQReal(5.5), true),
                                SymScalar(std::wstring(L"b"), ZQReal(4.5), true),
                                SymScalar(std::wstring(L"c"), ZQReal(4), true)};
    for (const SymScalar& side : sides) doc.GetEngine()->variables().variables().Add(side);
    const auto A = doc.AddPoint(Model(420, 220), 0, ZQReal(0));
    const auto B = doc.AddPoint(Model(300, 420), 0, ZQReal(0));
    const auto C = doc.AddPoint(Model(560, 420), 0, ZQReal(0));
    ASSERT_TRUE(doc.AddLineSegment(A, B) && doc.AddLineSegment(A, C) && doc.AddLineSegment(B, C));
    ASSERT_NE(doc.AddDistanceConstraint(B, C, ValueOf(SymExpression(sides[0]))), nullptr);
    ASSERT_NE(doc.AddDistanceConstraint(A, C, ValueOf(SymExpression(sides[1]))), nullptr);
    ASSERT_NE(doc.AddDistanceConstraint(A, B, ValueOf(SymExpression(sides[2]))), nullptr);
    if (parts.circle) {
      const SymScalar t(std::wstring(L"t"), ZQReal(0.25), true);
      doc.GetEngine()->variables().variables().Add(t);
      const auto circle = doc.AddCircle(doc.AddPoint(Model(150, 150), 0, ZQReal(0)),
                                        doc.AddPoint(Model(220, 150), 0, ZQReal(0)));
      ASSERT_TRUE(circle);
      const auto moved = doc.AddPoint(Model(150, 220), 0, ZQReal(0));
      ASSERT_NE(doc.AddPointProportionality(circle, moved, ValueOf(SymExpression(t))), nullptr);
    }
    if (parts.held) {
      const s_point where = Model(640, 260);
      const auto held = doc.AddPoint(where, 0, ZQReal(0));
      std::vector<ZQName> names(2);
      doc.GetEngine()->name_array(4, names);
      const SymVector pair(SymScalar(names[0], where.x, false), SymScalar(names[1], where.y, false),
                           false);
      ASSERT_NE(doc.AddCoordinateConstraint(
                    held, ValueOf(SymExpression(static_cast<const SymExpressionObject&>(pair)))),
                nullptr);
    }
    if (parts.function) {
      ASSERT_TRUE(doc.functions.DefineFromText("f", "a*x"));
    }
  }
};

TEST_P(ReopenPlacesTest, TheOpenedFigureHasTheSavedPlacesAndWritesTheSameText) {
  StoredDocument made;
  Build(made.document, GetParam());
  if (HasFatalFailure()) return;
  made.SettleResults();
  const std::vector<double> saved = Places(made.document);
  const std::vector<std::uint8_t> file =
      znDocIO::WriteText(made.document, znDocIO::kFileVariant, true);

  StoredDocument opened;
  znDocReadReport report;
  ASSERT_TRUE(znDocIO::LoadBytes(opened.document, file.data(), file.size(), &report))
      << report.reason;
  EXPECT_TRUE(report.dropped.empty());
  opened.SettleResults();
  // The sides come back with the values they were saved with.
  for (const wchar_t* side : {L"a", L"b", L"c"})
    EXPECT_EQ(Variable(opened.document, side), Variable(made.document, side)) << side;
  const std::vector<double> places = Places(opened.document);
  ASSERT_EQ(places.size(), saved.size());
  for (std::size_t i = 0; i < saved.size(); ++i)
    EXPECT_NEAR(places[i], saved[i], 1e-9) << "point " << i / 2 << (i % 2 ? " y" : " x");
  const std::vector<std::uint8_t> again =
      znDocIO::WriteText(opened.document, znDocIO::kFileVariant, true);
  const std::wstring first = Utf16ToText(std::string(file.begin(), file.end()));
  const std::wstring second = Utf16ToText(std::string(again.begin(), again.end()));
  std::string why;
  EXPECT_TRUE(first == second && SameFigureText(first, second, 0, &why)) << why;
}

INSTANTIATE_TEST_SUITE_P(Figures, ReopenPlacesTest,
                         ::testing::Values(Parts{"Triangle", false, false, false},
                                           Parts{"TriangleAndFunction", false, false, true},
                                           Parts{"TriangleCircleAndHeldPoint", true, true, false},
                                           Parts{"EveryInput", true, true, true}),
                         [](const ::testing::TestParamInfo<Parts>& entry) {
                           return std::string(entry.param.name);
                         });

}  // namespace znDocReopenPlaces_test
