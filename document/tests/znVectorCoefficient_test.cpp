// The vector-coefficient items: the constraint's value from its relation or as given, the
// value expressions by role, and the measure's real value at once and exact value derived.
#include <gtest/gtest.h>

#include "document/items/znVectorCoefficientAnnotation.h"
#include "document/items/znVectorCoefficientConstraint.h"
#include "document/items/znVectorCoefficientMeasure.h"
#include "document/tests/support/QuantityFigure.h"
#include "geometry/symbolic/SymVector.h"

namespace {

class VectorCoefficientTest : public QuantityFigure {
 protected:
  // Adds the vector from p to q to the engine and wraps the resulting geometry in a document item,
  // which the constraints and measures take as their parent.
  std::shared_ptr<znVector> Vector(const std::shared_ptr<znPoint>& p,
                                   const std::shared_ptr<znPoint>& q) {
    return Add<znVector>(
        Engine().add_vector(p->GetGeometry().Get(), q->GetGeometry().Get(), false));
  }
};

TEST_F(VectorCoefficientTest, ConstraintTakesItsRelationsVectorUnlessGivenOne) {
  const auto a = Point(0, 0), b = Point(1, 1);
  const auto v = Vector(a, b);
  // The relation carries (3, 4) while the points are still (1, 1) apart, so the text checked below
  // can come from the relation and not from the figure.
  const gobject_ptr relation = Engine().add_vector_coefficient(
      a->GetGeometry().Get(), b->GetGeometry().Get(), Real(3), Real(4));
  ASSERT_TRUE(relation);
  // An empty expression counts as no value given, and the constraint then takes the relation's
  // components.
  const znVectorCoefficientConstraint fromEdge(relation, v, MakeValueObject(SymExpression()));
  EXPECT_EQ(fromEdge.GetValueText(), "(3,4)");
  EXPECT_TRUE(fromEdge.IsOfVector(v->GetGeometry().Get()));
  // The vector's value is held under role 0; role 1 has no expression here.
  EXPECT_FALSE(fromEdge.GetValueExpression(1).Object());
  EXPECT_TRUE(fromEdge.GetValueExpression(0).Object());
  // A given vector wins over the relation's (3, 4).
  const znVectorCoefficientConstraint given(
      relation, v, MakeValueObject(SymExpression(SymVector(Real(5), Real(6), false))));
  EXPECT_EQ(given.GetValueText(), "(5,6)");
  EXPECT_EQ(given.GetConstraintKind(), znConstraintKind::valued);
  // Another relation kind changes nothing and is still accepted.
  znVectorCoefficientConstraint other(relation, v);
  // The call returns true for a distance relation too, so its result does not tell whether the
  // geometry was replaced; the check after it shows that the old relation stays.
  EXPECT_TRUE(other.ReplaceGeometry(
      Engine().add_distance(a->GetGeometry().Get(), b->GetGeometry().Get(), Real(2))));
  EXPECT_EQ(other.GetGeometry(), relation);
  const znVectorCoefficientAnnotation annotation(v, MUIObjectPtr());
  EXPECT_FALSE(annotation.HasValue());
  EXPECT_EQ(annotation.GetValueText(), "");
  EXPECT_EQ(annotation.GetDisplayCategory(), 25);
}

TEST_F(VectorCoefficientTest, MeasureInRealModeGivesItsNumberAtOnce) {
  const auto a = Point(1, 2), b = Point(4, 6);
  const auto v = Vector(a, b);
  // Mode 1 is the real one: the value is the difference of the ends, (4 - 1, 6 - 2) = (3, 4),
  // complete without waiting for an evaluation.
  const auto real = AddMeasure<znVectorCoefficientMeasure>(znItemHandle(v), 1);
  Settle();
  const znResult result = real->GetValue();
  EXPECT_EQ(result.state, znResult::kComplete);
  EXPECT_EQ(Text(result), L"(3,4)");
  // A parent that is no vector gives the zero vector.
  const auto onPoint = AddMeasure<znVectorCoefficientMeasure>(znItemHandle(a), 1);
  EXPECT_EQ(Text(onPoint->GetValue()), L"(0.0,0.0)");
  // An initial value is a complete result without an evaluation.
  const auto saved = AddMeasure<znVectorCoefficientMeasure>(
      znItemHandle(v), 0, MakeValueObject(SymExpression(SymVector(Real(7), Real(8), false))));
  EXPECT_FALSE(saved->stale);
  EXPECT_EQ(Text(saved->GetValue()), L"(7,8)");
}

TEST_F(VectorCoefficientTest, ExactMeasureDerivesTheComponentsAndStopsWithoutItsVector) {
  const auto a = Fixed(1, 2), b = Fixed(4, 6);
  auto v = Vector(a, b);
  const auto exact = AddMeasure<znVectorCoefficientMeasure>(znItemHandle(v), 0);
  SolveAndUpdate();
  EXPECT_EQ(Text(Finished(*exact)), L"(3,4)");
  bool ok = true;
  // The vector leaves the item set and the test's own pointer is reset as well, since either one
  // would keep it alive.
  document.itemSet->Remove(v);
  v.reset();
  // The flag starts true, so the call itself must clear it: the failure is reported both by the
  // null result and by the flag.
  EXPECT_EQ(exact->ComputeSymbolicValue(document.GetEngine(), ok), nullptr);
  EXPECT_FALSE(ok);
}

}  // namespace
