// Tests of the velocity and acceleration renderers: the two lines and the doubled arrow, the
// second line's place, the picked line framed without touching the document, the edit texts,
// and the measure's output-name editor.
#include "render/renderers/znVelocityLinesImage.h"

#include <gtest/gtest.h>

#include "document/items/znDisplayDefaults.h"
#include "document/items/znVelocityAcceleration.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/symbolic/SymVector.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znResultLabel.h"
#include "render/renderers/znVelocityAccelerationImage.h"
#include "render/renderers/znVelocityAccelerationMeasureImage.h"

namespace znVelocityLinesImage_test {

// Device position at which one arrow was logged.
struct Glyph {
  int x, y;
};

// The arrows drawn, in order.
std::vector<Glyph> Arrows(const std::vector<std::string>& calls) {
  std::vector<Glyph> out;
  for (const std::string& call : calls) {
    // A call counts when "Text" is followed by two spaces, the mark of a text logged as empty, and
    // then by two integers: "Text  12 30" gives x 12 and y 30. Texts with readable characters fail
    // the prefix test. Another character the log cannot spell would count as well.
    Glyph g{};
    // The log spells the glyph as the C locale does: not at all.
    if (call.rfind("Text  ", 0) == 0 && std::sscanf(call.c_str(), "Text %d %d", &g.x, &g.y) == 2)
      out.push_back(g);
  }
  return out;
}

// Motor and Applied build the two kinds of item the read-out handles, one with scalar values and
// one with vector values. The fixture also makes sure a display defaults table exists while a test
// runs.
class VelocityLinesImageTest : public RendererFigure {
 protected:
  // Existence is tested in the initialiser, before the body creates the table; asked afterwards,
  // the answer would be yes in either case.
  VelocityLinesImageTest() : ownTable_(!znDisplayDefaults::Exists()) {
    if (ownTable_) znDisplayDefaults::Create();
  }
  ~VelocityLinesImageTest() override {
    // A table that was there before the fixture is left for whoever made it.
    if (ownTable_) znDisplayDefaults::Free();
  }
  static znValuePtr Number(double v) { return MakeValueObject(SymExpression(Real(v))); }
  static znValuePtr Pair(double x, double y) {
    return MakeValueObject(SymExpression(SymVector(Real(x), Real(y), false)));
  }
  // A motor on a distance between a fixed point and a free one.
  std::shared_ptr<znVelocityAcceleration> Motor() {
    const auto a = Fixed(0, 0), b = Point(2, 0);
    Settle();
    // The points are already 2 apart, so the constraint holds as soon as it is added.
    const auto distance = document.AddDistanceConstraint(a, b, Number(2));
    EXPECT_NE(distance, nullptr);
    // A distance is a single number, so its velocity (3) and acceleration (0.5) are scalars.
    auto motor = std::dynamic_pointer_cast<znVelocityAcceleration>(
        document.AddVelocityAcceleration(distance, Number(3), Number(0.5)));
    EXPECT_NE(motor, nullptr);
    return motor;
  }
  std::shared_ptr<znVelocityAcceleration> Applied() {
    const auto p = Point(3, 3);
    Settle();
    // Constraining both coordinates to where the point already lies gives a parent whose velocity
    // and acceleration are pairs.
    const auto coordinates = document.AddCoordinateConstraint(p, Pair(3, 3));
    EXPECT_NE(coordinates, nullptr);
    auto applied = std::dynamic_pointer_cast<znVelocityAcceleration>(
        document.AddVelocityAcceleration(coordinates, Pair(1, 2), Pair(4, 5)));
    EXPECT_NE(applied, nullptr);
    return applied;
  }

  znVelocityAccelerationImage image{2};

 private:
  const bool ownTable_;
};

TEST_F(VelocityLinesImageTest, TheAccelerationArrowIsDoubledOnASecondLineBelowTheFirst) {
  const auto motor = Motor();
  ASSERT_NE(motor, nullptr);
  Calls().clear();
  const tqExtentRecorder recorder = Record([&] { image.Draw(&dc, &geometry, motor); });
  const std::vector<Glyph> arrows = Arrows(Calls());
  // One glyph for the velocity and two for the acceleration. The test stops here on a mismatch,
  // since the lines below index all three.
  ASSERT_EQ(arrows.size(), 3u);
  wxCoord a = 0, h = 0;
  // GetTextExtent measures in the DC's current font, so the item's font has to be set first.
  dc.SetFont(MakeItemFont(*motor, &geometry));
  dc.GetTextExtent(L"\u2192", &a, &h);
  // The second line's two glyphs: the copy a quarter width to the left, same height.
  EXPECT_EQ(arrows[1].x, arrows[0].x);
  // Integer division: an arrow 10 pixels wide puts the copy 2 pixels to the left.
  EXPECT_EQ(arrows[2].x, arrows[1].x - a / 4);
  EXPECT_EQ(arrows[2].y, arrows[1].y);
  // y2 = y + R1.height + 3w/4, R1 the velocity's label.
  tqMathStyle style = MakeItemMathStyle(*motor, &geometry);
  style.mode = 0;
  SymExpression v, acc;
  ASSERT_TRUE(motor->GetValues(v, acc));
  // The label is measured afresh from the motor's velocity, so the expected spacing follows the
  // font instead of a fixed pixel count.
  const wxRect r1 = MeasureResultLabel(&dc, znResult(MakeValueObject(v), znResult::kComplete),
                                       wxPoint(0, 0), style, 0);
  const int w = GetItemCharWidth(&dc, &geometry, *motor);
  // The product is taken before the division: with w = 10 the gap is 30 / 4 = 7, where 3 * (10 /
  // 4) would give 6.
  EXPECT_EQ(arrows[1].y - arrows[0].y, r1.height + 3 * w / 4);
  // Each line is a target of its own.
  EXPECT_FALSE(recorder.GetKeyBounds(1).IsEmpty());
  EXPECT_FALSE(recorder.GetKeyBounds(2).IsEmpty());
  // Ties key 1 to the upper line and key 2 to the lower one, which the two emptiness checks alone
  // would not do.
  EXPECT_LE(recorder.GetKeyBounds(1).GetTop(), arrows[0].y);
  EXPECT_GE(recorder.GetKeyBounds(2).GetBottom(), arrows[1].y);
}

TEST_F(VelocityLinesImageTest, PickingALineFramesOnlyItAndLeavesTheDocumentUnmodified) {
  const auto motor = Motor();
  ASSERT_NE(motor, nullptr);
  // Steps and the modified flag are reset after the motor is built, so whatever is found at the
  // end comes from selecting, picking or drawing.
  document.storedSteps.clear();
  document.Modify(false);
  motor->SetSelected(true);
  for (int line : {2, 1}) {
    SCOPED_TRACE(line);
    std::shared_ptr<znItemTarget> target;
    // Creating the target is itself the pick: it stores the line in the item's chosenResult, and
    // the next draw frames that line.
    image.CreateTarget(target, motor, wxRect(), line);
    ASSERT_NE(target, nullptr);
    Calls().clear();
    const tqExtentRecorder recorder = Record([&] { image.Draw(&dc, &geometry, motor); });
    std::vector<wxRect> frames;
    for (const std::string& call : Calls()) {
      wxRect r;
      if (std::sscanf(call.c_str(), "RoundedRectangle %d %d %d %d", &r.x, &r.y, &r.width,
                      &r.height) == 4)
        frames.push_back(r);
    }
    ASSERT_EQ(frames.size(), 1u);
    // 3 - line gives the other line: 1 for 2, and 2 for 1.
    const wxRect picked = recorder.GetKeyBounds(line), other = recorder.GetKeyBounds(3 - line);
    // Testing the frame's middle instead of its edges leaves room for a margin around the line.
    const int middle = frames[0].y + frames[0].height / 2;
    EXPECT_TRUE(middle >= picked.GetTop() && middle <= picked.GetBottom());
    EXPECT_FALSE(middle >= other.GetTop() && middle <= other.GetBottom());
  }
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_FALSE(document.IsModified());
  // The last pick is not undone, so the missing frame below is due to the selection alone.
  motor->SetSelected(false);
  Calls().clear();
  image.Draw(&dc, &geometry, motor);
  for (const std::string& call : Calls()) EXPECT_NE(call.rfind("RoundedRectangle", 0), 0u);
}

TEST_F(VelocityLinesImageTest, EachLineEditsItsValueTheMotorsScalarsTheAppliedVelocitysVectors) {
  const auto motor = Motor();
  const auto applied = Applied();
  ASSERT_TRUE(motor && applied);
  struct Case {
    std::shared_ptr<znVelocityAcceleration> item;
    int line;
    const char* text;
  };
  for (const Case& c : {Case{motor, 1, "3"}, Case{motor, 2, "0.5"}, Case{applied, 1, "(1,2)"},
                        Case{applied, 2, "(4,5)"}}) {
    SCOPED_TRACE(c.text);
    std::shared_ptr<znItemTarget> target;
    image.CreateTarget(target, c.item, wxRect(5, 6, 7, 8), c.line);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->index, c.line);
    // The choice is kept on the item, not in the renderer, so the motor and the applied velocity
    // each remember their own line.
    EXPECT_EQ(c.item->chosenResult, c.line);
    std::shared_ptr<znEditRequest> request;
    target->CreateEditRequest(request, &document);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->GetKind(), znEditKind::symbolic);
    EXPECT_EQ(request->index, c.line);
    EXPECT_EQ(request->text, c.text);
  }
  EXPECT_EQ(image.EditTargetIndex(), 1);
}

TEST_F(VelocityLinesImageTest, AMeasuredVelocityIsDrawnAtItsPointAndEditsItsOutputName) {
  const auto motor = Motor();
  ASSERT_NE(motor, nullptr);
  const auto point = Point(1, 1);
  Settle();
  const auto measure = document.AddVelocityAccelerationMeasure(point, 1, nullptr, nullptr, false);
  ASSERT_NE(measure, nullptr);
  znVelocityAccelerationMeasureImage measures(2);
  EXPECT_EQ(measures.EditTargetIndex(), -1);
  Calls().clear();
  measures.Draw(&dc, &geometry, measure);
  const std::vector<Glyph> arrows = Arrows(Calls());
  // The velocity's arrow first; its named label's relation sign follows.
  ASSERT_GE(arrows.size(), 1u);
  // The expected place is the measure's own position converted to device pixels, and the first
  // arrow must start exactly there.
  const wxPoint at = geometry.ModelToDevice(
      std::dynamic_pointer_cast<znAttachedItem>(measure)->GetPosition(false));
  EXPECT_EQ(arrows[0].x, at.x);
  EXPECT_EQ(arrows[0].y, at.y);
  std::shared_ptr<znItemTarget> target;
  measures.CreateTarget(target, measure, wxRect(), 2);
  ASSERT_NE(target, nullptr);
  std::shared_ptr<znEditRequest> request;
  target->CreateEditRequest(request, &document);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->GetKind(), znEditKind::output_name);
  EXPECT_EQ(request->index, 2);
  // The read-out draws nothing for an item of the measure's class.
  Calls().clear();
  // This is the read-out's renderer from the fixture, not the measure's renderer used above.
  image.Draw(&dc, &geometry, measure);
  EXPECT_TRUE(Calls().empty());
}

}  // namespace znVelocityLinesImage_test
