// The angle attachments: the sectors of two crossing lines and their bisectors (reflex ones
// included), the clearance of the label's rounded box, the clamp around a drag, the quadrant
// change, and the direction label of one line.
#include "document/items/znLineLineAngleAttachment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

#include "document/items/znLine.h"
#include "document/items/znLineAngleAttachment.h"
#include "document/tests/support/ItemFigure.h"
#include "document/tests/support/TestAttachedItem.h"

namespace znLineLineAngleAttachment_test {

constexpr double pi = std::numbers::pi;

double Degrees(const s_vector& v) {
  double a = std::atan2(v.y.value, v.x.value) * 180 / pi;
  return a < 0 ? a + 360 : a;
}

// The anticlockwise turn from a to b in degrees, in [0, 360).
double Turn(double a, double b) {
  const double t = std::fmod(b - a, 360.0);
  return t < 0 ? t + 360 : t;
}

class AngleAttachments : public ItemFigure {
 protected:
  // The line through the origin whose direction (its normal turned clockwise) has the angle.
  std::shared_ptr<znLineInfinite> LineAt(double degrees, double x = 0, double y = 0) {
    const double a = degrees * pi / 180;
    const double nx = -std::sin(a), ny = std::cos(a);
    return Make<znLineInfinite>(Line(nx, ny, -(nx * x + ny * y)));
  }
  static std::shared_ptr<TestAttachedItem> Label(const std::shared_ptr<znItem>& a,
                                                 const std::shared_ptr<znItem>& b,
                                                 std::shared_ptr<znAttachedItemBehavior> rule) {
    return std::make_shared<TestAttachedItem>(std::initializer_list<std::shared_ptr<znItem>>{a, b},
                                              std::move(rule));
  }
};

void ExpectNear(const s_point& got, const s_point& want, double tolerance) {
  EXPECT_NEAR(got.x.value, want.x.value, tolerance) << "x";
  EXPECT_NEAR(got.y.value, want.y.value, tolerance) << "y";
}

// The x axis and the line y = x: each quadrant's sector and the direction of its label, and the
// reflex forms, whose labels stand on the outer sector's bisector.
TEST_F(AngleAttachments, TheFourQuadrantsAndTheirReflexFormsOfTwoCrossingLines) {
  const auto horizontal = LineAt(0), diagonal = LineAt(45);
  Solve();
  struct Case {
    bool first, second, reflex;
    double from, to, label;  // degrees
  };
  const Case cases[] = {
      {true, true, false, 0, 45, 22.5},       {true, true, true, 45, 0, 202.5},
      {false, true, false, 45, 180, 112.5},   {false, true, true, 180, 45, 292.5},
      {true, false, false, 225, 0, 292.5},    {true, false, true, 0, 225, 112.5},
      {false, false, false, 180, 225, 202.5}, {false, false, true, 225, 180, 22.5},
  };
  for (const Case& c : cases) {
    auto rule =
        std::make_shared<znLineLineAngleAttachment>(tqAngleQuadrant(c.first, c.second, c.reflex));
    const auto label = Label(horizontal, diagonal, rule);
    label->SetAttachMode(znAttachMode::constant_distance, false);
    rule->radius = ZQReal(3);
    znAngleGeometry record;
    ASSERT_TRUE(rule->GetAngleGeometry(*label, record));
    const std::string name =
        std::to_string(c.first) + std::to_string(c.second) + std::to_string(c.reflex);
    EXPECT_NEAR(std::remainder(Degrees(record.dir1) - c.from, 360.0), 0, 1e-9) << name;
    EXPECT_NEAR(std::remainder(Degrees(record.dir2) - c.to, 360.0), 0, 1e-9) << name;
    ExpectNear(record.vertex, s_point(0, 0), 1e-12);
    const s_point at = label->GetPosition(false);
    EXPECT_NEAR(std::remainder(Degrees(at) - c.label, 360.0), 0, 1e-9) << name;
    EXPECT_NEAR(std::hypot(at.x.value, at.y.value), 3.0001, 1e-12) << name;
  }
}

// Crossing lines at random angles, places and scales: every quadrant's label lies on the bisector
// of its sector, measured independently as the first direction turned by half the sweep, and a
// reflex label stands opposite the inner one; the four inner sectors fill the full turn.
TEST_F(AngleAttachments, EveryLabelLiesOnItsSectorsBisector) {
  std::mt19937 random(114);
  std::uniform_real_distribution<double> angle(0, 360), place(-1, 1);
  for (const double scale : {1e-4, 1.0, 1e5}) {
    for (int i = 0; i < 25; ++i) {
      const double a = angle(random), b = angle(random);
      if (std::fabs(std::remainder(a - b, 180.0)) < 2) continue;
      const double x = place(random) * scale, y = place(random) * scale;
      const auto first = LineAt(a, x, y), second = LineAt(b, x, y);
      double inner = 0;
      for (const int quadrant : {0, 1, 2, 3}) {
        double innerLabel = 0;
        for (const bool reflex : {false, true}) {
          auto rule = std::make_shared<znLineLineAngleAttachment>(
              tqAngleQuadrant(quadrant & 1, quadrant & 2, reflex));
          const auto label = Label(first, second, rule);
          rule->radius = ZQReal(scale);
          znAngleGeometry record;
          ASSERT_TRUE(rule->GetAngleGeometry(*label, record));
          ExpectNear(record.vertex, s_point(x, y), 1e-9 * scale);
          const double from = Degrees(record.dir1), sweep = Turn(from, Degrees(record.dir2));
          EXPECT_EQ(sweep > 180, reflex) << a << " " << b << " " << quadrant;
          const s_point at = label->GetPosition(true);
          const double labelAngle = Degrees(at - s_point(x, y));
          EXPECT_NEAR(std::remainder(labelAngle - (from + sweep / 2), 360.0), 0, 1e-6);
          if (!reflex) {
            inner += sweep;
            innerLabel = labelAngle;
          } else {
            EXPECT_NEAR(std::remainder(labelAngle - innerLabel - 180, 360.0), 0, 1e-6);
          }
        }
      }
      EXPECT_NEAR(inner, 360, 1e-6);
    }
  }
}

TEST_F(AngleAttachments, ALabelStandsOnARayFromTheVertex) {
  // Directions (1, 0) and (0, 1).
  const auto first = LineAt(0), second = LineAt(90);
  Solve();
  auto rule = std::make_shared<znLineLineAngleAttachment>(tqAngleQuadrant(true, true, false));
  const auto label = Label(first, second, rule);
  label->SetAttachMode(znAttachMode::constant_distance, false);
  rule->radius = ZQReal(2);
  znAngleGeometry record;
  ASSERT_TRUE(rule->GetAngleGeometry(*label, record));
  EXPECT_NEAR(record.bisectorAngle.value, pi / 4, 1e-12);
  const double r = 2.0001 * std::sqrt(0.5);
  ExpectNear(label->GetPosition(false), s_point(r, r), 1e-12);
  // The vertically opposite sector.
  rule->orientation = 0;
  ExpectNear(label->GetPosition(false), s_point(-r, -r), 1e-12);
  rule->orientation = 1;
  // Set on the vertex: radius 0, shown just off it.
  label->SetPosition(s_point(0, 0), false);
  EXPECT_EQ(rule->radius, ZQReal(0));
  EXPECT_NEAR(std::hypot(label->GetPosition(false).x.value, label->GetPosition(false).y.value),
              0.0001, 1e-15);
  label->SetPosition(s_point(-1, 3), false);
  ExpectNear(label->GetPosition(false), s_point(-1, 3), 1e-12);
  EXPECT_NEAR(rule->radius.value, std::sqrt(10.0) - 0.0001, 1e-12);
  // The arc's extra radius is read but a drag resets it.
  rule->extraRadius = ZQReal(1);
  label->SetPosition(s_point(0, 2), false);
  EXPECT_EQ(rule->extraRadius, ZQReal(0));
}

// The clearance is the distance from the label's centre to the edge of its box grown by the
// margin with rounded corners; found independently by bisection on the grown box's distance.
TEST_F(AngleAttachments, TheClearanceReachesTheEdgeOfTheRoundedBox) {
  const auto first = LineAt(0), second = LineAt(90);
  Solve();
  auto rule = std::make_shared<znLineLineAngleAttachment>(tqAngleQuadrant(true, true, false));
  const auto label = Label(first, second, rule);
  std::mt19937 random(1114);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 200; ++i) {
    const double hx = unit(random) * 2, hy = unit(random), e = i % 3 == 0 ? 0 : unit(random) / 2;
    const double theta = unit(random) * 2 * pi;
    label->extent = s_vector(2 * hx, 2 * hy);
    rule->labelMargin = ZQReal(e);
    rule->radius = ZQReal(0);
    rule->angleOffset = ZQReal(std::remainder(theta - pi / 4, 2 * pi));
    const s_point at = label->GetPosition(false);
    const auto outside = [&](double t) {
      const double qx = std::fabs(t * std::cos(theta)) - hx,
                   qy = std::fabs(t * std::sin(theta)) - hy;
      return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) -
                 e >
             0;
    };
    double lo = 0, hi = 10;
    for (int k = 0; k < 100; ++k) (outside((lo + hi) / 2) ? hi : lo) = (lo + hi) / 2;
    EXPECT_NEAR(std::hypot(at.x.value, at.y.value), lo, 1e-9)
        << hx << " " << hy << " " << e << " " << theta;
    // Without the clearance the label stands at the radius (plus the small vertex gap).
    EXPECT_NEAR(std::hypot(label->GetPosition(true).x.value, label->GetPosition(true).y.value),
                0.0001, 1e-12);
  }
}

TEST_F(AngleAttachments, ADropInsideTheClearanceStaysUntilTheParentsChange) {
  const auto first = LineAt(0), second = LineAt(90);
  Solve();
  auto rule = std::make_shared<znLineLineAngleAttachment>(tqAngleQuadrant(true, true, false));
  const auto label = Label(first, second, rule);
  label->extent = s_vector(2, 2);
  label->SetPosition(s_point(3, 3), false);
  const s_point from = label->GetPosition(false);
  label->Translate(s_point(0.5, 0.5) - from, 1, 0);
  EXPECT_LT(rule->radius.value, 0);
  EXPECT_FALSE(rule->clampNegative);
  ExpectNear(label->GetPosition(false), s_point(0.5, 0.5), 1e-12);
  label->Notify(1);
  // The box's corner touches the vertex: the centre is its half diagonal away.
  ExpectNear(label->GetPosition(false), s_point(1, 1), 1e-12);
  EXPECT_EQ(rule->radius, ZQReal(0));
}

TEST_F(AngleAttachments, ChangingTheQuadrantCanKeepTheLabelsRay) {
  const auto first = LineAt(10), second = LineAt(70);
  Solve();
  auto rule = std::make_shared<znLineLineAngleAttachment>(tqAngleQuadrant(true, true, false));
  const auto label = Label(first, second, rule);
  label->SetPosition(s_point(1, 2), false);
  const s_point before = label->GetPosition(false);
  rule->SetQuadrant(*label, tqAngleQuadrant(false, true, true), true);
  EXPECT_TRUE(rule->GetQuadrant().swap);
  ExpectNear(label->GetPosition(false), before, 1e-12);
  const ZQReal offset = rule->angleOffset;
  rule->SetQuadrant(*label, tqAngleQuadrant(true, false, false), false);
  EXPECT_EQ(rule->angleOffset, offset);
  EXPECT_TRUE(rule->GetQuadrant().firstSide);
  EXPECT_FALSE(rule->GetQuadrant().secondSide);
}

TEST_F(AngleAttachments, ParallelLinesGiveNoPlace) {
  const auto first = LineAt(30), second = LineAt(30, 0, 1);
  Solve();
  auto rule = std::make_shared<znLineLineAngleAttachment>(tqAngleQuadrant(true, true, false));
  const auto label = Label(first, second, rule);
  rule->radius = ZQReal(2);
  EXPECT_EQ(label->GetPosition(false), s_point(0, 0));
  label->SetPosition(s_point(4, 4), false);
  EXPECT_EQ(rule->radius, ZQReal(2));
  EXPECT_EQ(rule->angleOffset, ZQReal(0));
}

TEST(AngleAttachmentFields, ScaleCopyAndClone) {
  znLineAngleAttachment line(1);
  line.radius = ZQReal(2);
  line.labelMargin = ZQReal(0.5);
  line.shift = ZQReal(3);
  line.angleOffset = ZQReal(0.25);
  line.orientation = 0;
  line.Scale(ZQReal(2));
  EXPECT_EQ(line.radius, ZQReal(4));
  EXPECT_EQ(line.labelMargin, ZQReal(1));
  EXPECT_EQ(line.shift, ZQReal(6));
  EXPECT_EQ(line.angleOffset, ZQReal(0.25));

  znLineLineAngleAttachment two(tqAngleQuadrant(false, false, true));
  two.CopyPlacementFrom(std::make_shared<znLineAngleAttachment>(line));
  EXPECT_EQ(two.radius, ZQReal(4));
  EXPECT_EQ(two.angleOffset, ZQReal(0.25));
  EXPECT_TRUE(two.GetQuadrant().firstSide && !two.GetQuadrant().swap);
  EXPECT_EQ(two.orientation, 1);
  // A line attachment copies only from a line attachment.
  znLineAngleAttachment other(0);
  other.CopyPlacementFrom(std::make_shared<znLineLineAngleAttachment>(two));
  EXPECT_EQ(other.radius, ZQReal(0));
  other.CopyPlacementFrom(std::make_shared<znLineAngleAttachment>(line));
  EXPECT_EQ(other.shift, ZQReal(6));
  EXPECT_EQ(other.orientation, 0);
  EXPECT_EQ(other.referenceKind, 0);
  const auto clone = std::dynamic_pointer_cast<znLineAngleAttachment>(line.Clone());
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->shift, ZQReal(6));
  EXPECT_EQ(clone->referenceKind, 1);
}

TEST_F(AngleAttachments, ADirectionLabelFollowsTheHorizontalOrTheBisector) {
  struct Case {
    double direction;  // degrees
    std::int32_t reference;
    double bisector;  // degrees
    bool mirrored;
  };
  const Case cases[] = {{30, 0, 15, false}, {30, 1, 0, false},    {135, 1, 180, true},
                        {-45, 1, 0, true},  {200, 1, 180, false}, {135, 0, 67.5, false}};
  for (const Case& c : cases) {
    const auto line = LineAt(c.direction, 1, 2);
    auto rule = std::make_shared<znLineAngleAttachment>(c.reference);
    TestAttachedItem label({line}, rule);
    label.SetAttachMode(znAttachMode::constant_distance, false);
    znAngleGeometry record;
    ASSERT_TRUE(rule->GetAngleGeometry(label, record));
    EXPECT_NEAR(std::remainder(record.bisectorAngle.value * 180 / pi - c.bisector, 360.0), 0, 1e-9)
        << c.direction;
    const s_point to = record.vertex + s_vector(1, 0.5);
    label.SetPosition(to, false);
    ExpectNear(label.GetPosition(false), to, 1e-12);
    const double rayAngle = std::atan2(0.5, 1);
    const double offset =
        c.mirrored ? record.bisectorAngle.value - rayAngle : rayAngle - record.bisectorAngle.value;
    EXPECT_NEAR(std::remainder(rule->angleOffset.value - offset, 2 * pi), 0, 1e-12) << c.direction;
    // Sliding moves the vertex along the line by the displacement's share along it.
    const s_point vertex = record.vertex;
    rule->SlideAlongLine(
        label,
        s_vector(2 * std::cos(c.direction * pi / 180) - 5 * std::sin(c.direction * pi / 180),
                 2 * std::sin(c.direction * pi / 180) + 5 * std::cos(c.direction * pi / 180)));
    ASSERT_TRUE(rule->GetAngleGeometry(label, record));
    EXPECT_NEAR(
        std::hypot(record.vertex.x.value - vertex.x.value, record.vertex.y.value - vertex.y.value),
        2, 1e-12);
    EXPECT_NEAR(std::fabs(rule->shift.value), 2, 1e-12);
  }
}

// A file or an undo snapshot keeps the stored position, and placing a label there gives back its
// parameters whatever arc the view sized meanwhile: the label of an angle must not creep out on
// each save and reopen.
TEST_F(AngleAttachments, TheStoredPositionGivesTheSameParametersBackWhateverTheExtraRadius) {
  std::mt19937 random(17);
  std::uniform_real_distribution<double> angle(0, 180), length(0, 4), turn(-1.5, 1.5);
  std::vector<std::pair<std::shared_ptr<znLineInfinite>, std::shared_ptr<znLineInfinite>>> pairs;
  while (pairs.size() < 6) {
    const double a = angle(random), b = angle(random);
    if (std::fabs(std::remainder(a - b, 180.0)) < 5) continue;
    pairs.emplace_back(LineAt(a, 1, -2), LineAt(b, 1, -2));
  }
  Solve();
  for (const auto& [first, second] : pairs) {
    for (const znAttachMode mode :
         {znAttachMode::constant_distance, znAttachMode::constant_clearance}) {
      auto rule = std::make_shared<znLineLineAngleAttachment>(tqAngleQuadrant(true, false, false));
      const auto label = Label(first, second, rule);
      label->SetAttachMode(mode, false);
      rule->radius = ZQReal(length(random));
      rule->angleOffset = ZQReal(turn(random));
      const double extra = length(random);
      rule->extraRadius = ZQReal(extra);
      const s_point shown = label->GetPosition(false);
      auto readRule =
          std::make_shared<znLineLineAngleAttachment>(tqAngleQuadrant(true, false, false));
      const auto read = Label(first, second, readRule);
      read->SetAttachMode(mode, false);
      read->SetPosition(label->GetStoredPosition(), true);
      EXPECT_NEAR(readRule->radius.value, rule->radius.value, 1e-9);
      EXPECT_NEAR(readRule->angleOffset.value, rule->angleOffset.value, 1e-9);
      // The next paint sizes the same arc: the label is shown where it was.
      readRule->extraRadius = ZQReal(extra);
      ExpectNear(read->GetPosition(false), shown, 1e-9);
      EXPECT_EQ(rule->extraRadius, ZQReal(extra)) << "reading the stored place keeps the arc";
    }
  }
}

}  // namespace znLineLineAngleAttachment_test
