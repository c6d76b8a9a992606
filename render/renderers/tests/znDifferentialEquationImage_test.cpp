// Tests of the differential-equation renderer: the named label centred on the box's place with
// the icon beside it, under the current key, and the output-name editor.
#include "render/renderers/znDifferentialEquationImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "document/items/znDifferentialEquation.h"
#include "document/items/znDisplayDefaults.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znItemIcons.h"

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
  const bool markup = znItemIcons::IsMarkupShown();
  znItemIcons::SetMarkupShown(true);
  Calls().clear();
  const tqExtentRecorder recorder = Record([&] {
    dc.SetTargetKey(7);
    image.Draw(&dc, &geometry, equation);
  });
  znItemIcons::SetMarkupShown(markup);
  const wxRect label = recorder.GetKeyBounds(7);
  ASSERT_FALSE(label.IsEmpty());
  EXPECT_FALSE(Calls().empty());
  // Centred on the box's device place (the icon, when shown, only widens it to the right).
  EXPECT_NEAR(label.GetTop() + label.GetHeight() / 2.0, 120, 1);
  EXPECT_LE(label.GetLeft(), 250);
  EXPECT_GE(label.GetRight(), 250);
  // The icon comes after the label, right of everything the label drew.
  int iconAt = -1, textRight = 0;
  for (std::size_t i = 0; i < Calls().size(); ++i) {
    int x = 0, y = 0, w = 0, h = 0;
    if (std::sscanf(Calls()[i].c_str(), "Bitmap %d %d %d %d", &x, &y, &w, &h) == 4) {
      iconAt = static_cast<int>(i);
      EXPECT_GE(x, textRight);
      EXPECT_LE(x + w, label.GetRight() + 1);
    } else if (Calls()[i].rfind("Text ", 0) == 0) {
      EXPECT_EQ(iconAt, -1) << "label text after the icon";
      // "Text <text> x y", each character 8 pixels wide.
      const std::string& call = Calls()[i];
      const std::size_t last = call.rfind(' '), before = call.rfind(' ', last - 1);
      const int characters = static_cast<int>(before) - 5;
      textRight = std::max(textRight, std::stoi(call.substr(before + 1)) + 8 * characters);
    }
  }
  EXPECT_NE(iconAt, -1) << "the icon was drawn";

  std::shared_ptr<znItemTarget> target;
  image.CreateTarget(target, equation, wxRect(1, 2, 3, 4), 1);
  ASSERT_NE(target, nullptr);
  std::shared_ptr<znEditRequest> request;
  target->CreateEditRequest(request, &document);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->GetKind(), znEditKind::output_name);
}

}  // namespace znDifferentialEquationImage_test
