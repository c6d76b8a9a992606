// The writer's order of a figure's elements is one the reader reproduces: random figures made by
// the document's adds, written, read and written again, give the same text.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "document/items/znCircle.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "engine/simplify/SymExpression.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "fileformat/tests/support/RoundTrip.h"
#include "fileformat/tests/support/StoredFigure.h"
#include "fileformat/tests/support/WrittenItems.h"

namespace znDocWriteOrder_test {

using round_trip::Document;
using round_trip::Read;

znValuePtr Number(double v) {
  return MakeValueObject(SymExpression(SymScalar(ZQReal(v))));
}

// The text written, read into a fresh document and written again; empty when both agree but
// for the last digits a read's solve may move and the result ids, which count up per run.
std::string WriteReadWrite(znDoc& made) {
  const std::string once = WriteItemsBytes(&made);
  Document read;
  const auto dropped = Read(read.document, once);
  if (!dropped.empty()) return "dropped " + wxString(dropped.begin()->first).ToStdString();
  const std::string twice = WriteItemsBytes(&read.document);
  std::string why;
  if (SameFigureText(WithoutPendingResultIds(Utf16ToText(once)),
                     WithoutPendingResultIds(Utf16ToText(twice)), 1e-9, &why))
    return {};
  return why;
}

// An arc's end made by its add comes with its incidence; a relation added before it must stay
// before it in the text.
TEST(DocWriteOrder, AnArcsIncidenceStaysAfterAnEarlierConstraint) {
  Document made;
  znDoc& d = made.document;
  const auto a = d.AddPoint(s_point(0, 0), 0, ZQReal(0));
  const auto b = d.AddPoint(s_point(3, 0), 0, ZQReal(0));
  const auto c = d.AddPoint(s_point(5, 5), 0, ZQReal(0));
  const auto e = d.AddPoint(s_point(6, 5), 0, ZQReal(0));
  const auto circle = d.AddCircle(c, e);
  ASSERT_TRUE(a && b && circle);
  ASSERT_TRUE(d.AddDistanceConstraint(a, b, Number(3)));
  ASSERT_TRUE(d.AddArc(circle, ZQReal(0), ZQReal(1.5), e, nullptr));
  EXPECT_EQ(WriteReadWrite(d), "");
}

// A random figure of the adds that make relations as side effects and those that do not.
class AddedFigure {
 public:
  explicit AddedFigure(unsigned seed) : random_(seed) {}

  void Make(znDoc& d, std::string& log) {
    const int count = Int(6, 18);
    for (int i = 0; i < count; ++i) {
      if (points_.size() < 3) {
        points_.push_back(d.AddPoint(s_point(Coordinate(), Coordinate()), 0, ZQReal(0)));
        log += "point; ";
        continue;
      }
      const auto p = Pick(points_);
      auto q = Pick(points_);
      if (q == p) q = points_[(Index(p) + 1) % points_.size()];
      std::shared_ptr<znItem> made;
      switch (Int(0, 8)) {
        case 0:
          made = d.AddPoint(s_point(Coordinate(), Coordinate()), 0, ZQReal(0));
          if (made) points_.push_back(made);
          log += "point; ";
          break;
        case 1:
          made = d.AddLineSegment(p, q);
          if (made) segments_.push_back(made);
          log += "segment; ";
          break;
        case 2:
          made = d.AddCircle(p, q);
          if (made) circles_.push_back(made);
          log += "circle; ";
          break;
        case 3:
          if (circles_.empty()) break;
          made = d.AddArc(Pick(circles_), ZQReal(Int(0, 6)), ZQReal(Int(0, 6) + 0.5), nullptr,
                          nullptr);
          log += "arc; ";
          break;
        case 4:
          // The distance the points have: a value no solve can reach leaves points not
          // existing, whose places each solve moves.
          made = d.AddDistanceConstraint(p, q, Number(Distance(p, q)));
          log += "distance; ";
          break;
        case 5:
          if (segments_.empty()) break;
          made = d.AddIncidence(p, Pick(segments_));
          log += "incidence; ";
          break;
        case 6:
          made = d.AddLineSegment(q, p);
          if (made) segments_.push_back(made);
          log += "segment; ";
          break;
        case 7:
          if (circles_.empty()) break;
          made = d.AddIncidence(p, Pick(circles_));
          log += "on circle; ";
          break;
        default:
          if (circles_.empty()) break;
          const auto circle = Pick(circles_);
          made = d.AddCircleRadiusConstraint(circle, Number(Radius(circle)));
          log += "radius; ";
      }
    }
  }

 private:
  int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  double Coordinate() { return Int(-40, 40) / 4.0; }
  static double Distance(const std::shared_ptr<znItem>& p, const std::shared_ptr<znItem>& q) {
    s_vector a, b;
    p->GetNumericPosition(a);
    q->GetNumericPosition(b);
    return std::hypot(a.x.value - b.x.value, a.y.value - b.y.value);
  }
  static double Radius(const std::shared_ptr<znItem>& circle) {
    s_vector origin, first, second;
    circle->GetNumericCircle(origin, first, second);
    return std::hypot(first.x.value, first.y.value);
  }
  std::size_t Index(const std::shared_ptr<znItem>& item) const {
    for (std::size_t i = 0; i < points_.size(); ++i)
      if (points_[i] == item) return i;
    return 0;
  }
  std::shared_ptr<znItem> Pick(const std::vector<std::shared_ptr<znItem>>& items) {
    return items[static_cast<std::size_t>(Int(0, static_cast<int>(items.size()) - 1))];
  }

  std::mt19937 random_;
  std::vector<std::shared_ptr<znItem>> points_, segments_, circles_;
};

TEST(DocWriteOrder, GeneratedFiguresWrittenReadAndWrittenGiveTheSameText) {
  for (unsigned seed = 1; seed <= 30; ++seed) {
    Document made;
    std::string log;
    AddedFigure(seed).Make(made.document, log);
    if (made.view.conflict) log += "(a conflict)";
    made.view.ReleaseConflict();
    const std::string failure = WriteReadWrite(made.document);
    EXPECT_EQ(failure, "") << "seed " << seed << ": " << log;
  }
}

}  // namespace znDocWriteOrder_test
