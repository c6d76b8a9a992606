// The equation, coefficient, mark, tangent and polygon commands on a real view: each is one step
// named by its command, makes its items through the document's adds and leaves the figure where
// it was.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "document/items/znCircle.h"
#include "document/items/znCongruenceAnnotation.h"
#include "document/items/znEquationConstraint.h"
#include "document/items/znEquationMeasure.h"
#include "document/items/znItemVisitor.h"
#include "document/items/znLine.h"
#include "document/items/znParallelAnnotation.h"
#include "document/items/znPoint.h"
#include "document/items/znPolygon.h"
#include "document/items/znVectorCoefficientAnnotation.h"
#include "document/items/znVectorCoefficientMeasure.h"
#include "view/generators/tests/support/GeneratorViewTest.h"

namespace znEquationAndMarkGenerators_test {

struct CollectItems : znItemVisitor {
  void VisitItem(znItem& item, const znItemHandle&) override { all.insert(&item); }
  std::set<znItem*> all;
};

class EquationAndMarkGeneratorTest : public GeneratorViewTest {
 protected:
  std::set<znItem*> Items() {
    CollectItems collect;
    document->Accept(collect, 0);
    return collect.all;
  }
  template <class Kind>
  std::vector<Kind*> Made(const std::set<znItem*>& before) {
    std::vector<Kind*> made;
    for (znItem* item : Items())
      if (!before.count(item))
        if (auto* kind = dynamic_cast<Kind*>(item)) made.push_back(kind);
    return made;
  }
  // Sends the command on the selection: its one step, and what it made of the kind.
  template <class Kind>
  std::vector<Kind*> Run(const char* command, std::initializer_list<std::shared_ptr<znItem>> items,
                         const char* step) {
    SelectOnly(items);
    EXPECT_TRUE(Enabled(command)) << command;
    const auto before = Items();
    SendCommand(command);
    EXPECT_EQ(TakeSteps(), std::vector<wxString>{step}) << command;
    return Made<Kind>(before);
  }
  static s_point At(const std::shared_ptr<znItem>& point) {
    s_vector v;
    point->GetNumericPosition(v);
    return s_point(v.x, v.y);
  }
};

TEST_F(EquationAndMarkGeneratorTest, EquationRowsMeasureAndHoldTheCurveWhereItIs) {
  const auto a = PointAtModel(0, 0), b = PointAtModel(4, 1), c = PointAtModel(1, 3),
             e = PointAtModel(3, 3);
  const auto ab = Segment(a, b);
  const auto circle = document->AddCircle(c, e);
  ASSERT_TRUE(ab && circle);
  ForgetSteps();
  {
    const auto made =
        Run<znEquationMeasure>("CALC_EQUATION_IMPLICIT_SYMBOLIC", {ab}, "Add Equation Measure");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->form, znEquation::kImplicit);
    EXPECT_EQ(made[0]->resultType, 0);
  }
  {
    const auto made =
        Run<znEquationMeasure>("CALC_EQUATION_PARAMETRIC_REAL", {circle}, "Add Equation Measure");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->form, znEquation::kParametric);
    // The real equation is there as soon as the command ends.
    EXPECT_EQ(made[0]->GetValue().state, znResult::kComplete);
  }
  // A typed equation starts as the curve's own: nothing moves.
  const auto f = PointAtModel(-3, 1), g = PointAtModel(-1, 4);
  ForgetSteps();
  const s_point before[] = {At(a), At(b), At(c), At(e), At(f), At(g)};
  // The curve measured in the implicit form above keeps that measure: the command finds it.
  {
    SelectOnly({ab});
    const auto itemsBefore = Items();
    SendCommand("CONSTRAIN_EQUATION_IMPLICIT");
    EXPECT_TRUE(TakeSteps().empty());
    EXPECT_TRUE(Made<znEquationConstraint>(itemsBefore).empty());
  }
  const auto fg = Segment(f, g);
  ASSERT_TRUE(fg);
  ForgetSteps();
  for (const auto& curve : {std::shared_ptr<znItem>(circle), fg}) {
    SCOPED_TRACE(curve == fg ? "segment" : "circle");
    const auto made = Run<znEquationConstraint>("CONSTRAIN_EQUATION_IMPLICIT", {curve},
                                                "Add Equation Constraint");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_FALSE(document->TakeConflictReport());
  }
  const s_point after[] = {At(a), At(b), At(c), At(e), At(f), At(g)};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(after[i].x.value, before[i].x.value, 1e-9) << i;
    EXPECT_NEAR(after[i].y.value, before[i].y.value, 1e-9) << i;
  }
  // A point has no equation.
  SelectOnly({a});
  EXPECT_FALSE(Enabled("CONSTRAIN_EQUATION_IMPLICIT"));
  SendCommand("CONSTRAIN_EQUATION_IMPLICIT");
  EXPECT_TRUE(TakeSteps().empty());
}

TEST_F(EquationAndMarkGeneratorTest, CoefficientAndMarkRowsMakeOneItemPerSelectedItem) {
  const auto a = PointAtModel(0, 0), b = PointAtModel(4, 1), c = PointAtModel(1, 3),
             e = PointAtModel(3, 4);
  const auto ab = Segment(a, b), ce = Segment(c, e), bc = Segment(b, c);
  const auto arrow = document->AddVector(a, e);
  ASSERT_TRUE(ab && ce && bc && arrow);
  ForgetSteps();
  EXPECT_EQ(Run<znVectorCoefficientMeasure>("CALC_VECTOR_COEFFICIENT_MEASUREMENT_SYMBOLIC", {arrow},
                                            "Add Coefficient Measure")
                .size(),
            1u);
  const auto parts = Run<znVectorCoefficientAnnotation>("CREATE_VECTOR_COEFFICIENT_ANNOTATION",
                                                        {arrow}, "Add Coefficient Annotation");
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_FALSE(parts[0]->GetFormulaText().empty());
  // Two segments get one tic mark each, three lines one chevron each, in one step.
  EXPECT_EQ(Run<znCongruenceAnnotation>("CREATE_CONGRUENCE_ANNOTATION", {ab, ce},
                                        "Add Congruence Annotation")
                .size(),
            2u);
  EXPECT_EQ(Run<znParallelAnnotation>("CREATE_PARALLEL_ANNOTATION", {ab, ce, bc},
                                      "Add Parallel Annotation")
                .size(),
            3u);
  // The same marks again: the items are there, nothing is made and no step is stored.
  SelectOnly({ab, ce});
  const auto before = Items();
  SendCommand("CREATE_CONGRUENCE_ANNOTATION");
  EXPECT_TRUE(TakeSteps().empty());
  EXPECT_EQ(Items(), before);
}

// A circle alone gets a tangent at a new point on it; with a point on it, the tangent there. The
// segments of a closed path give one polygon.
TEST_F(EquationAndMarkGeneratorTest, TangentAndPolygonRowsMakeTheirItemsInOneStep) {
  const auto c = PointAtModel(1, 1), e = PointAtModel(3, 1);
  const auto circle = document->AddCircle(c, e);
  ASSERT_TRUE(circle);
  ForgetSteps();
  const auto offCentre = [&](const znLineInfinite& line, const std::shared_ptr<znItem>& point) {
    const s_line l = line.GetLineGeometry();
    const s_point p = At(point);
    return std::fabs(l.normal.x.value * p.x.value + l.normal.y.value * p.y.value + l.c.value) /
           std::hypot(l.normal.x.value, l.normal.y.value);
  };
  {
    const auto made =
        Run<znLineInfinite>("CONSTRUCT_TANGENT_TO_CURVE", {circle}, "Add Tangent to Curve");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_NEAR(offCentre(*made[0], c), 2, 1e-9);
  }
  for (const auto& order : {std::vector<std::shared_ptr<znItem>>{e, circle},
                            std::vector<std::shared_ptr<znItem>>{circle, e}}) {
    const auto made = Run<znLineInfinite>("CONSTRUCT_TANGENT_TO_CURVE", {order[0], order[1]},
                                          "Add Tangent to Curve");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_NEAR(offCentre(*made[0], c), 2, 1e-9);
    EXPECT_NEAR(offCentre(*made[0], e), 0, 1e-9);
  }
  // A point alone has no tangent.
  SelectOnly({c});
  EXPECT_FALSE(Enabled("CONSTRUCT_TANGENT_TO_CURVE"));

  const auto a = PointAtModel(5, 0), b = PointAtModel(8, 0), g = PointAtModel(6, 3);
  const auto ab = Segment(a, b), bg = Segment(b, g), ga = Segment(g, a);
  ASSERT_TRUE(ab && bg && ga);
  ForgetSteps();
  EXPECT_EQ(Run<znPolygon>("CONSTRUCT_POLYGON", {ab, bg, ga}, "Add Polygon").size(), 1u);
  // Two sides close nothing.
  SelectOnly({ab, bg});
  EXPECT_FALSE(Enabled("CONSTRUCT_POLYGON"));
}

}  // namespace znEquationAndMarkGenerators_test
