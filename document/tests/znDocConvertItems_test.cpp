// Conversions between valued constraints and the measures of their quantities: the new item,
// its name, looks and label place, one step each, and the refusals that change nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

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
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znItemVisitor.h"
#include "document/items/znVectorCoefficientConstraint.h"
#include "document/model/znDocItemSet.h"
#include "document/results/znResultSettings.h"
#include "document/results/znValueObject.h"
#include "document/tests/support/OnlyItem.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/ZQName.h"

namespace znDocConvertItems_test {

template <class T>
std::shared_ptr<T> Only(znDoc& document, int* count = nullptr) {
  return OnlyItem<T>(document, count);
}

class ConvertItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    document.GetEngine();
    p = Point(1, 2);
    q = Point(4, 6);
    segment = document.AddLineSegment(p, q);
    ASSERT_TRUE(p && q && segment);
  }
  std::shared_ptr<znItem> Point(double x, double y) {
    return document.AddPoint(s_point(ZQReal(x), ZQReal(y)), 0, ZQReal(0));
  }
  s_vector At(const std::shared_ptr<znItem>& item) {
    s_vector v(0, 0);
    EXPECT_TRUE(item->GetNumericPosition(v));
    return v;
  }
  void Forget() { document.storedSteps.clear(); }

  znDoc document;
  std::shared_ptr<znItem> p, q, segment;
};

TEST_F(ConvertItemsTest, AConstraintOnAVariableBecomesTheMeasureOfThatName) {
  const SymScalar a(ZQName(L"a"), ZQReal(5), true);
  const auto constraint = document.AddDistanceConstraint(p, q, MakeValueObject(SymExpression(a)));
  ASSERT_TRUE(constraint);
  znDisplayProperties looks(*constraint->GetDisplayProperties());
  looks.SetLineColour(*wxRED);
  constraint->SetDisplayProperties(looks);
  auto* attached = dynamic_cast<znAttachedItem*>(constraint.get());
  ASSERT_TRUE(attached && attached->GetAttachment());
  attached->SetPosition(s_point(ZQReal(3), ZQReal(3)), true);
  const s_point place = attached->GetStoredPosition();
  Forget();
  ASSERT_TRUE(document.ConvertConstraintToMeasurement(constraint));
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Convert Constraint to Measurement"}));
  EXPECT_EQ(Only<znDistanceConstraint>(document), nullptr);
  const auto measure = Only<znDistanceMeasure>(document);
  ASSERT_TRUE(measure);
  EXPECT_EQ(measure->GetParent(0).lock(), p);
  EXPECT_EQ(measure->GetParent(1).lock(), q);
  znResultSettings settings;
  ASSERT_TRUE(measure->GetResultSettings(settings));
  EXPECT_EQ(std::wstring(settings.nameHint.ToString()), L"a");
  EXPECT_EQ(settings.diagram, 1);
  EXPECT_EQ(settings.name, 1);
  EXPECT_EQ(settings.output, 0);
  EXPECT_EQ(measure->GetDisplayProperties()->GetLineColour(measure->GetDisplayCategory()), *wxRED);
  const s_point moved = dynamic_cast<znAttachedItem&>(*measure).GetStoredPosition();
  EXPECT_NEAR(moved.x.value, place.x.value, 1e-9);
  EXPECT_NEAR(moved.y.value, place.y.value, 1e-9);
}

TEST_F(ConvertItemsTest, EachExactMeasureBecomesItsConstraintOnAFreshSymbolAndTheFigureStays) {
  const auto centre = Point(10, 10), rim = Point(13, 14);
  const auto circle = document.AddCircle(centre, rim);
  const auto arrow = document.AddVector(Point(-3, -3), Point(-1, -2));
  ASSERT_TRUE(circle && arrow);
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
    struct Measures : znItemVisitor {
      void VisitItem(znItem& item, const znItemHandle&) override {
        if (!item.CanConvertToConstraint()) item.SetSelected(false);
      }
    } measures;
    document.Accept(measures, false);
    document.RemoveSelectedItems();
  }
}

TEST_F(ConvertItemsTest, WhatCannotBeConvertedIsRefusedWithoutAStep) {
  const auto real = document.AddDistanceMeasure(p, q, 1, nullptr, nullptr, false);
  ASSERT_TRUE(real);
  const auto exact = document.AddDistanceMeasure(p, segment, 0, nullptr, nullptr, false);
  const auto incidence = document.AddIncidence(Point(2, 2), segment);
  Forget();
  // A real measure, an unvalued constraint, a measure in a graph document, an item gone.
  EXPECT_FALSE(document.ConvertMeasurementToConstraint(real));
  if (incidence) {
    EXPECT_FALSE(document.ConvertConstraintToMeasurement(incidence));
    EXPECT_FALSE(document.ConvertMeasurementToConstraint(incidence));
  }
  if (exact) {
    document.documentType = 1;
    EXPECT_FALSE(document.ConvertMeasurementToConstraint(exact));
    document.documentType = 0;
  }
  EXPECT_FALSE(document.ConvertConstraintToMeasurement(znItemHandle()));
  EXPECT_TRUE(document.storedSteps.empty());
  int measures = 0;
  Only<znDistanceMeasure>(document, &measures);
  EXPECT_EQ(measures, exact ? 2 : 1);
}

TEST_F(ConvertItemsTest, ANewNameMustBeOneName) {
  const auto measure = document.AddDistanceMeasure(p, q, 0, nullptr, nullptr, false);
  ASSERT_TRUE(measure);
  ASSERT_TRUE(document.RenameResult(measure, "d", 1, false));
  for (const char* text : {"", "a+b", "2", "d", "x y"})
    EXPECT_FALSE(document.RenameResult(measure, text, 1, false)) << text;
  EXPECT_TRUE(document.RenameResult(measure, "e", 1, false));
}

TEST_F(ConvertItemsTest, AMeasureSwitchesFormKeepingItsNameLooksAndTheOtherSelection) {
  const auto measure = document.AddDistanceMeasure(p, q, 0, nullptr, nullptr, false);
  const auto other = document.AddDistanceMeasure(p, segment, 0, nullptr, nullptr, false);
  ASSERT_TRUE(measure);
  auto* result = dynamic_cast<znItemSymbolicResult*>(measure.get());
  ASSERT_NE(result, nullptr);
  const wxString name = result->GetNameString();
  znDisplayProperties looks(*measure->GetDisplayProperties());
  looks.SetLineColour(*wxBLUE);
  measure->SetDisplayProperties(looks);
  std::vector<std::shared_ptr<znItem>> selection{measure, p};
  if (other) selection.push_back(other);
  document.SetItemsSelected(std::list<znItemHandle>(selection.begin(), selection.end()), true,
                            true);
  Forget();
  ASSERT_TRUE(document.ConvertMeasurementMode(measure));
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Convert to Real"}));
  int count = 0;
  Only<znDistanceMeasure>(document, &count);
  EXPECT_EQ(count, other ? 2 : 1);
  std::shared_ptr<znItem> real;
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
  if (other) {
    EXPECT_TRUE(other->IsSelected());
    EXPECT_TRUE(document.itemSet->FindShared(other.get()));
  }
  EXPECT_FALSE(document.itemSet->FindShared(measure.get()));
  Forget();
  ASSERT_TRUE(document.ConvertMeasurementMode(finder.found));
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Convert to Symbolic"}));
  // Something that is no measure does not switch.
  Forget();
  EXPECT_FALSE(document.ConvertMeasurementMode(segment));
  EXPECT_TRUE(document.storedSteps.empty());
}

}  // namespace znDocConvertItems_test
