// The distance items: the codes of each role, exact and real results, constraints driving the
// figure and the measures following them, and rebinding to relations.
#include "document/items/znDistance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "document/items/znDistanceAnnotation.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znSystemVariableDistance.h"
#include "document/tests/support/QuantityFigure.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"

namespace znDistanceTestFile {

class DistanceItems : public QuantityFigure {
 protected:
  std::shared_ptr<znDistanceConstraint> Constrain(const std::shared_ptr<znItem>& a,
                                                  const std::shared_ptr<znItem>& b, double d) {
    const gobject_ptr relation =
        Engine().add_distance(a->GetGeometry().Get(), b->GetGeometry().Get(), Real(d));
    return AddItem(std::make_shared<znDistanceConstraint>(relation, a, b));
  }
};

// Visits nothing but counts what reaches it.
class CountingVisitor : public znItemVisitor {
 public:
  void VisitItem(znItem&, const znItemHandle&) override { ++visits; }
  int visits = 0;
};

TEST_F(DistanceItems, EachRoleAnswersItsFamilysCodes) {
  const auto p = Point(0, 0), q = Point(3, 4);
  const auto annotation =
      AddItem(std::make_shared<znDistanceAnnotation>(p, q, MUIObjectPtr(CEString(L"a+b"))));
  const auto constraint = Constrain(p, q, 5);
  const auto measure = AddMeasure<znDistanceMeasure>(p, q, 0);
  const auto hidden =
      std::make_shared<znSystemVariableDistance>(p, q, SymScalar(L"s", ZQReal(5), true));
  const struct {
    znDistance* item;
    int category;
    znItemClass itemClass;
    znConstraintKind kind;
    bool hasValue;
    int results;
    bool digits;
  } rows[] = {
      {annotation.get(), 25, znItemClass::annotation, znConstraintKind::none, false, 0, false},
      {constraint.get(), 3, znItemClass::constraint, znConstraintKind::valued, true, 0, true},
      {measure.get(), 4, znItemClass::measure, znConstraintKind::none, true, 1, true},
      {hidden.get(), 24, znItemClass::other, znConstraintKind::none, true, 0, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.category);
    EXPECT_EQ(row.item->GetDisplayCategory(), row.category);
    EXPECT_EQ(row.item->GetItemClass(), row.itemClass);
    EXPECT_EQ(row.item->GetConstraintKind(), row.kind);
    EXPECT_EQ(row.item->HasValue(), row.hasValue);
    EXPECT_EQ(row.item->GetResultCount(), row.results);
    EXPECT_EQ(row.item->GetTypeName(), "distance");
    EXPECT_EQ(row.item->GetResultMode(), 0);
    znDisplayPropertyMask extra, allowed;
    row.item->GetPropertyMasks(extra, allowed);
    EXPECT_EQ(extra, (znDisplayPropertyMask{DP_HIDE_SYMBOL, DP_DECIMAL_DIGITS, DP_PRECISION_TYPE}));
    EXPECT_EQ(allowed.Test(DP_DECIMAL_DIGITS), row.digits);
    EXPECT_EQ(allowed.Test(DP_PRECISION_TYPE), row.digits);
    EXPECT_TRUE(row.item->GetValueExpression(1).IsEmpty());
    // Two items of a role on the same parents are never one item.
    EXPECT_FALSE(row.item->IsEquivalentTo(measure));
    EXPECT_FALSE(row.item->IsEquivalentTo(constraint));
    // Both parents are points: the label hangs on the segment between them.
    EXPECT_TRUE(row.item->GetAttachment() != nullptr);
    EXPECT_EQ(row.item->GetAttachMode(), znAttachMode::constant_clearance);
  }
  // Only the constraint and the measure are visited; the hidden item never is.
  CountingVisitor visitor;
  hidden->Accept(visitor, hidden);
  EXPECT_EQ(visitor.visits, 0);
  annotation->Accept(visitor, annotation);
  constraint->Accept(visitor, constraint);
  measure->Accept(visitor, measure);
  EXPECT_EQ(visitor.visits, 3);
  EXPECT_EQ(Text(hidden->GetValue()), L"s");
  // A value expression for every valued role once the measure has its result.
  SolveAndUpdate();
  Finished(*measure);
  for (const auto& row : rows)
    EXPECT_EQ(row.item->GetValueExpression(0).IsEmpty(), !row.hasValue) << row.category;
  EXPECT_EQ(annotation->GetFormulaText(), "a+b");
  EXPECT_EQ(annotation->GetValue().state, znResult::kNone);
  // Selection: the annotation and the measure keep their own flag, the constraint its relation's.
  for (znItem* item : {static_cast<znItem*>(annotation.get()), static_cast<znItem*>(measure.get()),
                       static_cast<znItem*>(constraint.get())}) {
    EXPECT_FALSE(item->IsSelected());
    item->SetSelected(true);
    EXPECT_TRUE(item->IsSelected());
  }
  EXPECT_TRUE(constraint->GetGeometry()->has_c(gobject::c_flagged));
  EXPECT_TRUE(measure->selected);
}

TEST_F(DistanceItems, ExactAndRealMeasuresOfFixedPoints) {
  const auto p = Fixed(0, 0), q = Fixed(3, 4);
  const auto exact = AddMeasure<znDistanceMeasure>(p, q, 0);
  const auto real = AddMeasure<znDistanceMeasure>(p, q, 1);
  EXPECT_TRUE(exact->IsStale());
  EXPECT_FALSE(real->IsStale());
  SolveAndUpdate();
  // The real measure is a number at once, without a thread.
  EXPECT_FALSE(real->generator.evaluator.IsRunning());
  const znResult now = real->GetValue();
  EXPECT_EQ(now.state, znResult::kComplete);
  EXPECT_EQ(Text(now), L"5");
  EXPECT_EQ(now.name.ToString(), real->generator.GetName().ToString());
  EXPECT_EQ(real->GetResultMode(), 1);
  EXPECT_TRUE(real->CanConvertToSymbolic());
  // The exact one is evaluated in the background.
  const znResult done = Finished(*exact);
  EXPECT_EQ(done.state, znResult::kComplete);
  EXPECT_EQ(Text(done), L"5");
  EXPECT_FALSE(exact->IsStale());
  EXPECT_TRUE(exact->CanConvertToReal());
  EXPECT_EQ(Text(exact->GetResult(0)), L"5");
  EXPECT_EQ(Text(exact->GetResult(-1)), L"5");
  EXPECT_EQ(exact->GetResult(1).state, znResult::kNone);
  EXPECT_FALSE(HasValue(exact->GetResult(1).GetValue()));
  znResultSettings settings;
  EXPECT_TRUE(exact->GetResultSettings(settings));
  settings.approximation = 1;
  EXPECT_TRUE(exact->SetResultSettings(settings));
  EXPECT_EQ(exact->generator.settings.approximation, 1);
  // The end points are the parents' positions, in either order for Connects.
  EXPECT_EQ(exact->GetEndPoint(1), s_point(3, 4));
  EXPECT_TRUE(exact->Connects(q->GetGeometry(), p->GetGeometry()));
  EXPECT_TRUE(exact->Connects(p->GetGeometry(), q->GetGeometry()));
  EXPECT_FALSE(exact->Connects(p->GetGeometry(), p->GetGeometry()));
}

TEST_F(DistanceItems, AMeasureBetweenConstrainedPointsGivesTheConstraintsValueAndFollowsIt) {
  const auto p = Point(0, 0), q = Point(1, 2);
  const auto constraint = Constrain(p, q, 7);
  const auto measure = AddMeasure<znDistanceMeasure>(p, q, 0);
  SolveAndUpdate();
  EXPECT_EQ(constraint->GetValueText(), "7");
  EXPECT_EQ(Text(constraint->GetValue()), L"7");
  const znResult first = Finished(*measure);
  EXPECT_EQ(Text(first), L"7");
  // A new value written into the relation: the constraint rebinds and its cached value
  // follows; the measure is evaluated again under a new serial.
  for (const double d : {2.5, 11.0, 0.125}) {
    SCOPED_TRACE(d);
    const std::int32_t before = Finished(*measure).GetValue()->Serial();
    // With its number, as the engine's own change of a value writes both.
    QuantitativeSymEdge* part = SymEdge::ForRelation(constraint->GetGeometry().Get());
    part->SetValue(Real(d));
    part->SetNumericValue(ZQReal(d));
    ASSERT_TRUE(document.itemSet->ReplaceGeometry(constraint, constraint->GetGeometry()));
    const std::wstring expected = SymExpression(Real(d)).AsString(15);
    EXPECT_EQ(constraint->GetValueText(), wxString(expected));
    document.MarkResultsDirty();
    Settle();
    const znResult after = Finished(*measure);
    EXPECT_EQ(Text(after), expected);
    EXPECT_NE(after.GetValue()->Serial(), before);
    s_vector a(0, 0), b(0, 0);
    ASSERT_TRUE(p->GetNumericPosition(a) && q->GetNumericPosition(b));
    EXPECT_NEAR((b - a).length().value, d, 1e-9);
  }
}

TEST_F(DistanceItems, AConstraintTakesOnlyADistanceRelationAndTheLookupStaysWhenItRefuses) {
  const auto p = Point(0, 0), q = Point(3, 0);
  const auto constraint = Constrain(p, q, 3);
  const gobject_ptr relation = constraint->GetGeometry();
  ASSERT_TRUE(relation);
  EXPECT_EQ(document.itemSet->FindByObject(relation.Get()).lock(), constraint);
  // A point, a null handle: refused, the binding and the lookup stay.
  for (const gobject_ptr& other : {p->GetGeometry(), gobject_ptr()}) {
    EXPECT_FALSE(constraint->ReplaceGeometry(other));
    EXPECT_FALSE(document.itemSet->ReplaceGeometry(constraint, other));
    EXPECT_EQ(constraint->GetGeometry().Get(), relation.Get());
    EXPECT_EQ(document.itemSet->FindByObject(relation.Get()).lock(), constraint);
    EXPECT_EQ(constraint->GetValueText(), "3");
  }
  EXPECT_TRUE(document.itemSet->FindByObject(p->GetGeometry().Get()).lock() == p);
  // Another distance relation is taken and the lookup moves to it.
  const auto r = Point(0, 5);
  const gobject_ptr other =
      Engine().add_distance(p->GetGeometry().Get(), r->GetGeometry().Get(), Real(5));
  EXPECT_TRUE(document.itemSet->ReplaceGeometry(constraint, other));
  EXPECT_EQ(document.itemSet->FindByObject(other.Get()).lock(), constraint);
  EXPECT_TRUE(document.itemSet->FindByObject(relation.Get()).expired());
  EXPECT_EQ(constraint->GetValueText(), "5");
  // The other items never take an object.
  const auto measure = AddMeasure<znDistanceMeasure>(p, q, 0);
  EXPECT_FALSE(measure->ReplaceGeometry(other));
  // A reader's value replaces the relation's.
  znValuePtr stored;
  MakeValueObjectFromText(stored, L"x+1", 0);
  const znDistanceConstraint read(other, p, r, stored);
  EXPECT_EQ(read.GetValueText(), wxString(GetValueExpression(stored, 0).AsString(15)));
  // Unbound: no value, no text.
  const znDistanceConstraint unbound(gobject_ptr(), p, r);
  EXPECT_FALSE(unbound.GetValueObject());
  EXPECT_EQ(unbound.GetValueText(), "");
  EXPECT_TRUE(unbound.CanConvertToMeasurement());
}

TEST_F(DistanceItems, OnlyAConstraintBetweenTwoLinesCannotBecomeAMeasure) {
  const auto p = Point(0, 0), q = Point(4, 0), r = Point(0, 3), s = Point(4, 3);
  const auto pq = Segment(p, q), rs = Segment(r, s);
  const auto lines = Constrain(pq, rs, 3);
  const auto pointLine = Constrain(r, pq, 3);
  const auto points = Constrain(p, s, 5);
  EXPECT_FALSE(lines->CanConvertToMeasurement());
  EXPECT_TRUE(pointLine->CanConvertToMeasurement());
  EXPECT_TRUE(points->CanConvertToMeasurement());
}

TEST_F(DistanceItems, AMeasureReadWithAValueStartsNoEvaluationAndAGoneParentMeasuresNothing) {
  const auto p = Fixed(0, 0), q = Fixed(3, 4);
  znValuePtr stored;
  MakeValueObjectFromText(stored, L"5", 0);
  const auto read = AddMeasure<znDistanceMeasure>(p, q, 0, stored);
  EXPECT_FALSE(read->stale);
  SolveAndUpdate();
  EXPECT_FALSE(read->generator.evaluator.IsRunning());
  EXPECT_EQ(Text(read->GetValue()), L"5");
  // Without its second parent: no end points, no exact value, an orphan.
  auto gone = std::make_shared<znPoint>(Engine().add_point_xy(Real(1), Real(1), false));
  const auto orphan = std::make_shared<znDistanceMeasure>(znResultSettings::BuiltIn(), nullptr,
                                                          nullptr, p, gone, 1);
  gone.reset();
  EXPECT_TRUE(orphan->IsOrphaned());
  EXPECT_EQ(orphan->GetEndPoint(0), s_point(0, 0));
  EXPECT_FALSE(orphan->Connects(p->GetGeometry(), gobject_ptr()));
  bool ok = true;
  EXPECT_FALSE(orphan->ComputeSymbolicValue(document.GetEngine(), ok));
  EXPECT_FALSE(ok);
  EXPECT_EQ(Text(orphan->GetValue()), SymExpression(Real(0)).AsString(15));
}

}  // namespace znDistanceTestFile
