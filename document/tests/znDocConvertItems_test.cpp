// Conversions between valued constraints and the measures of their quantities: the new item,
// its name, looks and label place, one step each, and the refusals that change nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAngleConstraint.h"
#include "document/items/znAngleMeasure.h"
#include "document/items/znAttachedItem.h"
#include "document/items/znCircleRadiusConstraint.h"
#include "document/items/znCircleRadiusMeasure.h"
#include "document/items/znCoordinateConstraint.h"
#include "document/items/znCoordinateMeasure.h"
#include "document/items/znDirectionConstraint.h"
#include "document/items/znDirectionMeasure.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znEquation.h"
#include "document/items/znEquationConstraint.h"
#include "document/items/znEquationMeasure.h"
#include "document/items/znIncidence.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znItemVisitor.h"
#include "document/items/znParallelConstraint.h"
#include "document/items/znVectorCoefficientConstraint.h"
#include "document/items/znVectorCoefficientMeasure.h"
#include "document/model/znDocItemSet.h"
#include "document/results/znResultSettings.h"
#include "document/results/znValueObject.h"
#include "document/tests/support/OnlyItem.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/ZQName.h"
#include "geometry/symbolic/SymVector.h"

namespace znDocConvertItems_test {

// Wraps OnlyItem for this file. Tests read a null result as no item of the class being left, while
// a caller that expects several items passes count and ignores the pointer.
template <class T>
std::shared_ptr<T> Only(znDoc& document, int* count = nullptr) {
  return OnlyItem<T>(document, count);
}

// The starting figure is p at (1, 2), q at (4, 6) and the segment joining them, so the distance
// from p to q is exactly 5. Tests rely on that number when they need a constraint the figure
// already satisfies.
class ConvertItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    document.GetEngine();
    p = Point(1, 2);
    q = Point(4, 6);
    segment = document.AddLineSegment(p, q);
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use these three
    // pointers without checking them again.
    ASSERT_TRUE(p && q && segment);
  }
  std::shared_ptr<znItem> Point(double x, double y) {
    return document.AddPoint(s_point(ZQReal(x), ZQReal(y)), 0, ZQReal(0));
  }
  // A failed position lookup is reported without stopping the test; the caller then goes on with
  // (0, 0), so a numeric mismatch after such a failure is just its consequence.
  s_vector At(const std::shared_ptr<znItem>& item) {
    s_vector v(0, 0);
    EXPECT_TRUE(item->GetNumericPosition(v));
    return v;
  }
  // Drops the step names recorded while a test builds its figure. The comparisons of storedSteps
  // are against the whole list, so this has to run right before the call under test.
  void Forget() { document.storedSteps.clear(); }
  static znValuePtr Components(double x, double y) {
    return MakeValueObject(
        SymExpression(SymVector(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), false)));
  }

  znDoc document;
  std::shared_ptr<znItem> p, q, segment;
};

// The variable starts at 5, the distance already between p and q, so the constraint agrees with
// the figure when it is added.
TEST_F(ConvertItemsTest, AConstraintOnAVariableBecomesTheMeasureOfThatName) {
  const SymScalar a(ZQName(L"a"), ZQReal(5), true);
  const auto constraint = document.AddDistanceConstraint(p, q, MakeValueObject(SymExpression(a)));
  ASSERT_TRUE(constraint);
  // The properties are copied, changed and handed back through the setter, so the item's own
  // object is not edited in place.
  znDisplayProperties looks(*constraint->GetDisplayProperties());
  looks.SetLineColour(*wxRED);
  constraint->SetDisplayProperties(looks);
  auto* attached = dynamic_cast<znAttachedItem*>(constraint.get());
  ASSERT_TRUE(attached && attached->GetAttachment());
  attached->SetPosition(s_point(ZQReal(3), ZQReal(3)), true);
  // The place is read back after SetPosition instead of being taken as (3, 3), because the
  // comparison further down is with what the item really stored.
  const s_point place = attached->GetStoredPosition();
  Forget();
  ASSERT_TRUE(document.ConvertConstraintToMeasurement(constraint));
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Convert Constraint to Measurement"}));
  EXPECT_EQ(Only<znDistanceConstraint>(document), nullptr);
  const auto measure = Only<znDistanceMeasure>(document);
  ASSERT_TRUE(measure);
  // Parent order is checked as well as identity: p was given first to the constraint and must come
  // first in the measure.
  EXPECT_EQ(measure->GetParent(0).lock(), p);
  EXPECT_EQ(measure->GetParent(1).lock(), q);
  znResultSettings settings;
  ASSERT_TRUE(measure->GetResultSettings(settings));
  EXPECT_EQ(std::wstring(settings.nameHint.ToString()), L"a");
  EXPECT_EQ(settings.diagram, 1);
  EXPECT_EQ(settings.name, 1);
  EXPECT_EQ(settings.output, 0);
  // The colour is looked up under the measure's own display category, which shows that the look
  // was carried to the category the new item draws with.
  EXPECT_EQ(measure->GetDisplayProperties()->GetLineColour(measure->GetDisplayCategory()), *wxRED);
  // The reference form of the cast throws if the measure is not an attached item, so the test
  // fails here instead of reading through a null pointer.
  const s_point moved = dynamic_cast<znAttachedItem&>(*measure).GetStoredPosition();
  EXPECT_NEAR(moved.x.value, place.x.value, 1e-9);
  EXPECT_NEAR(moved.y.value, place.y.value, 1e-9);
}

// The cases share one document and run in sequence: add an exact measure, turn it into a
// constraint, turn that back into a measure, then delete it. A case that left its constraint
// behind would disturb the search made in the next one.
TEST_F(ConvertItemsTest, EachExactMeasureBecomesItsConstraintOnAFreshSymbolAndTheFigureStays) {
  const auto centre = Point(10, 10), rim = Point(13, 14);
  const auto circle = document.AddCircle(centre, rim);
  const auto arrow = document.AddVector(Point(-3, -3), Point(-1, -2));
  ASSERT_TRUE(circle && arrow);
  // The measure is a function so that it is created on its case's turn; building them all with the
  // table would put four measures in the document at once.
  struct Case {
    const char* name;
    std::function<std::shared_ptr<znItem>()> measure;
    std::function<bool()> constraintMade;
  };
  const Case cases[] = {
      {"distance", [&] { return document.AddDistanceMeasure(p, q, 0, nullptr, nullptr, false); },
       [&] { return Only<znDistanceConstraint>(document) != nullptr; }},
      {"radius",
       [&] { return document.AddCircleRadiusMeasure(circle, 0, nullptr, nullptr, false); },
       [&] { return Only<znCircleRadiusConstraint>(document) != nullptr; }},
      {"direction",
       [&] { return document.AddDirectionMeasure(segment, 1, 0, nullptr, nullptr, false); },
       [&] { return Only<znDirectionConstraint>(document) != nullptr; }},
      {"coordinates", [&] { return document.AddCoordinateMeasure(q, 0, nullptr, nullptr, false); },
       [&] { return Only<znCoordinateConstraint>(document) != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto measure = c.measure();
    ASSERT_TRUE(measure);
    ASSERT_TRUE(measure->CanConvertToConstraint());
    // Two points are watched because the cases act on different geometry: q belongs to the
    // distance, direction and coordinates cases, while rim, 5 away from its centre, would show a
    // change of radius.
    const s_vector before = At(q), rimBefore = At(rim);
    Forget();
    ASSERT_TRUE(document.ConvertMeasurementToConstraint(measure));
    EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Convert Measurement to Constraint"}));
    EXPECT_TRUE(c.constraintMade());
    // The symbol starts at the measured value: nothing moves.
    EXPECT_NEAR(At(q).x.value, before.x.value, 1e-9);
    EXPECT_NEAR(At(q).y.value, before.y.value, 1e-9);
    EXPECT_NEAR(At(rim).x.value, rimBefore.x.value, 1e-9);
    EXPECT_NEAR(At(rim).y.value, rimBefore.y.value, 1e-9);
    // Converting back gives the measure of the new symbol's name.
    std::shared_ptr<znItem> constraint;
    // Finds the new constraint without knowing its class, by asking items whether they can become
    // a measurement. The last match wins, so the search depends on earlier cases having converted
    // theirs back.
    struct Valued : znItemVisitor {
      void VisitItem(znItem& item, const znItemHandle& self) override {
        if (item.CanConvertToMeasurement()) found = self.lock();
      }
      std::shared_ptr<znItem> found;
    } valued;
    document.Accept(valued, false);
    ASSERT_TRUE(valued.found);
    Forget();
    ASSERT_TRUE(document.ConvertConstraintToMeasurement(valued.found));
    EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Convert Constraint to Measurement"}));
    // Cleared for the next kind.
    document.ClearSelection();
    document.SelectAll();
    // After everything is selected, this visitor deselects whatever cannot become a constraint.
    // What stays selected is the measure just made, so the removal below spares the points,
    // segment and circle that later cases still use.
    struct Measures : znItemVisitor {
      void VisitItem(znItem& item, const znItemHandle&) override {
        if (!item.CanConvertToConstraint()) item.SetSelected(false);
      }
    } measures;
    document.Accept(measures, false);
    document.RemoveSelectedItems();
  }
}

// The refused calls run one after another with no clearing between them, so the single check for
// an empty step list at the end covers them all.
TEST_F(ConvertItemsTest, WhatCannotBeConvertedIsRefusedWithoutAStep) {
  const auto real = document.AddDistanceMeasure(p, q, 1, nullptr, nullptr, false);
  ASSERT_TRUE(real);
  const auto exact = document.AddDistanceMeasure(p, segment, 0, nullptr, nullptr, false);
  const auto incidence = document.AddIncidence(Point(2, 2), segment);
  ASSERT_TRUE(exact && incidence);
  Forget();
  // A real measure, an unvalued constraint, a measure in a graph document, an item gone.
  EXPECT_FALSE(document.ConvertMeasurementToConstraint(real));
  EXPECT_FALSE(document.ConvertConstraintToMeasurement(incidence));
  EXPECT_FALSE(document.ConvertMeasurementToConstraint(incidence));
  // The type is changed for one call and then put back, so that the empty handle is refused for
  // its own sake and not because of the document type.
  document.documentType = 1;
  EXPECT_FALSE(document.ConvertMeasurementToConstraint(exact));
  document.documentType = 0;
  EXPECT_FALSE(document.ConvertConstraintToMeasurement(znItemHandle()));
  EXPECT_TRUE(document.storedSteps.empty());
  // Both distance measures, the real one and the exact one, must still be there, so no refusal
  // removed or replaced its item.
  int measures = 0;
  Only<znDistanceMeasure>(document, &measures);
  EXPECT_EQ(measures, 2);
}

TEST_F(ConvertItemsTest, ANewNameMustBeOneName) {
  const auto measure = document.AddDistanceMeasure(p, q, 0, nullptr, nullptr, false);
  ASSERT_TRUE(measure);
  ASSERT_TRUE(document.RenameResult(measure, "d", 1, false));
  // The refused texts include an expression, a number, two words, and "d", which is the name the
  // measure has just been given. The rename to "e" afterwards shows that the refusals left the
  // measure open to renaming.
  for (const char* text : {"", "a+b", "2", "d", "x y"})
    EXPECT_FALSE(document.RenameResult(measure, text, 1, false)) << text;
  EXPECT_TRUE(document.RenameResult(measure, "e", 1, false));
}

TEST_F(ConvertItemsTest, AMeasureSwitchesFormKeepingItsNameLooksAndTheOtherSelection) {
  const auto measure = document.AddDistanceMeasure(p, q, 0, nullptr, nullptr, false);
  const auto other = document.AddDistanceMeasure(p, segment, 0, nullptr, nullptr, false);
  ASSERT_TRUE(measure && other);
  auto* result = dynamic_cast<znItemSymbolicResult*>(measure.get());
  ASSERT_NE(result, nullptr);
  // The name is read before the switch, because the switch replaces the measure with a new item
  // instead of changing it.
  const wxString name = result->GetNameString();
  znDisplayProperties looks(*measure->GetDisplayProperties());
  looks.SetLineColour(*wxBLUE);
  measure->SetDisplayProperties(looks);
  std::vector<std::shared_ptr<znItem>> selection{measure, p, other};
  document.SetItemsSelected(std::list<znItemHandle>(selection.begin(), selection.end()), true,
                            true);
  Forget();
  ASSERT_TRUE(document.ConvertMeasurementMode(measure));
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Convert to Real"}));
  int count = 0;
  // Two is the successor plus the untouched other measure. The count would be the same if nothing
  // had been replaced, so the new item is then looked up by its mode.
  Only<znDistanceMeasure>(document, &count);
  EXPECT_EQ(count, 2);
  std::shared_ptr<znItem> real;
  // The other measure was made with mode 0, so a distance measure in mode 1 can only be the
  // successor.
  struct Real : znItemVisitor {
    void VisitDistanceMeasure(znDistanceMeasure& item, const znItemHandle& self) override {
      if (item.GetResultMode() == 1) found = self.lock();
    }
    std::shared_ptr<znItem> found;
  } finder;
  document.Accept(finder, false);
  ASSERT_TRUE(finder.found);
  EXPECT_EQ(dynamic_cast<znItemSymbolicResult&>(*finder.found).GetNameString(), name);
  EXPECT_EQ(finder.found->GetDisplayProperties()->GetLineColour(finder.found->GetDisplayCategory()),
            *wxBLUE);
  // The rest of the selection is still there and selected; the old measure is not.
  EXPECT_TRUE(p->IsSelected());
  EXPECT_TRUE(other->IsSelected());
  EXPECT_TRUE(document.itemSet->FindShared(other.get()));
  // The test still holds the old measure, so its address cannot have been reused by a new item and
  // a failed lookup really means it left the document.
  EXPECT_FALSE(document.itemSet->FindShared(measure.get()));
  Forget();
  ASSERT_TRUE(document.ConvertMeasurementMode(finder.found));
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Convert to Symbolic"}));
  // Something that is no measure does not switch.
  Forget();
  EXPECT_FALSE(document.ConvertMeasurementMode(segment));
  EXPECT_TRUE(document.storedSteps.empty());
}

// Counts of one item class, so a row can say which kind left and which came.
template <class T>
std::function<int()> Counting(znDoc& document) {
  // The count is taken afresh at each call, so one function serves for the numbers before and
  // after a conversion. It refers to the document, which must outlive it.
  return [&document] {
    int count = 0;
    OnlyItem<T>(document, &count);
    return count;
  };
}

// One constraint kind: add creates it when called, from counts its class and to counts the class
// of the measure it turns into.
struct KindRow {
  const char* name;
  std::function<std::shared_ptr<znItem>()> add;
  std::function<int()> from, to;
};

TEST_F(ConvertItemsTest, EveryValuedConstraintKindBecomesItsMeasureAndBack) {
  const auto ab = document.AddLineSegment(Point(20, 0), Point(24, 1));
  const auto cd = document.AddLineSegment(Point(20, 3), Point(23, 7));
  // This line already satisfies the equation typed for it below: y = x/3 - 10 gives 0 at x = 30
  // and 1 at x = 33.
  const auto line = document.AddLineSegment(Point(30, 0), Point(33, 1));
  const auto templated = document.AddLineSegment(Point(40, 0), Point(41, 2));
  const auto circle = document.AddCircle(Point(50, 0), Point(52, 0));
  const auto arrow = document.AddVector(Point(-3, -3), Point(-1, -2));
  ASSERT_TRUE(ab && cd && line && templated && circle && arrow);
  const tqAngleQuadrant quadrant(true, true, false);
  const auto typed = [](const wchar_t* text) {
    znValuePtr value;
    MakeValueObjectFromText(value, CEString(text));
    return value;
  };
  const KindRow rows[] = {
      {"angle",
       [&] {
         // The two segments are drawn about 0.68 radians apart, so 0.9 is not the angle they start
         // with and the constraint has to move them.
         return document.AddAngleConstraint(MakeValueObject(SymExpression(SymScalar(ZQReal(0.9)))),
                                            ab, cd, quadrant);
       },
       Counting<znAngleConstraint>(document), Counting<znAngleMeasure>(document)},
      {"line equation",
       [&] { return document.AddEquationConstraint(line, 1, typed(L"y = x/3 - 10")); },
       Counting<znEquationConstraint>(document), Counting<znEquationMeasure>(document)},
      {"line equation from its template",
       [&] {
         return document.AddEquationConstraint(
             templated, 1,
             MakeValueObject(SymExpression(document.GetEquationTemplate(2, templated))));
       },
       Counting<znEquationConstraint>(document), Counting<znEquationMeasure>(document)},
      {"circle equation from its template",
       [&] {
         return document.AddEquationConstraint(
             circle, 1, MakeValueObject(SymExpression(document.GetEquationTemplate(1, circle))));
       },
       Counting<znEquationConstraint>(document), Counting<znEquationMeasure>(document)},
      {"vector coefficients",
       [&] { return document.AddCoefficientConstraint(arrow, Components(2, 1)); },
       Counting<znVectorCoefficientConstraint>(document),
       Counting<znVectorCoefficientMeasure>(document)},
  };
  for (const KindRow& row : rows) {
    SCOPED_TRACE(row.name);
    const auto constraint = row.add();
    // A refused add fails its row.
    ASSERT_NE(constraint, nullptr);
    ASSERT_TRUE(constraint->CanConvertToMeasurement());
    // Counts are compared with those taken here, not with fixed numbers, because the three
    // equation rows share their classes and leave their constraints behind. In the second of them
    // the constraints go 2, 1, 2 and the measures 0, 1, 0.
    const int constraints = row.from(), measures = row.to();
    Forget();
    ASSERT_TRUE(document.ConvertConstraintToMeasurement(constraint));
    EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Convert Constraint to Measurement"}));
    EXPECT_EQ(row.from(), constraints - 1);
    ASSERT_EQ(row.to(), measures + 1);
    // The new measure is exact and converts back to a constraint of its kind.
    struct Convertible : znItemVisitor {
      // Relies on the previous row having turned its measure back into a constraint; a leftover
      // convertible measure could be picked instead of this row's.
      void VisitItem(znItem& item, const znItemHandle& self) override {
        if (item.CanConvertToConstraint()) found = self.lock();
      }
      std::shared_ptr<znItem> found;
    } convertible;
    document.Accept(convertible, false);
    ASSERT_TRUE(convertible.found);
    Forget();
    ASSERT_TRUE(document.ConvertMeasurementToConstraint(convertible.found));
    EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Convert Measurement to Constraint"}));
    EXPECT_EQ(row.from(), constraints);
    EXPECT_EQ(row.to(), measures);
    // Out of the way of the next row's search for a convertible measure.
    document.ClearSelection();
  }
}

// A constraint that holds no value converts to nothing.
TEST_F(ConvertItemsTest, AParallelConstraintHasNoMeasureToBecome) {
  const auto ab = document.AddLineSegment(Point(20, 0), Point(24, 1));
  const auto cd = document.AddLineSegment(Point(20, 3), Point(23, 7));
  ASSERT_TRUE(ab && cd);
  const auto parallel = document.AddParallelConstraint(ab, cd, true);
  ASSERT_NE(parallel, nullptr);
  Forget();
  EXPECT_FALSE(document.ConvertConstraintToMeasurement(parallel));
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_TRUE(document.itemSet->FindShared(parallel.get()));
}

// Relaxing removes the constraint in one step; a valued one leaves the measure of its quantity.
TEST_F(ConvertItemsTest, RelaxingEachConstraintKindLeavesItsMeasureOrNothing) {
  const auto line = document.AddLineSegment(Point(30, 0), Point(33, 1));
  const auto arrow = document.AddVector(Point(-3, -3), Point(-1, -2));
  const auto loose = Point(2, 2);
  const auto u = Point(10, 0), v = Point(13, 0);
  ASSERT_TRUE(line && arrow && loose && u && v);
  znValuePtr equation;
  MakeValueObjectFromText(equation, CEString(L"y = x/3 - 10"));
  // Adds an expected name to the shared row type; null means the row makes no check of the name.
  const struct {
    KindRow kind;
    const wchar_t* measureName;  // the measure keeps the user variable's name
  } rows[] = {
      {{"incidence", [&] { return document.AddIncidence(loose, segment); },
        Counting<znIncidence>(document), [] { return 0; }},
       nullptr},
      {{"line equation", [&] { return document.AddEquationConstraint(line, 1, equation); },
        Counting<znEquationConstraint>(document), Counting<znEquationMeasure>(document)},
       nullptr},
      {{"vector coefficients",
        [&] { return document.AddCoefficientConstraint(arrow, Components(2, 1)); },
        Counting<znVectorCoefficientConstraint>(document),
        Counting<znVectorCoefficientMeasure>(document)},
       nullptr},
      {{"distance on a user variable",
        [&] {
          return document.AddDistanceConstraint(
              u, v, MakeValueObject(SymExpression(SymScalar(ZQName(L"a"), ZQReal(3), true))));
        },
        Counting<znDistanceConstraint>(document), Counting<znDistanceMeasure>(document)},
       L"a"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.kind.name);
    const auto constraint = row.kind.add();
    ASSERT_NE(constraint, nullptr);
    const int constraints = row.kind.from(), measures = row.kind.to();
    // Asked before relaxing, while the constraint is still in the document, since the answer
    // decides whether one more measure is expected or none.
    const bool valued = constraint->CanConvertToMeasurement();
    Forget();
    document.RelaxItem(constraint);
    EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Relax item"}));
    EXPECT_FALSE(document.itemSet->FindShared(constraint.get()));
    EXPECT_EQ(row.kind.from(), constraints - 1);
    // Incidence holds no value and its counter is a constant 0, so the check reads 0 = 0 + 0; for
    // the valued rows the measure count must rise by one.
    EXPECT_EQ(row.kind.to(), measures + (valued ? 1 : 0));
    if (row.measureName) {
      // The distance row is the only one that adds anything of the distance kind, so the measure
      // found here is the one left by relaxing it.
      const auto measure = Only<znDistanceMeasure>(document);
      ASSERT_TRUE(measure);
      znResultSettings settings;
      ASSERT_TRUE(measure->GetResultSettings(settings));
      EXPECT_EQ(std::wstring(settings.nameHint.ToString()), row.measureName);
    }
  }
  // The points stay where the constraints held them.
  EXPECT_NEAR(At(v).x.value - At(u).x.value, 3, 1e-9);
}

}  // namespace znDocConvertItems_test
