// The angle items: the eight sectors of two lines measured exactly and at once, degrees and
// radians, the nearest sector to a dragged arc, the pending quadrant of a drag, and which
// sector a constraint's relation holds.
#include "document/items/znAngle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "document/items/znAngleAnnotation.h"
#include "document/items/znAngleConstraint.h"
#include "document/items/znAngleMeasure.h"
#include "document/tests/support/QuantityFigure.h"
#include "geometry/solver/gangle.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gpoint.h"

namespace znAngleTestFile {

constexpr double kPi = std::numbers::pi;

double Wrap(double a) {
  return std::remainder(a, 2 * kPi);
}

double Numeric(const SymExpression& value) {
  if (!value.HoldsScalar()) return std::nan("");
  SymScalar scalar = value.Object()->AsScalar();
  scalar.Reevaluate();
  return scalar.Value().value;
}

tqAngleQuadrant Quadrant(int i) {
  return tqAngleQuadrant((i & 1) != 0, (i & 2) != 0, (i & 4) != 0);
}

class AngleItems : public QuantityFigure {
 protected:
  // Two segments from a common vertex, at the angle theta from the first to the second.
  void Lines(double theta) {
    const auto o = Fixed(0, 0), a = Fixed(4, 0),
               b = Fixed(3 * std::cos(theta), 3 * std::sin(theta));
    first = Segment(o, a);
    second = Segment(o, b);
  }
  // The angle of the sector as the lines' own directions give it: the sector's angle from the
  // quadrant's arms, the reflex partner's the rest of the turn.
  double Expected(const tqAngleQuadrant& q) const {
    s_vector d1 = first->GetDirection(), d2 = second->GetDirection();
    if (!q.firstSide) d1 = -d1;
    if (!q.secondSide) d2 = -d2;
    const double between = std::acos(std::clamp((d1.x * d2.x + d1.y * d2.y).value, -1.0, 1.0));
    return q.swap ? 2 * kPi - between : between;
  }
  std::shared_ptr<znLineSegment> first, second;
};

TEST_F(AngleItems, EverySectorMeasuresItsAngleExactlyAndAtOnce) {
  for (const double theta : {kPi / 2, kPi / 3, 2.5}) {
    SCOPED_TRACE(theta);
    Lines(theta);
    std::shared_ptr<znAngleMeasure> exact[8], real[8];
    for (int i = 0; i < 8; ++i) {
      exact[i] = AddMeasure<znAngleMeasure>(Quadrant(i), first, second, 0);
      real[i] = AddMeasure<znAngleMeasure>(Quadrant(i), first, second, 1);
    }
    SolveAndUpdate();
    for (int i = 0; i < 8; ++i) {
      SCOPED_TRACE(i);
      const double expected = Expected(Quadrant(i));
      EXPECT_NEAR(Numeric(real[i]->GetValueExpression(0)), expected, 1e-9);
      const znResult done = Finished(*exact[i]);
      EXPECT_EQ(done.state, znResult::kComplete);
      EXPECT_NEAR(Numeric(GetValueExpression(done.GetValue(), 0)), expected, 1e-9);
      // Stored in radians, shown in degrees.
      EXPECT_TRUE(done.GetValue()->IsAngle());
      EXPECT_NEAR(Numeric(GetValueExpression(done.GetValue(), 1)), expected * 180 / kPi, 1e-7);
      EXPECT_FALSE(exact[i]->IsStale());
    }
  }
  // Perpendicular lines: exactly a quarter turn, 90 in degrees.
  Lines(kPi / 2);
  const auto right = AddMeasure<znAngleMeasure>(Quadrant(3), first, second, 0);
  SolveAndUpdate();
  const znResult done = Finished(*right);
  EXPECT_NE(Text(done).find(L"\x3C0"), std::wstring::npos);  // pi itself, not a number
  EXPECT_NEAR(Numeric(GetValueExpression(done.GetValue(), 0)), kPi / 2, 1e-12);
  EXPECT_EQ(DegreeText(done), L"90");
}

TEST_F(AngleItems, TheNearestQuadrantIsTheSectorWhoseBisectorTheSweepReaches) {
  Lines(1.1);
  const auto measure = AddMeasure<znAngleMeasure>(Quadrant(3), first, second, 1);
  const auto probe = AddMeasure<znAngleMeasure>(Quadrant(3), first, second, 1);
  Settle();
  // The bisector angle of a quadrant's sector, from its frame.
  const auto bisector = [&](const tqAngleQuadrant& q) {
    probe->SetQuadrant(q);
    s_vector a(0, 0), b(0, 0);
    s_point v(0, 0);
    EXPECT_TRUE(probe->GetAngleFrame(znAngle::applied, a, b, v));
    return std::atan2((a + b).y.value, (a + b).x.value);
  };
  const double base = bisector(Quadrant(3));
  for (double sweep = -3.1; sweep < 3.15; sweep += 0.1) {
    SCOPED_TRACE(sweep);
    ZQReal left(sweep);
    const tqAngleQuadrant got = measure->NearestQuadrant(left);
    EXPECT_FALSE(got.swap);
    if (std::fabs(sweep) <= kPi / 4) {
      EXPECT_TRUE(SameQuadrant(got, Quadrant(3)));
      continue;
    }
    // No other sector's bisector lies nearer the turned one.
    const double target = base + sweep;
    const double mine = std::fabs(Wrap(target - bisector(got)));
    for (int i = 0; i < 4; ++i)
      EXPECT_LE(mine, std::fabs(Wrap(target - bisector(Quadrant(i)))) + 1e-9);
    EXPECT_NEAR(Wrap(left.value), Wrap(target - bisector(got)), 1e-9);
  }
}

TEST_F(AngleItems, AnArcDragStaysPendingUntilCommittedAndApplied) {
  Lines(kPi / 2);
  const auto measure = AddMeasure<znAngleMeasure>(Quadrant(3), first, second, 0);
  SolveAndUpdate();
  Finished(*measure);
  EXPECT_FALSE(measure->IsStale());
  const auto at = [](double angle) { return s_point(2 * std::cos(angle), 2 * std::sin(angle)); };
  tqAngleQuadrant pending;
  // Less than an eighth of a turn: released, nothing pending.
  measure->arcGrabbed = true;
  measure->TranslateFromTo(at(kPi / 4), at(kPi / 4 + 0.5), 1, 0);
  measure->Notify(1);
  EXPECT_FALSE(measure->GetPendingQuadrant(pending));
  EXPECT_NEAR(measure->arcRadius.value, 2, 1e-9);
  EXPECT_TRUE(measure->arcRadiusSet);
  // A quarter turn onward: the drag's sector waits until the drag ends.
  measure->arcGrabbed = true;
  measure->TranslateFromTo(at(kPi / 4), at(kPi / 4 + kPi / 2), 1, 0);
  EXPECT_FALSE(measure->GetPendingQuadrant(pending));
  EXPECT_TRUE(SameQuadrant(measure->GetQuadrant(), Quadrant(3)));
  s_vector a(0, 0), b(0, 0);
  s_point v(0, 0);
  ASSERT_TRUE(measure->GetAngleFrame(znAngle::proposed, a, b, v));
  const double proposed = std::atan2((a + b).y.value, (a + b).x.value);
  EXPECT_NEAR(Wrap(proposed - 3 * kPi / 4), 0, 1e-9);
  measure->Notify(1);
  EXPECT_FALSE(measure->arcGrabbed);
  ASSERT_TRUE(measure->GetPendingQuadrant(pending));
  EXPECT_FALSE(SameQuadrant(pending, Quadrant(3)));
  EXPECT_TRUE(SameQuadrant(measure->GetQuadrant(), Quadrant(3)));
  measure->ApplyPendingQuadrant(true);
  EXPECT_FALSE(measure->GetPendingQuadrant(pending));
  ASSERT_TRUE(measure->GetAngleFrame(znAngle::applied, a, b, v));
  EXPECT_NEAR(Wrap(std::atan2((a + b).y.value, (a + b).x.value) - 3 * kPi / 4), 0, 1e-9);
  EXPECT_TRUE(measure->IsStale());
  // The flip flag asks for the reflex partner even when the sector stays.
  const tqAngleQuadrant before = measure->GetQuadrant();
  measure->arcGrabbed = true;
  measure->TranslateFromTo(at(0), at(0.1), 1, 1);
  measure->Notify(1);
  ASSERT_TRUE(measure->GetPendingQuadrant(pending));
  EXPECT_EQ(pending.firstSide, before.firstSide);
  EXPECT_EQ(pending.secondSide, before.secondSide);
  EXPECT_NE(pending.swap, before.swap);
  // Dropped: nothing applied.
  measure->ApplyPendingQuadrant(false);
  EXPECT_FALSE(measure->GetPendingQuadrant(pending));
  EXPECT_TRUE(SameQuadrant(measure->GetQuadrant(), before));
}

TEST_F(AngleItems, AConstraintKnowsWhichSectorItsRelationHolds) {
  Lines(1.2);
  const gobject_ptr relation =
      Engine().add_angle(first->GetGeometry().Get(), second->GetGeometry().Get(), Real(1.2), false);
  ASSERT_TRUE(relation);
  auto* angle = dynamic_cast<gangle*>(relation.Get());
  ASSERT_TRUE(angle);
  const auto constraint =
      AddItem(std::make_shared<znAngleConstraint>(Quadrant(3), relation, first, second));
  Settle();
  EXPECT_EQ(constraint->GetValueText(), "1.2");
  EXPECT_TRUE(constraint->GetValueObject()->IsAngle());
  EXPECT_EQ(constraint->GetTypeName(), "angle");
  const auto* a = dynamic_cast<const gline*>(first->GetGeometry().Get());
  const auto* b = dynamic_cast<const gline*>(second->GetGeometry().Get());
  ASSERT_TRUE(a && b);
  const s_vector da = a->direction_vector(), db = b->direction_vector();
  const bool clockwise = (da.x * db.y - da.y * db.x).value <= 0;
  for (int i = 0; i < 8; ++i) {
    constraint->SetQuadrant(Quadrant(i));
    for (int bits = 0; bits < 4; ++bits) {
      angle->set_orientation(bits & 1, (bits >> 1) & 1);
      const bool f = clockwise != Quadrant(i).swap;
      EXPECT_EQ(constraint->IsOppositeSector(), !(f ^ ((bits & 1) != 0) ^ ((bits & 2) != 0)))
          << i << " " << bits;
    }
  }
  // Another kind is refused and the lookup stays.
  EXPECT_FALSE(document.itemSet->ReplaceGeometry(constraint, first->GetGeometry()));
  EXPECT_EQ(document.itemSet->FindByObject(relation.Get()).lock(), constraint);
  // Unbound: never the opposite sector.
  const znAngleConstraint unbound(Quadrant(3), gobject_ptr(), first, second);
  EXPECT_FALSE(unbound.IsOppositeSector());
}

TEST_F(AngleItems, TheRolesAnswerTheirCodesAndTheQuadrantFollowsTheLinesOrder) {
  Lines(0.7);
  const auto annotation = AddItem(std::make_shared<znAngleAnnotation>(
      Quadrant(1), first, second, MUIObjectPtr(CEString(L"alpha"))));
  const auto measure = AddMeasure<znAngleMeasure>(Quadrant(1), first, second, 0);
  EXPECT_EQ(annotation->GetDisplayCategory(), 25);
  EXPECT_EQ(measure->GetDisplayCategory(), 4);
  EXPECT_EQ(annotation->GetResultMode(), 0);
  znDisplayPropertyMask extra, allowed;
  annotation->GetPropertyMasks(extra, allowed);
  EXPECT_TRUE(extra.Test(DP_TIC_COUNT) && extra.Test(DP_ANGLE_CONGRUENCE_STYLE));
  EXPECT_FALSE(allowed.Test(DP_DECIMAL_DIGITS));
  measure->GetPropertyMasks(extra, allowed);
  EXPECT_EQ(extra, (znDisplayPropertyMask{DP_HIDE_SYMBOL, DP_SHOW_ARROWHEADS, DP_DECIMAL_DIGITS,
                                          DP_PRECISION_TYPE}));
  const gobject_ptr g1 = first->GetGeometry(), g2 = second->GetGeometry();
  EXPECT_TRUE(measure->MatchesRequest(Quadrant(1), g1, g2));
  EXPECT_TRUE(measure->MatchesRequest(Quadrant(2), g2, g1));
  EXPECT_FALSE(measure->MatchesRequest(Quadrant(1), g2, g1));
  EXPECT_TRUE(measure->LinesIntersect());
  // The annotation's angle marking carries over to the next annotation.
  annotation->displayProperties.SetTicCount(3);
  annotation->RememberDisplayProperties(annotation->displayProperties);
  const znAngleAnnotation next(Quadrant(3), first, second, MUIObjectPtr());
  EXPECT_EQ(next.displayProperties.GetTicCount(next.GetDisplayCategory()), 3);
  znAngleAnnotation::ForgetRememberedProperties();
  // A picked point far out in a sector scores that sector best of the four.
  for (const double at : {0.35, 2.0, 3.5, 5.5}) {
    SCOPED_TRACE(at);
    const s_point picked(10 * std::cos(at), 10 * std::sin(at));
    int best = -1, containing = -1;
    double bestScore = 0;
    for (int i = 0; i < 4; ++i) {
      const double score = measure->ScoreQuadrant(Quadrant(i), picked).value;
      if (best < 0 || score < bestScore) {
        best = i;
        bestScore = score;
      }
      measure->SetQuadrant(Quadrant(i));
      s_vector a(0, 0), b(0, 0);
      s_point v(0, 0);
      ASSERT_TRUE(measure->GetAngleFrame(znAngle::applied, a, b, v));
      const double from = std::atan2(a.y.value, a.x.value), to = std::atan2(b.y.value, b.x.value);
      const double sector = std::fmod(to - from + 4 * kPi, 2 * kPi);
      const double offset = std::fmod(at - from + 4 * kPi, 2 * kPi);
      if (offset < sector) containing = i;
    }
    EXPECT_EQ(best, containing);
    EXPECT_LT(bestScore, kPi);
  }
}

TEST_F(AngleItems, AnExactMeasureGoesStaleWhenALineTurnsOverThroughTheOther) {
  const auto o = Point(0, 0), a = Point(4, 0), b = Point(1, 3);
  first = Segment(o, a);
  second = Segment(o, b);
  const auto exact = AddMeasure<znAngleMeasure>(Quadrant(3), first, second, 0);
  const auto real = AddMeasure<znAngleMeasure>(Quadrant(3), first, second, 1);
  SolveAndUpdate();
  Finished(*exact);
  EXPECT_FALSE(exact->IsStale());
  // Which way round the two lines' own directions stand; a line keeps its direction as it
  // turns, so turning the second line through the first one changes it.
  const auto anticlockwise = [&] {
    return LinesAnticlockwise(first->GetLineGeometry(), second->GetLineGeometry());
  };
  bool measured = anticlockwise();
  int turnedOver = 0;
  for (double at = 1.25; at > -8; at -= 0.5) {
    SCOPED_TRACE(at);
    dynamic_cast<gpoint*>(b->GetGeometry().Get())
        ->set_position(s_point(3 * std::cos(at), 3 * std::sin(at)));
    Settle();
    const bool changed = anticlockwise() != measured;
    EXPECT_EQ(exact->HaveSidesChanged(), changed);
    EXPECT_EQ(exact->IsStale(), changed);
    EXPECT_FALSE(real->IsStale());
    if (!changed) continue;
    ++turnedOver;
    // The next update takes the exact value afresh.
    EXPECT_TRUE(document.UpdateSymbolicResults(false));
    Finished(*exact);
    EXPECT_FALSE(exact->IsStale());
    measured = anticlockwise();
  }
  EXPECT_GE(turnedOver, 2);
}

TEST_F(AngleItems, ARealMeasureServesOneValueUntilTheFigureMoves) {
  const auto o = Point(0, 0), a = Point(4, 0), b = Point(1, 3);
  first = Segment(o, a);
  second = Segment(o, b);
  const auto real = AddMeasure<znAngleMeasure>(Quadrant(3), first, second, 1);
  SolveAndUpdate();
  // Each paint asks again; an unchanged figure gets the same value object, so its picture stays.
  const znValuePtr served = real->GetValue().GetValue();
  ASSERT_TRUE(served);
  for (int paint = 0; paint < 3; ++paint) EXPECT_EQ(real->GetValue().GetValue(), served);
  std::int32_t serial = served->Serial();
  for (const double at : {1.0, 0.5, 2.0}) {
    SCOPED_TRACE(at);
    dynamic_cast<gpoint*>(b->GetGeometry().Get())
        ->set_position(s_point(3 * std::cos(at), 3 * std::sin(at)));
    Settle();
    const znResult moved = real->GetValue();
    EXPECT_EQ(moved.state, znResult::kComplete);
    EXPECT_NE(moved.GetValue()->Serial(), serial);
    EXPECT_TRUE(moved.GetValue()->IsAngle());
    EXPECT_NEAR(Numeric(GetValueExpression(moved.GetValue(), 0)), Expected(Quadrant(3)), 1e-9);
    EXPECT_EQ(real->GetValue().GetValue(), moved.GetValue());
    serial = moved.GetValue()->Serial();
  }
}

}  // namespace znAngleTestFile
