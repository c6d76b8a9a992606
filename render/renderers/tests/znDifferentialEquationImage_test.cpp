// Tests of the differential-equation renderer: the named label centred on the box's place with
// the icon beside it, under the current key, and the output-name editor.
#include "render/renderers/znDifferentialEquationImage.h"

#include <gtest/gtest.h>

#include "document/znDifferentialEquation.h"
#include "document/znDisplayDefaults.h"
#include "render/renderers/tests/support/RendererFigure.h"

namespace znDifferentialEquationImage_test {

class DifferentialEquationImageTest : public RendererFigure {
 protected:
  DifferentialEquationImageTest() : ownTable_(!znDisplayDefaults::Exists()) {
    if (ownTable_) znDisplayDefaults::Create();
  }
  ~DifferentialEquationImageTest() override {
    if (ownTable_) znDisplayDefaults::Free();
  }

  znDifferentialEquationImage image{2};

 private:
  const bool ownTable_;
};

TEST_F(DifferentialEquationImageTest, TheLabelIsCentredOnTheBoxPlaceUnderTheCurrentKey) {
  Settle();
  const auto equation = std::dynamic_pointer_cast<znDifferentialEquation>(
      document.AddDifferentialEquation(250, 120, 2, nullptr, nullptr, true));
  ASSERT_NE(equation, nullptr);
  EXPECT_EQ(image.GetLabelFlags(), 3);
  Calls().clear();
  const tqExtentRecorder recorder = Record([&] {
    dc.SetTargetKey(7);
    image.Draw(&dc, &geometry, equation);
  });
  const wxRect label = recorder.GetKeyBounds(7);
  ASSERT_FALSE(label.IsEmpty());
  EXPECT_FALSE(Calls().empty());
  // Centred on the box's device place (the icon, when shown, only widens it to the right).
  EXPECT_NEAR(label.GetTop() + label.GetHeight() / 2.0, 120, 1);
  EXPECT_LE(label.GetLeft(), 250);
  EXPECT_GE(label.GetRight(), 250);

  std::shared_ptr<znItemTarget> target;
  image.CreateTarget(target, equation, wxRect(1, 2, 3, 4), 1);
  ASSERT_NE(target, nullptr);
  std::shared_ptr<znEditRequest> request;
  target->CreateEditRequest(request, &document);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->GetKind(), 6);
}

}  // namespace znDifferentialEquationImage_test
