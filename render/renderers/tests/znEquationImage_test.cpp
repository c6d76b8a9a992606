// Tests of the equation renderers: the equation alone, always typeset, centred on the label
// position; the constraint's symbolic editor and the checks its typed equation passes; the
// measure's name editor.
#include "render/renderers/znEquationImage.h"

#include <gtest/gtest.h>

#include <string>

#include "document/items/znCircle.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znEquationConstraint.h"
#include "document/items/znEquationMeasure.h"
#include "document/znDoc.h"
#include "engine/parser/AlgebraParser.h"
#include "render/renderers/IsLineEQValidator.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znEquationConstraintImage.h"
#include "render/renderers/znEquationMeasureImage.h"

namespace znEquationImage_test {

class znEquationImageTest : public RendererFigure {
 protected:
  znEquationImageTest() {
    circle = document.AddCircle(Point(0, 0), Point(3, 4));
    Settle();
    const gobject_ptr relation = Engine().add_circle_equation(
        circle->GetGeometry().Get(), Parsed(L"x^2 + y^2 = 25").Object()->AsScalar());
    EXPECT_TRUE(relation);
    constraint = AddItem(std::make_shared<znEquationConstraint>(relation, circle, 1));
    measure = AddItem(std::make_shared<znEquationMeasure>(document, circle, 1, 1, 0));
    Settle();
    document.storedSteps.clear();
  }
  ~znEquationImageTest() override { znBackgroundEvaluate::CancelAll(); }

  // The calls and the shapes recorded while the renderer draws the item.
  std::pair<std::vector<std::string>, tqExtentRecorder> Drawn(znItemImage& image,
                                                              const std::shared_ptr<znItem>& item) {
    Calls().clear();
    const tqExtentRecorder shapes = Record([&] { image.Draw(&dc, &geometry, item); });
    return {Calls(), shapes};
  }

  std::shared_ptr<znItem> circle;
  std::shared_ptr<znEquationConstraint> constraint;
  std::shared_ptr<znEquationMeasure> measure;
  znEquationConstraintImage constraintImage;
  znEquationMeasureImage measureImage;
};

TEST_F(znEquationImageTest, TheEquationAloneIsDrawnTypesetWhateverTheModeAndTheSymbolSetting) {
  ASSERT_TRUE(constraint && measure);
  EXPECT_EQ(constraintImage.GetLabelFlags(), 2);
  EXPECT_EQ(measureImage.GetLabelFlags(), 3);
  for (const auto& [image, item] :
       {std::pair<znItemImage*, std::shared_ptr<znEquation>>(&constraintImage, constraint),
        std::pair<znItemImage*, std::shared_ptr<znEquation>>(&measureImage, measure)}) {
    SCOPED_TRACE(item->GetTypeName().ToStdString());
    const auto [calls, shapes] = Drawn(*image, item);
    ASSERT_FALSE(calls.empty());
    // One part, centred on the label position.
    const wxRect label = shapes.GetKeyBounds(1);
    ASSERT_FALSE(label.IsEmpty());
    const wxPoint at = geometry.ModelToDevice(item->GetPosition(false));
    EXPECT_LE(std::abs(label.x + label.width / 2 - at.x), 1);
    EXPECT_LE(std::abs(label.y + label.height / 2 - at.y), 1);
    EXPECT_TRUE(shapes.GetKeyBounds(0).IsEmpty());
    EXPECT_TRUE(shapes.GetKeyBounds(2).IsEmpty());

    // A real-valued item and a hidden symbol draw just the same.
    const std::int32_t mode = item->resultType;
    item->resultType = 1 - mode;
    znDisplayProperties properties = *item->GetDisplayProperties();
    properties.SetHideSymbol(true);
    item->SetDisplayProperties(properties);
    EXPECT_EQ(Drawn(*image, item).first, calls);
    item->resultType = mode;
  }
  // Another item, no context or no geometry: nothing.
  Calls().clear();
  constraintImage.Draw(&dc, &geometry, circle);
  constraintImage.Draw(nullptr, &geometry, constraint);
  measureImage.Draw(&dc, nullptr, measure);
  EXPECT_TRUE(Calls().empty());
  EXPECT_FALSE(constraintImage.DrawEquation(&dc, nullptr, *constraint));
}

TEST_F(znEquationImageTest, AConstraintOpensTheSymbolicEditorAndAMeasureItsNameWhateverIsHit) {
  ASSERT_TRUE(constraint && measure);
  EXPECT_EQ(constraintImage.EditTargetIndex(), 1);
  EXPECT_EQ(measureImage.EditTargetIndex(), -1);
  const wxRect bounds(3, 4, 5, 6);
  for (const int index : {1, 2, -1}) {
    SCOPED_TRACE(index);
    const struct {
      znItemImage* image;
      std::shared_ptr<znItem> item;
      znEditKind kind;
    } cases[] = {{&constraintImage, constraint, znEditKind::symbolic},
                 {&measureImage, measure, znEditKind::output_name}};
    for (const auto& c : cases) {
      const auto request = WholeItemRequest(*c.image, c.item, bounds, index);
      ASSERT_NE(request, nullptr);
      EXPECT_EQ(request->GetKind(), c.kind);
    }
  }
  std::shared_ptr<znItemTarget> target;
  constraintImage.CreateTarget(target, constraint, bounds, 1);
  std::shared_ptr<znEditRequest> request;
  target->CreateEditRequest(request, &document);
  EXPECT_EQ(request->text, constraint->GetEquationText());
  EXPECT_FALSE(request->text.empty());
  constraintImage.CreateTarget(target, circle, bounds, 1);
  EXPECT_EQ(target, nullptr);
}

TEST_F(znEquationImageTest, ATypedEquationMustSuitTheCurveAndNameNoMeasurement) {
  ASSERT_TRUE(constraint && measure);
  const struct {
    const wchar_t* typed;
    int answer;
    const wchar_t* message;
  } cases[] = {
      {L"x^2 + y^2 = 16", 0, L""},
      {L"y = 2*x + 1", 1, L"Invalid equation for a circle."},
      {L"x + 1", 1, L"Invalid equation for a circle."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::wstring(c.typed));
    const SymExpression value = Parsed(c.typed);
    EXPECT_EQ(constraintImage.ValidateEdit(&document, constraint, &value, false), c.answer);
    IsLineEQValidator check(&document, constraint);
    EXPECT_EQ(check.Test(value), c.answer == 0);
    if (c.answer != 0) {
      EXPECT_EQ(check.GetMessage(), c.message);
    }
  }
  // A parametric constraint takes no implicit equation; a gone item nothing.
  const SymExpression circleEquation = Parsed(L"x^2 + y^2 = 16");
  constraint->form = znEquation::kParametric;
  IsLineEQValidator parametric(&document, constraint);
  EXPECT_FALSE(parametric.Test(circleEquation));
  EXPECT_EQ(parametric.GetMessage(), L"Input must be an implicit equation.");
  IsLineEQValidator gone(&document, znItemHandle());
  EXPECT_FALSE(gone.Test(circleEquation));
  EXPECT_EQ(gone.GetMessage(), L"Invalid Equation.");
  // The measure takes any value.
  EXPECT_EQ(measureImage.ValidateEdit(&document, measure, &circleEquation, false), 0);
}

}  // namespace znEquationImage_test
