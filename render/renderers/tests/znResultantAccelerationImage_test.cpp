// Tests of the resultant-acceleration renderer: nothing without its display flag, the doubled
// arrow and the named label at the item's own place, and the output-name editor.
#include "render/renderers/znResultantAccelerationImage.h"

#include <gtest/gtest.h>

#include "document/items/znDisplayDefaults.h"
#include "document/items/znResultantAcceleration.h"
#include "engine/simplify/SymExpressionObject.h"
#include "render/renderers/tests/support/RendererFigure.h"

namespace znResultantAccelerationImage_test {

class ResultantAccelerationImageTest : public RendererFigure {
 protected:
  ResultantAccelerationImageTest() : ownTable_(!znDisplayDefaults::Exists()) {
    if (ownTable_) znDisplayDefaults::Create();
  }
  ~ResultantAccelerationImageTest() override {
    if (ownTable_) znDisplayDefaults::Free();
  }
  static znValuePtr Number(double v) { return MakeValueObject(SymExpression(Real(v))); }
  // A mass on a free point held at a distance from a fixed one, the distance freed.
  std::shared_ptr<znResultantAcceleration> Freed(bool visible) {
    const auto a = Fixed(0, 0), b = Point(2, 0);
    Settle();
    const auto distance = document.AddDistanceConstraint(a, b, Number(2));
    EXPECT_NE(distance, nullptr);
    EXPECT_NE(document.AddMass(b, Number(1)), nullptr);
    auto freed = std::dynamic_pointer_cast<znResultantAcceleration>(
        document.AddResultantAcceleration(distance, 1, nullptr, nullptr, false, visible));
    EXPECT_NE(freed, nullptr);
    return freed;
  }

  znResultantAccelerationImage image{2};

 private:
  const bool ownTable_;
};

TEST_F(ResultantAccelerationImageTest, HiddenItDrawsAndRecordsNothing) {
  const auto freed = Freed(false);
  ASSERT_NE(freed, nullptr);
  Calls().clear();
  const tqExtentRecorder recorder = Record([&] { image.Draw(&dc, &geometry, freed); });
  EXPECT_TRUE(Calls().empty());
  for (int key : recorder.GetKeys()) EXPECT_TRUE(recorder.GetKeyBounds(key).IsEmpty());
}

TEST_F(ResultantAccelerationImageTest, ShownItDrawsTheDoubledArrowAtItsOwnPlace) {
  const auto freed = Freed(true);
  ASSERT_NE(freed, nullptr);
  freed->SetPosition(s_point(3, -2), false);
  Calls().clear();
  const tqExtentRecorder recorder = Record([&] { image.Draw(&dc, &geometry, freed); });
  std::vector<wxPoint> arrows;
  for (const std::string& call : Calls()) {
    wxPoint p;
    // The log spells the glyph as the C locale does: not at all.
    if (call.rfind("Text  ", 0) == 0 && std::sscanf(call.c_str(), "Text %d %d", &p.x, &p.y) == 2)
      arrows.push_back(p);
  }
  // The two arrows come first; the named label's relation sign follows.
  ASSERT_GE(arrows.size(), 2u);
  // The place is the item's own (model (3, -2)), not added to its constraint's.
  EXPECT_EQ(arrows[0], wxPoint(430, 320));
  EXPECT_EQ(arrows[1].y, 320);
  EXPECT_LT(arrows[1].x, arrows[0].x);
  EXPECT_FALSE(recorder.GetKeyBounds(1).IsEmpty());
}

TEST_F(ResultantAccelerationImageTest, AClickEditsTheOutputName) {
  const auto freed = Freed(true);
  ASSERT_NE(freed, nullptr);
  std::shared_ptr<znItemTarget> target;
  image.CreateTarget(target, freed, wxRect(1, 2, 3, 4), 1);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->index, -1);
  std::shared_ptr<znEditRequest> request;
  target->CreateEditRequest(request, &document);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->GetKind(), znEditKind::output_name);
  EXPECT_EQ(request->rect, wxRect(1, 2, 3, 4));
  EXPECT_EQ(image.EditTargetIndex(), -1);
}

}  // namespace znResultantAccelerationImage_test
