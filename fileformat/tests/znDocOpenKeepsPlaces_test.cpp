// A figure opened from its file keeps the numbers the file holds: saved again it gives the text
// it was read from, though its places went through fifteen decimals and the open solves it; a
// conic keeps the numbers its read points give it; a file whose figure misses its relations is
// still solved on opening.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "document/items/znItem.h"
#include "document/items/znLine.h"
#include "engine/nodes/SymScalar.h"
#include "fileformat/tests/support/StoredFigure.h"
#include "fileformat/znDocIOOptions.h"
#include "geometry/numeric/conic_kernels.h"
#include "geometry/numeric/s_line.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/gcentral_conic.h"
#include "geometry/solver/gobject_cast.h"
#include "toolkit/tests/support/RecordingScreenServices.h"
#include "toolkit/tests/support/TemporaryFolder.h"

namespace znDocOpenKeepsPlaces_test {

using Item = std::shared_ptr<znItem>;

znValuePtr Number(double v) {
  return MakeValueObject(SymExpression(SymScalar(ZQReal(v))));
}

Item At(znDoc& d, double x, double y) {
  return d.AddPoint(s_point(ZQReal(x), ZQReal(y)), 0, ZQReal(0));
}

// Lines whose normals and constants no decimal text holds exactly.
void ParallelAndPerpendicular(znDoc& d) {
  const Item line = d.AddLineInfinite(s_line(ZQReal(1), ZQReal(-2), ZQReal(3)), {});
  const Item p = At(d, 5, 7);
  EXPECT_NE(d.AddParallelLine(line, p), nullptr);
  EXPECT_NE(d.AddPerpendicularLine(line, p), nullptr);
}

// A centre found as the meeting of two perpendicular bisectors, and the circle about it.
void CircleThroughThreePoints(znDoc& d) {
  const Item a = At(d, -12, 2), b = At(d, -2, 11), c = At(d, 10, -4);
  ASSERT_NE(d.AddPerpendicularBisector(a, b), nullptr);
  ASSERT_NE(d.AddPerpendicularBisector(b, c), nullptr);
  Item first, second;
  for (const Item& item : d.itemSet->drawOrder.Entries())
    if (std::dynamic_pointer_cast<znLineInfinite>(item)) (first ? second : first) = item;
  const Item centre = d.AddIntersection(first, second);
  ASSERT_NE(centre, nullptr);
  EXPECT_NE(d.AddCircle(centre, a), nullptr);
}

void TriangleBySides(znDoc& d) {
  const Item a = At(d, -3, 8), b = At(d, -10, -6), c = At(d, 12, -5);
  EXPECT_NE(d.AddDistanceConstraint(b, c, Number(22)), nullptr);
  EXPECT_NE(d.AddDistanceConstraint(c, a, Number(18)), nullptr);
  EXPECT_NE(d.AddDistanceConstraint(a, b, Number(15)), nullptr);
}

// The lines with two segments without a common end held congruent, and a point held on a
// circle: the congruence's vertex and the point's place along the circle are the solve's alone.
void CongruenceAndPointOnCircle(znDoc& d) {
  ParallelAndPerpendicular(d);
  const Item a = At(d, -7, 1), b = At(d, 4, 6), c = At(d, 9, -3), e = At(d, 2, -11);
  const Item first = d.AddLineSegment(a, b), second = d.AddLineSegment(c, e);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(d.AddCongruenceConstraint(first, second, true), nullptr);
  const Item circle = d.AddCircle(a, c);
  ASSERT_NE(circle, nullptr);
  const Item on = At(d, 3, 9);
  EXPECT_NE(d.AddIncidence(on, circle), nullptr);
}

// A conic over the corners of a triangle held by its sides, which the solve moves in their last
// digits, and what is read off the conic: the tangent at a point placed on it, and the crossings
// with a line whose numbers no decimal text holds exactly.
void ConicOnTriangle(znDoc& d, const std::function<Item(znDoc&, Item, Item, Item)>& conic) {
  const Item a = At(d, -3, 8), b = At(d, -10, -6), c = At(d, 12, -5);
  EXPECT_NE(d.AddDistanceConstraint(b, c, Number(22)), nullptr);
  EXPECT_NE(d.AddDistanceConstraint(c, a, Number(18)), nullptr);
  EXPECT_NE(d.AddDistanceConstraint(a, b, Number(15)), nullptr);
  const Item made = conic(d, a, b, c);
  ASSERT_NE(made, nullptr);
  Item on = d.AddPointOnObjects(s_point(0, 9), made->GetGeometry(), gobject_ptr(), ZQReal(0));
  ASSERT_NE(on, nullptr);
  EXPECT_NE(d.AddTangentToCurve(made, on), nullptr);
  const Item line = d.AddLineInfinite(s_line(ZQReal(1), ZQReal(-3), ZQReal(2)), {});
  EXPECT_NE(d.AddIntersection(made, line), nullptr);
}

void EllipseByFoci(znDoc& d) {
  ConicOnTriangle(d, [](znDoc& e, Item a, Item b, Item c) { return e.AddEllipse(b, c, a); });
}

void HyperbolaByFoci(znDoc& d) {
  ConicOnTriangle(d, [](znDoc& e, Item a, Item b, Item c) { return e.AddHyperbola(a, c, b); });
}

void ParabolaByVertexAndFocus(znDoc& d) {
  ConicOnTriangle(d, [](znDoc& e, Item a, Item b, Item) { return e.AddParabola(a, b); });
}

// The first line where the two texts differ, both versions; empty when they are the same.
std::string FirstDifference(const std::string& a, const std::string& b) {
  const std::wstring x = Utf16ToText(a), y = Utf16ToText(b);
  std::size_t i = 0, j = 0;
  while (i < x.size() || j < y.size()) {
    const std::size_t ei = std::min(x.find(L'\n', i), x.size());
    const std::size_t ej = std::min(y.find(L'\n', j), y.size());
    const std::wstring lx = x.substr(i, ei - i), ly = y.substr(j, ej - j);
    if (lx != ly) return wxString(lx + L"\n" + ly).ToStdString();
    i = ei + 1;
    j = ej + 1;
  }
  return {};
}

struct Figure {
  const char* name;
  std::function<void(znDoc&)> make;
};

const Figure kFigures[] = {
    {"parallel_and_perpendicular", ParallelAndPerpendicular},
    {"circle_three_points", CircleThroughThreePoints},
    {"triangle_by_sides", TriangleBySides},
    {"congruence_and_point_on_circle", CongruenceAndPointOnCircle},
};

const Figure kConicFigures[] = {
    {"ellipse_by_foci", EllipseByFoci},
    {"hyperbola_by_foci", HyperbolaByFoci},
    {"parabola_by_vertex_and_focus", ParabolaByVertexAndFocus},
};

class OpenKeepsPlacesTest : public ::testing::Test {
 protected:
  // The document saved under the name, and the file's bytes.
  std::string Save(znDoc& document, const std::string& name) {
    // Titled as opening the file titles it.
    document.SetTitle(wxString(name));
    EXPECT_TRUE(document.OnSaveDocument(folder.File(name)));
    return folder.Read(name);
  }

  StorageScope storage_;
  ScopedScreenRecorder screen_;
  znDocIOOptions options_ = [] {
    znDocIOOptions plain;
    plain.writePlainFiles = true;
    return plain;
  }();
  znDocIOOptionsScope scope_{options_};
  TemporaryFolder folder;
};

TEST_F(OpenKeepsPlacesTest, AnOpenedFigureSavesTheTextItWasReadFrom) {
  std::vector<Figure> figures(std::begin(kFigures), std::end(kFigures));
  figures.insert(figures.end(), std::begin(kConicFigures), std::end(kConicFigures));
  for (const Figure& f : figures) {
    SCOPED_TRACE(f.name);
    const std::string name = std::string(f.name) + ".xml";
    StoredDocument made;
    f.make(made.document);
    ASSERT_FALSE(HasFatalFailure());
    const std::string first = Save(made.document, name);
    ASSERT_FALSE(first.empty());
    // Opened and saved twice: each save gives the text the open read.
    for (int round = 0; round < 2; ++round) {
      StoredDocument opened;
      ASSERT_TRUE(opened.document.OnOpenDocument(folder.File(name)));
      EXPECT_EQ(FirstDifference(Save(opened.document, name), first), "") << "round " << round;
    }
  }
}

// The conic as its points stand after the open, which are the numbers the file holds: the solve
// placed it from points it moved in their last digits.
TEST_F(OpenKeepsPlacesTest, AnOpenedConicIsTheConicOfItsPointsAsRead) {
  for (const Figure& f : kConicFigures) {
    SCOPED_TRACE(f.name);
    const std::string name = std::string(f.name) + ".xml";
    StoredDocument made;
    f.make(made.document);
    ASSERT_FALSE(HasFatalFailure());
    Save(made.document, name);
    StoredDocument opened;
    ASSERT_TRUE(opened.document.OnOpenDocument(folder.File(name)));
    const gcentral_conic* conic = nullptr;
    for (const Item& item : opened.document.itemSet->drawOrder.Entries())
      if (const auto* found = As<gcentral_conic>(item->GetGeometry().Get())) conic = found;
    ASSERT_NE(conic, nullptr);
    const s_point first = conic->member1->position(), second = conic->member2->position();
    const s_ellipse expected =
        conic->type == conic_type::parabola
            ? s_ellipse(second, first)
            : conic_from_foci_and_point(first, second, conic->member3->position(), conic->type);
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(conic->ellipse.coefficient(i).value, expected.coefficient(i).value) << i;
  }
}

// B stored 1 from where its sides put it: the open solves the figure and B goes back.
TEST_F(OpenKeepsPlacesTest, AFileThatMissesItsRelationsIsSolvedOnOpening) {
  StoredDocument made;
  TriangleBySides(made.document);
  Item b;
  for (const Item& item : made.document.itemSet->drawOrder.Entries())
    if (item->GetGeometry() && item->GetGeometry()->kind() == gk_point && !b) b = item;
  ASSERT_TRUE(b);
  gbasic_geomobj* point = as_geomobj(b->GetGeometry().Get());
  ASSERT_NE(point, nullptr);
  const s_point solved = point->position();
  point->set_point_value(solved + s_vector(1, 0));
  const std::string stored = Save(made.document, "off.xml");
  StoredDocument opened;
  ASSERT_TRUE(opened.document.OnOpenDocument(folder.File("off.xml")));
  EXPECT_NE(FirstDifference(Save(opened.document, "off.xml"), stored), "");
  std::vector<s_vector> corners;
  for (const Item& item : opened.document.itemSet->drawOrder.Entries()) {
    s_vector at(0, 0);
    if (item->GetGeometry() && item->GetGeometry()->kind() == gk_point &&
        item->GetNumericPosition(at))
      corners.push_back(at);
  }
  ASSERT_EQ(corners.size(), 3u);
  const auto side = [&](int i, int j) { return (corners[i] - corners[j]).length().value; };
  EXPECT_NEAR(side(1, 2), 22, 1e-9);
  EXPECT_NEAR(side(2, 0), 18, 1e-9);
  EXPECT_NEAR(side(0, 1), 15, 1e-9);
}

}  // namespace znDocOpenKeepsPlaces_test
