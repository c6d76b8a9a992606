// Tests of the locus renderer: drawn as a parametric curve under key 1, outlined there when
// selected, and a click on any part opening the locus dialog once with Cancel changing nothing.
#include "render/renderers/znLocusImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "document/items/znLocus.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znCurveDialogs.h"

namespace znLocusImage_test {

// Draws a parabola-shaped locus and clicks on it, with a fake dialog that counts its calls and
// answers as if cancelled. The click test installs the fake through znCurveDialogs, asks the
// renderer for a target and lets the target's edit request open the dialog. Installing replaces
// the dialogs in force, so the test keeps the earlier ones and puts them back at its end.
class CancellingLocusDialogs : public znCurveDialogs {
 public:
  // The counter stays the caller's and must outlive this object.
  explicit CancellingLocusDialogs(int* calls) : calls_(calls) {}
  bool EditFunction(znDoc*, const znItemHandle&, bool& changed) override {
    changed = false;
    return false;
  }
  bool EditLocus(znDoc*, const znItemHandle& locus) override {
    ++*calls_;
    edited = locus.lock();
    return false;
  }
  std::shared_ptr<znItem> edited;

 private:
  int* calls_;
};

class znLocusImageTest : public RendererFigure {
 protected:
  // The locus of (20 s, 20 s^2) for s from -1 to 1.
  std::shared_ptr<znLocus> Parabola() {
    const SymScalar s(std::wstring(L"s"), ZQReal(0.5), false);
    // The start agrees with s = 0.5: 20 * 0.5 = 10 and 20 * 0.25 = 5.
    auto traced = Point(10, 5);
    EXPECT_TRUE(Engine().add_coordinate(traced->GetGeometry().Get(), SymScalar(20) * s,
                                        SymScalar(20) * s * s));
    auto locus = std::make_shared<znLocus>(
        Engine().add_locus(traced->GetGeometry().Get(), s, ZQReal(-1), ZQReal(1)), ZQReal(-1),
        ZQReal(1), 0);
    document.AddItem(locus);
    Settle();
    return locus;
  }

  znLocusImage image;
};

TEST_F(znLocusImageTest, ALocusIsItsParametricCurveUnderKeyOneAndOutlinedThere) {
  auto locus = Parabola();
  Calls().clear();
  const tqExtentRecorder filed = Record([&] { image.Draw(&dc, &geometry, locus); });
  EXPECT_TRUE(filed.GetKeyBounds(0).IsEmpty());
  ASSERT_FALSE(filed.GetKeyBounds(1).IsEmpty());
  // The ends (-20, 20), (20, 20) and the vertex (0, 0) in device pixels.
  EXPECT_TRUE(filed.HitKey(wxRect(198, 98, 5, 5), 1));
  EXPECT_TRUE(filed.HitKey(wxRect(598, 98, 5, 5), 1));
  EXPECT_TRUE(filed.HitKey(wxRect(398, 298, 5, 5), 1));
  // Centred on model (0, 14.8), between the arms: the inside of the curve is not hit.
  EXPECT_FALSE(filed.HitKey(wxRect(398, 150, 5, 5), 1));
  EXPECT_EQ(image.EditTargetIndex(), 1);
  int width = 0;
  wxColour colour;
  locus->SetSelected(true);
  EXPECT_TRUE(image.GetHighlightColour(locus, 1, &width, &colour));
  EXPECT_GE(width, 1);
}

TEST_F(znLocusImageTest, AClickOnAnyPartOpensTheDialogOnceAndCancelChangesNothing) {
  auto locus = Parabola();
  int calls = 0;
  auto dialogs = std::make_unique<CancellingLocusDialogs>(&calls);
  // Taken before the move gives up ownership; it stays usable only while the fake is installed.
  CancellingLocusDialogs* fake = dialogs.get();
  std::unique_ptr<znCurveDialogs> before = znCurveDialogs::Install(std::move(dialogs));
  const std::size_t steps = document.storedSteps.size();
  for (int index : {-1, 0, 1, 4}) {
    std::shared_ptr<znItemTarget> target;
    image.CreateTarget(target, locus, wxRect(10, 10, 4, 4), index);
    ASSERT_TRUE(target) << index;
    // Whatever part was clicked, the target holds -1 in place of its index, as the dialog is given
    // the whole locus.
    EXPECT_EQ(target->index, -1);
    EXPECT_FALSE(target->AllowsValueEdit());
    std::shared_ptr<znEditRequest> request;
    target->CreateEditRequest(request, &document);
    // The dialog has already run inside CreateEditRequest, so no request for another editor comes
    // back.
    EXPECT_FALSE(request);
    EXPECT_EQ(calls, 1) << index;
    EXPECT_EQ(fake->edited, locus);
    // Reset so that each index is checked for exactly one call.
    calls = 0;
  }
  EXPECT_FALSE(document.IsModified());
  EXPECT_EQ(document.storedSteps.size(), steps);
  // Only loci get the locus target; without dialogs nothing opens.
  std::shared_ptr<znItemTarget> none;
  image.CreateTarget(none, Point(1, 1), wxRect(), 1);
  EXPECT_FALSE(none);
  // The returned pointer is discarded, which destroys the fake, so it must not be used from here
  // on.
  znCurveDialogs::Install(nullptr);
  std::shared_ptr<znItemTarget> target;
  image.CreateTarget(target, locus, wxRect(), 1);
  std::shared_ptr<znEditRequest> request;
  target->CreateEditRequest(request, &document);
  EXPECT_FALSE(request);
  znCurveDialogs::Install(std::move(before));
}

}  // namespace znLocusImage_test
