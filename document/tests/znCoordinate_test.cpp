// The coordinate items: a point's coordinates fixed, shown and measured, exactly and at once,
// the masks without the line properties, and rebinding to relations.
#include "document/items/znCoordinate.h"

#include <gtest/gtest.h>

#include "document/items/znCoordinateAnnotation.h"
#include "document/items/znCoordinateConstraint.h"
#include "document/items/znCoordinateMeasure.h"
#include "document/items/znSystemVariableCoordinate.h"
#include "document/tests/support/QuantityFigure.h"
#include "geometry/symbolic/SymPoint.h"

namespace znCoordinateTestFile {

// Fixture that fixes points by coordinate relations and compares the items' values as text.
// Coordinates() and Number() both write with 15 digits, so equal numbers give equal strings and
// the tests can compare them exactly.
class CoordinateItems : public QuantityFigure {
 protected:
  // The point need not be at (x, y) yet; solving brings it there.
  std::shared_ptr<znCoordinateConstraint> Constrain(const std::shared_ptr<znPoint>& p, double x,
                                                    double y) {
    const gobject_ptr relation = Engine().add_coordinate(p->GetGeometry().Get(), Real(x), Real(y));
    return AddItem(std::make_shared<znCoordinateConstraint>(relation, p));
  }
  // The two coordinates of a point (or vector) value as linear texts.
  static std::pair<std::wstring, std::wstring> Coordinates(const znResult& result) {
    const SymExpression value = GetValueExpression(result.GetValue(), 0);
    const auto* point = dynamic_cast<const SymVector*>(value.Object());
    // A value of another kind gives two empty texts, which match no number, so the comparison
    // fails instead of dereferencing null.
    if (!point) return {L"", L""};
    return {SymExpression(point->GetX()).AsString(15), SymExpression(point->GetY()).AsString(15)};
  }
  static std::wstring Number(double v) { return SymExpression(Real(v)).AsString(15); }
};

TEST_F(CoordinateItems, AConstraintShowsTheCoordinatesItFixesAndTheMeasuresFindThem) {
  const struct { double x, y; } cases[] = {{3, 4}, {2, -1}, {-0.5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    // Starts away from the target, for instance at (4, 2) for (3, 4), so the expected texts appear
    // only if solving has moved the point.
    const auto p = Point(c.x + 1, c.y - 2);
    const auto constraint = Constrain(p, c.x, c.y);
    const auto exact = AddMeasure<znCoordinateMeasure>(p, 0);
    const auto real = AddMeasure<znCoordinateMeasure>(p, 1);
    SolveAndUpdate();
    const auto expected = std::make_pair(Number(c.x), Number(c.y));
    EXPECT_EQ(Coordinates(constraint->GetValue()), expected);
    EXPECT_EQ(Coordinates(Finished(*exact)), expected);
    // The real measure must have its value with no evaluation running, so it is read directly,
    // while the exact one is read through Finished().
    EXPECT_FALSE(real->generator.evaluator.IsRunning());
    EXPECT_EQ(Coordinates(real->GetValue()), expected);
    EXPECT_FALSE(constraint->GetValueText().empty());
    EXPECT_EQ(constraint->GetValueText(), wxString(Text(constraint->GetValue())));
  }
}

TEST_F(CoordinateItems, EachRoleAnswersItsCodesAndNoneOffersTheLineProperties) {
  const auto p = Point(1, 2);
  const auto annotation =
      AddItem(std::make_shared<znCoordinateAnnotation>(p, MUIObjectPtr(CEString(L"P"))));
  const auto constraint = Constrain(p, 1, 2);
  const auto measure = AddMeasure<znCoordinateMeasure>(p, 0);
  // Built directly and not added to the document. Its coordinates are the symbols u and v, so its
  // value reads as those names and not as the 1 and 2 they hold.
  const auto hidden = std::make_shared<znSystemVariableCoordinate>(
      p, SymVector(SymScalar(L"u", ZQReal(1), true), SymScalar(L"v", ZQReal(2), true), false));
  const struct {
    znCoordinate* item;
    int category;
    znItemClass itemClass;
    bool digits;
  } rows[] = {{annotation.get(), 25, znItemClass::annotation, false},
              {constraint.get(), 3, znItemClass::constraint, true},
              {measure.get(), 4, znItemClass::measure, true},
              {hidden.get(), 24, znItemClass::other, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.category);
    EXPECT_EQ(row.item->GetDisplayCategory(), row.category);
    EXPECT_EQ(row.item->GetItemClass(), row.itemClass);
    EXPECT_EQ(row.item->GetTypeName(), "coordinate");
    EXPECT_EQ(row.item->GetLabelExtent(), s_vector(0, 0));
    // Fresh masks for each row, so nothing carries over from the item before.
    znDisplayPropertyMask extra, allowed;
    row.item->GetPropertyMasks(extra, allowed);
    // All four roles name the same two extra properties. They differ in what is allowed: the
    // annotation shows only its own text and refuses decimal digits.
    EXPECT_EQ(extra, (znDisplayPropertyMask{DP_DECIMAL_DIGITS, DP_PRECISION_TYPE}));
    EXPECT_FALSE(allowed.Intersects(DP_LINE_GROUP));
    EXPECT_EQ(allowed.Test(DP_DECIMAL_DIGITS), row.digits);
    EXPECT_TRUE(row.item->HasPoint(p->GetGeometry()));
    EXPECT_EQ(row.item->GetPoint(), p);
  }
  EXPECT_EQ(constraint->GetConstraintKind(), znConstraintKind::valued);
  const auto texts = Coordinates(hidden->GetValue());
  EXPECT_EQ(texts.first, L"u");
  EXPECT_EQ(texts.second, L"v");
  EXPECT_EQ(annotation->GetFormulaText(), "P");
  // The label keeps clear of the point by the point's own size.
  p->displayProperties.SetPointSize(7);
  EXPECT_EQ(measure->GetParentPointSize(), ZQReal(7));
}

TEST_F(CoordinateItems, AConstraintKeepsItsBindingWhenOfferedAnotherKind) {
  const auto p = Point(3, 4), q = Point(0, 0);
  const auto constraint = Constrain(p, 3, 4);
  const gobject_ptr relation = constraint->GetGeometry();
  // The distance from (3, 4) to the origin is indeed 5, so the relation agrees with the figure and
  // the refusal is due to its kind.
  const gobject_ptr distance =
      Engine().add_distance(p->GetGeometry().Get(), q->GetGeometry().Get(), Real(5));
  EXPECT_FALSE(document.itemSet->ReplaceGeometry(constraint, distance));
  EXPECT_EQ(constraint->GetGeometry().Get(), relation.Get());
  // The lookup by object must still lead from the old relation to the constraint after the
  // refusal.
  EXPECT_EQ(document.itemSet->FindByObject(relation.Get()).lock(), constraint);
  EXPECT_EQ(Coordinates(constraint->GetValue()), std::make_pair(Number(3), Number(4)));
  // A point that has gone: the real measure stands at the origin, the exact one has nothing.
  auto gone = std::make_shared<znPoint>(Engine().add_point_xy(Real(5), Real(6), false));
  const auto orphan =
      std::make_shared<znCoordinateMeasure>(znResultSettings::BuiltIn(), nullptr, nullptr, gone, 1);
  gone.reset();
  EXPECT_EQ(Coordinates(orphan->GetValue()), std::make_pair(Number(0), Number(0)));
  // Starts true, so the false below shows that the call itself reported the failure.
  bool ok = true;
  EXPECT_FALSE(orphan->ComputeSymbolicValue(document.GetEngine(), ok));
  EXPECT_FALSE(ok);
  EXPECT_EQ(orphan->GetParentPointSize(), ZQReal(0));
}

}  // namespace znCoordinateTestFile
