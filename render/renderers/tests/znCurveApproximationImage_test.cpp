// Tests of the curve approximation renderer: the collection's count label under index 2 and the
// typed number of points, a whole number from 3 to 100.
#include "render/renderers/znCurveApproximationImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "document/items/znCircle.h"
#include "document/items/znCurveApproximation.h"
#include "document/znDoc.h"
#include "engine/parser/AlgebraParser.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "toolkit/tests/support/RecordingScreenServices.h"

namespace znCurveApproximationImage_test {

// Checks how a curve approximation is drawn, edited and validated. Approximation() builds the
// shared subject, six points along a circle of radius 10 over the parameters 0 to pi. One test
// draws it and follows the count label from its key to the edit request, and the other sends typed
// counts through the renderer's checks and compares the refusal text.
class znCurveApproximationImageTest : public RendererFigure {
 protected:
  std::shared_ptr<znCurveApproximation> Approximation() {
    const auto centre = Fixed(0, 0), through = Fixed(10, 0);
    const auto circle = Add<znCircle>(
        Engine().add_circle(centre->GetGeometry().Get(), through->GetGeometry().Get(), false));
    Settle();
    auto item = std::dynamic_pointer_cast<znCurveApproximation>(
        document.AddCurveApproximation(circle, ZQReal(0), ZQReal(M_PI), Real(6), nullptr, nullptr));
    // Only records a failure, since gtest's ASSERT macros cannot be used in a function that
    // returns a value; a null item then goes back to the caller.
    EXPECT_NE(item, nullptr);
    Settle();
    return item;
  }

  znCurveApproximationImage image;
};

TEST_F(znCurveApproximationImageTest, TheCountLabelIsPartTwoAndOpensTheCountsEditor) {
  const auto approximation = Approximation();
  const tqExtentRecorder shapes = Record([&] { image.Draw(&dc, &geometry, approximation); });
  EXPECT_FALSE(shapes.GetKeyBounds(2).IsEmpty());
  EXPECT_TRUE(shapes.GetKeyBounds(1).IsEmpty()) << "no fill of its own";
  EXPECT_EQ(image.EditTargetIndex(), 2);
  std::shared_ptr<znItemTarget> target;
  image.CreateTarget(target, approximation, wxRect(1, 2, 3, 4), 2);
  ASSERT_NE(target, nullptr);
  std::shared_ptr<znEditRequest> request;
  target->CreateEditRequest(request, &document);
  ASSERT_NE(request, nullptr);
  // Searching backwards from position 0 can only match at the start, so this asks that the text
  // begin with the count given to Approximation() and leaves open what follows.
  EXPECT_EQ(request->text.rfind(L"6", 0), 0u) << request->text;
}

TEST_F(znCurveApproximationImageTest, ATypedNumberOfPointsIsAWholeNumberFromThreeToAHundred) {
  const auto approximation = Approximation();
  const char* const range = "Input must be an integer value in the range 3 to 100";
  const struct {
    const wchar_t* typed;
    // Null marks an accepted count, which must give an empty refusal.
    const char* message;
  } cases[] = {{L"3", nullptr}, {L"100", nullptr}, {L"2", range},
               {L"101", range}, {L"2.5", range},   {L"-4", range}};
  for (const auto& c : cases)
    EXPECT_EQ(Refusal(image, approximation, Typed(c.typed)), c.message ? c.message : "")
        << testing::Message() << c.typed;
}

}  // namespace znCurveApproximationImage_test
