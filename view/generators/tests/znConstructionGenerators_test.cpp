// The construction commands on a real view: each makes its item through the document's add as
// one step named by its command, where an independent computation puts it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "document/items/znItemVisitor.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "view/generators/tests/support/GeneratorViewTest.h"

namespace znConstructionGenerators_test {

struct Collect : znItemVisitor {
  void VisitItem(znItem& item, const znItemHandle&) override { all.insert(&item); }
  std::set<znItem*> all;
};

class ConstructionGeneratorTest : public GeneratorViewTest {
 protected:
  std::set<znItem*> Items() {
    Collect collect;
    document->Accept(collect, 0);
    return collect.all;
  }
  // The items the command made, of one kind.
  template <class Kind>
  std::vector<Kind*> Made(const std::set<znItem*>& before) {
    std::vector<Kind*> made;
    for (znItem* item : Items())
      if (!before.count(item))
        if (auto* kind = dynamic_cast<Kind*>(item)) made.push_back(kind);
    return made;
  }
  static s_point At(znPoint& point) {
    s_vector v;
    point.GetNumericPosition(v);
    return s_point(v.x, v.y);
  }
  // The distance of a point from a line, and the cosine of the angle between two directions.
  static double Off(const s_line& line, double x, double y) {
    const double n = std::hypot(line.normal.x.value, line.normal.y.value);
    return std::fabs(line.normal.x.value * x + line.normal.y.value * y + line.c.value) / n;
  }
  static double Cosine(const s_line& line, double dx, double dy) {
    const double n = std::hypot(line.normal.x.value, line.normal.y.value) * std::hypot(dx, dy);
    // The normal against the direction: 0 when the line runs along it.
    return std::fabs(line.normal.x.value * dx + line.normal.y.value * dy) / n;
  }
};

TEST_F(ConstructionGeneratorTest, EachConstructionIsOneStepAndStandsWhereItShould) {
  const auto a = PointAtModel(0, 0), b = PointAtModel(4, 0), c = PointAtModel(1, 3),
             d = PointAtModel(3, -1);
  const auto ab = Segment(a, b), cd = Segment(c, d);
  ForgetSteps();

  {
    SCOPED_TRACE("midpoint");
    SelectOnly({a, b});
    const auto before = Items();
    SendCommand("CONSTRUCT_MIDPOINT");
    EXPECT_EQ(TakeSteps(), std::vector<wxString>{"Add Midpoint"});
    const auto points = Made<znPoint>(before);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(At(*points[0]).x.value, 2, 1e-9);
    EXPECT_NEAR(At(*points[0]).y.value, 0, 1e-9);
  }
  {
    SCOPED_TRACE("perpendicular bisector");
    SelectOnly({a, c});
    const auto before = Items();
    SendCommand("CONSTRUCT_PERP_BISECTOR");
    EXPECT_EQ(TakeSteps(), std::vector<wxString>{"Add Perpendicular Bisector"});
    const auto lines = Made<znLine>(before);
    ASSERT_EQ(lines.size(), 1u);
    const s_line line = lines[0]->GetLineGeometry();
    EXPECT_NEAR(Off(line, 0.5, 1.5), 0, 1e-9);
    EXPECT_NEAR(Cosine(line, 1, 3), 1, 1e-9);
  }
  // A line and a point, in either order of selection.
  for (const bool pointFirst : {false, true}) {
    for (const char* command : {"CONSTRUCT_PARALLEL", "CONSTRUCT_PERPENDICULAR"}) {
      SCOPED_TRACE(std::string(command) + (pointFirst ? " point first" : " line first"));
      if (pointFirst)
        SelectOnly({c, ab});
      else
        SelectOnly({ab, c});
      const auto before = Items();
      SendCommand(command);
      const bool parallel = std::string(command) == "CONSTRUCT_PARALLEL";
      EXPECT_EQ(TakeSteps(),
                std::vector<wxString>{parallel ? "Add Parallel Line" : "Add Perpendicular Line"});
      const auto lines = Made<znLine>(before);
      ASSERT_EQ(lines.size(), 1u);
      const s_line line = lines[0]->GetLineGeometry();
      EXPECT_NEAR(Off(line, 1, 3), 0, 1e-9);
      EXPECT_NEAR(Cosine(line, 1, 0), parallel ? 0 : 1, 1e-9);
    }
  }
  {
    SCOPED_TRACE("intersection");
    SelectOnly({ab, cd});
    const auto before = Items();
    SendCommand("CONSTRUCT_INTERSECTION");
    EXPECT_EQ(TakeSteps(), std::vector<wxString>{"Add Intersection"});
    const auto points = Made<znPoint>(before);
    ASSERT_EQ(points.size(), 1u);
    // AB is y = 0; CD runs from (1, 3) to (3, -1): it crosses at x = 2.5.
    EXPECT_NEAR(At(*points[0]).x.value, 2.5, 1e-9);
    EXPECT_NEAR(At(*points[0]).y.value, 0, 1e-9);
  }
  // A selection that fits no construction stores nothing.
  SelectOnly({a});
  const auto before = Items();
  SendCommand("CONSTRUCT_MIDPOINT");
  EXPECT_TRUE(TakeSteps().empty());
  EXPECT_EQ(Items(), before);
}

}  // namespace znConstructionGenerators_test
