// The test tools' fixture figures, made through the document's adds as the tools make them and
// saved as plain files by the program's writer: a right triangle held by distance and angle
// constraints with its measures, a circle touched by a line, and a locus.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <wx/docview.h>
#include <wx/strconv.h>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znItem.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymVector.h"
#include "view/tests/support/SavedFigures.h"

enum class TestToolFigure { RightTriangle, CircleTangent, Locus };

inline const char* TestToolFigureName(TestToolFigure figure) {
  switch (figure) {
    case TestToolFigure::RightTriangle: return "right_triangle";
    case TestToolFigure::CircleTangent: return "circle_tangent";
    case TestToolFigure::Locus: return "locus";
  }
  return "";
}

// The adds that make each figure in a document, as the tools make them.
struct TestToolFigureHand {
  using Item = std::shared_ptr<znItem>;

  Item Point(double x, double y) {
    Item p = d.AddPoint(s_point(ZQReal(x), ZQReal(y)), 0, ZQReal(0));
    EXPECT_NE(p, nullptr);
    return p;
  }
  static znValuePtr Value(const SymScalar& s) { return MakeValueObject(SymExpression(s)); }

  void Make(TestToolFigure figure) {
    switch (figure) {
      case TestToolFigure::RightTriangle: {
        const Item a = Point(0, 0), b = Point(8, 0), c = Point(0, 6);
        const Item ab = d.AddLineSegment(a, b), bc = d.AddLineSegment(b, c),
                   ca = d.AddLineSegment(c, a);
        ASSERT_TRUE(ab && bc && ca);
        ASSERT_NE(d.AddDistanceConstraint(a, b, Value(SymScalar(8))), nullptr);
        ASSERT_NE(d.AddDistanceConstraint(c, a, Value(SymScalar(6))), nullptr);
        ASSERT_NE(d.AddAngleConstraint(Value(SymScalar(ZQReal(M_PI / 2))), ab, ca,
                                       tqAngleQuadrant(false, false, false)),
                  nullptr);
        ASSERT_NE(d.AddDistanceMeasure(b, c, 0, nullptr, nullptr, false), nullptr);
        ASSERT_NE(d.AddAngleMeasure(tqAngleQuadrant(false, false, false), ab, bc, 0, nullptr,
                                    nullptr, false),
                  nullptr);
        break;
      }
      case TestToolFigure::CircleTangent: {
        const Item circle = d.AddCircle(Point(0, 0), Point(5, 0));
        const Item line = d.AddLineSegment(Point(-6, 6), Point(6, 6));
        ASSERT_TRUE(circle && line);
        ASSERT_NE(d.AddTangency(circle, line, znItemHandle()), nullptr);
        ASSERT_NE(d.AddCircleRadiusMeasure(circle, 0, nullptr, nullptr, false), nullptr);
        // The parametric form, whose value is the curve's point (x, y).
        ASSERT_NE(d.AddEquationMeasure(circle, 0, 0, nullptr, nullptr, 0, false), nullptr);
        break;
      }
      case TestToolFigure::Locus: {
        const SymScalar s(std::wstring(L"s"), ZQReal(0.5), true);
        d.GetEngine()->variables().variables().Add(s);
        const Item traced = Point(0.5, 0.25);
        const SymVector at(s, s * s, false);
        ASSERT_NE(d.AddCoordinateConstraint(
                      traced,
                      MakeValueObject(SymExpression(static_cast<const SymExpressionObject&>(at)))),
                  nullptr);
        ASSERT_NE(d.AddLocus(traced, s, ZQReal(-1), ZQReal(2), false), nullptr);
        break;
      }
    }
  }

  znDoc& d;
};

// The figure made in the document, its results awaited, saved to path as the program saves it;
// the document keeps no file name, so that the runner opens the file afresh.
inline void MakeAndSaveTestToolFigure(znDoc& d, TestToolFigure figure,
                                      const std::filesystem::path& path) {
  TestToolFigureHand{d}.Make(figure);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(AwaitSavedFigureResults());
  // The file's name becomes the document's name inside it.
  d.SetFilename(wxString(path.string()));
  ASSERT_FALSE(SaveSavedFigure(d, path).empty());
  d.SetFilename(wxString());
}

class TestToolFigureTest : public SavedFigureViewTest {
 protected:
  // The test runner opens its figures by their .xml names, as the program does.
  void SetUp() override {
    SavedFigureViewTest::SetUp();
    new wxDocTemplate(manager, "Figure file", "*.xml", "", "xml", "znDoc", "znDrawView",
                      CLASSINFO(znDoc), CLASSINFO(znDrawView));
  }

  // A saved figure's text (UTF-16LE after its byte-order mark) and the same written back.
  static wxString ReadFigureText(const std::filesystem::path& path) {
    const std::string bytes = ReadWholeFile(path);
    return bytes.size() < 2 ? wxString()
                            : wxString(bytes.data() + 2, wxMBConvUTF16LE(), bytes.size() - 2);
  }
  static void WriteFigureText(const std::filesystem::path& path, const wxString& text) {
    const wxCharBuffer units = text.mb_str(wxMBConvUTF16LE());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write("\xff\xfe", 2);
    out.write(units.data(), static_cast<std::streamsize>(units.length()));
  }

  // The figure made in a fresh document, its results awaited, saved to path as the program
  // saves it.
  void MakeFigure(TestToolFigure figure, const std::filesystem::path& path) {
    FreshDocument();
    if (HasFatalFailure()) return;
    MakeAndSaveTestToolFigure(*document, figure, path);
  }
};
