// Perpendicular and parallel segments and vectors, each way round, with a bisector or an angle
// on them: no solve turns a line against its ends, and a saved figure opens to the same text.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "document/items/tqAngleQuadrant.h"
#include "document/results/znValueObject.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "fileformat/tests/support/StoredFigure.h"
#include "fileformat/znDocReadReport.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gsegment.h"

namespace znDocRightAndZeroAngleTurn_test {

using Item = std::shared_ptr<znItem>;

// The known segments and vectors whose line points against end1 -> end2, by kind and name.
std::string TurnedAgainstEnds(znDoc& d) {
  std::string turned;
  d.GetEngine()->objects().for_each([&](gobject& o) {
    const auto* segment = dynamic_cast<const gsegment*>(&o);
    if (!segment || o.is_removed() || !o.is_known()) return;
    const s_vector n = segment->as_line().normal;
    if (!(dot(segment->direction_vector(), s_vector(n.y, -n.x)).value > 0))
      turned += (o.kind() == gk_vector ? "vector " : "segment ") +
                wxString(o.name().ToString()).ToStdString() + " ";
  });
  return turned;
}

znValuePtr Number(double v) {
  return MakeValueObject(SymExpression(SymScalar(ZQReal(v))));
}

// The angle the quadrant's arms make as the two lines lie: a constraint of that value turns
// nothing by itself.
double ArmAngle(const tqAngleQuadrant& quadrant, znItem& a, znItem& b) {
  const auto [u, v] =
      quadrant.GetArmDirections(a.GetGeometry()->as_line(), b.GetGeometry()->as_line());
  return std::fabs(std::atan2(cross(u, v).value, dot(u, v).value));
}

struct Figure {
  bool vector1, vector2;
  bool perpendicular;
  // The second line runs the other way: -90 degrees from the first, or against it.
  bool reversed;
  // The second line starts, or ends, at the first's head.
  enum Meeting { kApart, kFromHead, kToHead } meeting;
  // An angle of the arms' own value, or a large turn away from it.
  enum Decoration {
    kBisectorOfThePair,
    kBisectorWithThird,
    kAngleWithThird,
    kLargeAngleWithThird
  } decoration;
  bool decorationFirst;

  std::string Name() const {
    static const char* const decorations[] = {"bisector of the pair", "bisector with a third",
                                              "angle with a third", "large angle with a third"};
    return std::string(vector1 ? "vector" : "segment") +
           (perpendicular ? " perpendicular to " : " parallel to ") +
           (vector2 ? "vector" : "segment") + (reversed ? ", turned round" : "") +
           (meeting == kFromHead ? ", from its head"
            : meeting == kToHead ? ", to its head"
                                 : "") +
           ", " + decorations[decoration] + (decorationFirst ? " added first" : " added last");
  }
};

// Each shape drawn with segments and vectors in all four ways; the first two meet as the
// segment and vector of an undo sequence that once came back with its bisector turned round.
std::vector<Figure> Figures() {
  using F = Figure;
  const Figure shapes[] = {
      {false, false, true, false, F::kToHead, F::kBisectorOfThePair, true},
      {false, false, true, true, F::kToHead, F::kBisectorOfThePair, true},
      {false, false, true, false, F::kApart, F::kAngleWithThird, false},
      {false, false, true, true, F::kFromHead, F::kAngleWithThird, false},
      {false, false, true, true, F::kFromHead, F::kBisectorWithThird, false},
      {false, false, false, false, F::kApart, F::kBisectorWithThird, true},
      {false, false, false, true, F::kApart, F::kBisectorWithThird, true},
      {false, false, false, false, F::kApart, F::kAngleWithThird, false},
      {false, false, false, true, F::kApart, F::kAngleWithThird, false},
      {false, false, true, false, F::kApart, F::kLargeAngleWithThird, false},
      {false, false, true, true, F::kFromHead, F::kLargeAngleWithThird, false},
      {false, false, true, false, F::kToHead, F::kLargeAngleWithThird, true},
      {false, false, false, false, F::kApart, F::kLargeAngleWithThird, false},
      {false, false, false, true, F::kApart, F::kLargeAngleWithThird, false},
      {false, false, false, true, F::kApart, F::kLargeAngleWithThird, true},
  };
  std::vector<Figure> out;
  for (const Figure& shape : shapes)
    for (const bool vector1 : {false, true})
      for (const bool vector2 : {false, true}) {
        Figure f = shape;
        f.vector1 = vector1;
        f.vector2 = vector2;
        out.push_back(f);
      }
  return out;
}

class RightAndZeroAngleTurnTest : public ::testing::Test {
 protected:
  StorageScope storage;
};

TEST_F(RightAndZeroAngleTurnTest, LinesKeepTheirEndsDirectionAndASavedFigureOpensAsSaved) {
  for (const Figure& f : Figures()) {
    SCOPED_TRACE(f.Name());
    StoredDocument made;
    znDoc& d = made.document;
    const auto point = [&](double x, double y) { return d.AddPoint(s_point(x, y), 0, ZQReal(0)); };
    const auto line = [&](bool vector, const Item& a, const Item& b) {
      return vector ? d.AddVector(a, b) : d.AddLineSegment(a, b);
    };
    // Off square and off parallel, so that the relation moves the second line a little.
    const double s = f.reversed ? -1 : 1;
    const Item a = point(0, 0), b = point(6, 2);
    const bool meets = f.meeting != Figure::kApart;
    const Item c = meets ? b : point(1, 4);
    const s_point from(meets ? 6 : 1, meets ? 2 : 4);
    // Ending at the head, the second line is drawn back from it.
    const double t = f.meeting == Figure::kToHead ? -s : s;
    const Item e = f.perpendicular ? point(from.x.value - t * 2.3, from.y.value + t * 6)
                                   : point(from.x.value + t * 6, from.y.value + t * 2.4);
    const Item first = line(f.vector1, a, b);
    const Item second =
        f.meeting == Figure::kToHead ? line(f.vector2, e, c) : line(f.vector2, c, e);
    const Item third = d.AddLineSegment(point(-3, -1), point(1, 7));
    ASSERT_TRUE(first && second && third);
    const std::vector<std::pair<std::string, std::function<Item()>>> adds{
        {"relation",
         [&] {
           return f.perpendicular ? d.AddPerpendicularConstraint(first, second)
                                  : d.AddParallelConstraint(first, second, true);
         }},
        {"decoration", [&]() -> Item {
           const tqAngleQuadrant quadrant(true, true, false);
           switch (f.decoration) {
             case Figure::kBisectorOfThePair: return d.AddAngleBisector(first, second, quadrant);
             case Figure::kBisectorWithThird: return d.AddAngleBisector(second, third, quadrant);
             case Figure::kAngleWithThird:
               return d.AddAngleConstraint(Number(ArmAngle(quadrant, *second, *third)), second,
                                           third, quadrant);
             case Figure::kLargeAngleWithThird:
               return d.AddAngleConstraint(Number(0.9), second, third, quadrant);
           }
           return nullptr;
         }}};
    for (std::size_t k = 0; k < adds.size(); ++k) {
      const auto& [what, add] = adds[f.decorationFirst ? adds.size() - 1 - k : k];
      EXPECT_TRUE(add()) << what;
      EXPECT_FALSE(made.view.conflict) << what;
      EXPECT_EQ(TurnedAgainstEnds(d), "") << "after the " << what;
    }
    const std::vector<std::uint8_t> saved = znDocIO::WriteText(d, znDocIO::kFileVariant, true);
    StoredDocument opened;
    znDocReadReport report;
    ASSERT_TRUE(znDocIO::LoadBytes(opened.document, saved.data(), saved.size(), &report))
        << report.reason;
    EXPECT_EQ(TurnedAgainstEnds(opened.document), "") << "after opening";
    const std::vector<std::uint8_t> again =
        znDocIO::WriteText(opened.document, znDocIO::kFileVariant, true);
    std::string why;
    EXPECT_TRUE(SameFigureText(Utf16ToText(std::string(saved.begin(), saved.end())),
                               Utf16ToText(std::string(again.begin(), again.end())), 1e-10, &why))
        << why;
  }
}

}  // namespace znDocRightAndZeroAngleTurn_test
