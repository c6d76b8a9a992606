// Tests of the envelope renderer: it draws and records nothing, and its target opens the
// envelope dialog once per ask with no in-place editor after it, whatever the dialog answers.
#include "render/renderers/znEnvelopeImage.h"

#include <gtest/gtest.h>

#include "document/items/znEnvelope.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znCurveDialogs.h"

namespace znEnvelopeImage_test {

// Answers each envelope dialog with the set answer, counting the items it was shown for.
class AnsweringEnvelopeDialogs : public znCurveDialogs {
 public:
  bool EditFunction(znDoc*, const znItemHandle&, bool&) override { return false; }
  bool EditLocus(znDoc*, const znItemHandle&) override { return false; }
  bool EditEnvelope(znDoc*, const znItemHandle& envelope) override {
    shown.push_back(envelope.lock());
    return answer;
  }
  bool answer = true;
  std::vector<std::shared_ptr<znItem>> shown;
};

class znEnvelopeImageTest : public RendererFigure {
 protected:
  znEnvelopeImageTest() {
    const auto a = Point(0, 0), b = Point(2, 1);
    const SymScalar t(std::wstring(L"t"), ZQReal(0), false);
    envelope = AddItem(std::make_shared<znEnvelope>(t, ZQReal(0), ZQReal(1), ZQReal(10),
                                                    std::list<znItemHandle>{Segment(a, b)},
                                                    gobject_ptr()));
    auto owned = std::make_unique<AnsweringEnvelopeDialogs>();
    dialogs = owned.get();
    before = znCurveDialogs::Install(std::move(owned));
  }
  ~znEnvelopeImageTest() override { znCurveDialogs::Install(std::move(before)); }

  std::shared_ptr<znEnvelope> envelope;
  AnsweringEnvelopeDialogs* dialogs = nullptr;
  std::unique_ptr<znCurveDialogs> before;
  znEnvelopeImage image;
};

TEST_F(znEnvelopeImageTest, DrawingRecordsNothingUnderAnyKey) {
  Calls().clear();
  const tqExtentRecorder shapes = Record([&] {
    image.Draw(&dc, &geometry, envelope);
    image.DrawWithLookup(&dc, &geometry, envelope, nullptr);
  });
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(shapes.GetBounds().IsEmpty());
  EXPECT_EQ(image.EditTargetIndex(), -1);
}

TEST_F(znEnvelopeImageTest, EachAskOpensTheDialogOnceAndNoEditorFollowsEvenAfterOk) {
  for (bool answer : {true, false}) {
    SCOPED_TRACE(answer);
    dialogs->answer = answer;
    dialogs->shown.clear();
    std::shared_ptr<znItemTarget> target;
    image.CreateTarget(target, envelope, wxRect(1, 2, 3, 4), 1);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->index, -1);
    EXPECT_FALSE(target->AllowsValueEdit());
    auto request = std::shared_ptr<znEditRequest>(std::make_shared<znEditRequestSymbolic>());
    target->CreateEditRequest(request, &document, &geometry);
    EXPECT_EQ(request, nullptr);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0], envelope);
  }
  // Another kind of item gets no target; a gone envelope's target opens nothing.
  std::shared_ptr<znItemTarget> target;
  image.CreateTarget(target, Point(1, 1), wxRect(), 1);
  EXPECT_EQ(target, nullptr);
  image.CreateTarget(target, envelope, wxRect(), 1);
  ASSERT_NE(target, nullptr);
  dialogs->shown.clear();
  document.itemSet->Remove(envelope);
  envelope.reset();
  std::shared_ptr<znEditRequest> request;
  target->CreateEditRequest(request, &document);
  EXPECT_EQ(request, nullptr);
  EXPECT_TRUE(dialogs->shown.empty());
}

}  // namespace znEnvelopeImage_test
