// Coordinate read-outs made on a labelled point turn to equal angles around it with the label.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "document/items/znCoordinate.h"
#include "document/items/znLabel.h"
#include "view/generators/tests/support/GeneratorViewTest.h"
#include "view/generators/znNewItemPlacement.h"

namespace {

using DistributeAroundPointTest = GeneratorViewTest;

// Three commands each make a read-out on the same labelled point. The test then reads the label
// and the read-outs back from the document in one walk and compares directions, each measured from
// the point as a turn from the label, so the distances from the point do not matter.
TEST_F(DistributeAroundPointTest, ThreeReadOutsEndAQuarterHalfAndThreeQuartersFromTheLabel) {
  const auto p = PointAtModel(1, 2);
  document->AddPointLabel(p);
  // The label stands up and to the right of its point.
  auto label = std::dynamic_pointer_cast<znLabel>(document->FindLabelForPoint(p).lock());
  ASSERT_NE(label, nullptr);
  // The offset from the point is (0.6, 0.8), about 53 degrees, so an even spread counted from an
  // axis instead of the label would fail.
  label->SetPosition(s_point(1.6, 2.8), true);
  for (const char* command :
       {"CALC_COORDINATE_REAL", "CONSTRAIN_COORDINATE", "CREATE_COORDINATE_ANNOTATION"}) {
    SelectOnly({p});
    SendCommand(command);
  }
  struct Collect : znItemVisitor {
    void VisitItem(znItem& item, const znItemHandle&) override {
      if (auto* label = dynamic_cast<znLabel*>(&item)) labelAt = label->GetPosition(true);
      if (auto* readOut = dynamic_cast<znCoordinate*>(&item))
        readOuts.push_back(readOut->GetPosition(true));
    }
    s_point labelAt = s_point(0, 0);
    std::vector<s_point> readOuts;
  } collect;
  document->Accept(collect, false);
  ASSERT_EQ(collect.readOuts.size(), 3u);
  const s_point centre = Position(p);
  const auto direction = [&](const s_point& q) {
    return std::atan2((q.y - centre.y).value, (q.x - centre.x).value);
  };
  const double base = direction(collect.labelAt);

  std::vector<double> turns;
  for (const s_point& q : collect.readOuts) {
    // The remainder lies between -pi and pi. Adding a full turn to a negative one makes -pi/2 into
    // 3 pi/2, which puts the turns on one rising scale.
    double turn = std::remainder(direction(q) - base, 2 * std::numbers::pi);
    if (turn < 0) turn += 2 * std::numbers::pi;
    turns.push_back(turn);
  }
  // The walk need not meet the read-outs in the order of their angles.
  std::sort(turns.begin(), turns.end());
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(turns[k], (k + 1) * std::numbers::pi / 2, 1e-9);
  // Without a label nothing is spread.
  const auto q = PointAtModel(-3, 0);
  EXPECT_FALSE(DistributeAroundPoint(*view, q));
}

}  // namespace
