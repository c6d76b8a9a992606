// An offscreen check of a spring drawn from our own icon: painted on a bitmap, the PNG read back
// by PIL, its ink along the segment within the element's thickness and inside its records.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "document/items/znDisplayDefaults.h"
#include "document/items/znSpringDamperActuator.h"
#include "render/drawing/SvgIcons.h"
#include "render/drawing/tqDC.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/tests/support/OffscreenPng.h"
#include "render/renderers/tests/support/PilInk.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znSpringDamperActuatorImage.h"
#include "toolkit/ResourcePath.h"
#include "toolkit/tests/support/SourceFile.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "toolkit/wxGCDCEx.h"

namespace SpringOffscreen_test {

// Paints a spring between two fixed points into a PNG and checks where its ink falls against the
// recorded bounds and a thickness taken from the item's font. The icon comes from the source tree
// through a resource path hook, which is global, as are the icon cache and the display defaults
// table. The constructor and destructor therefore bracket the test: the table is freed only if it
// was created here, and the hook is put back before the icons are reset.
class SpringOffscreenTest : public RendererFigure {
 protected:
  SpringOffscreenTest() : ownTable_(!znDisplayDefaults::Exists()) {
    if (ownTable_) znDisplayDefaults::Create();
  }
  ~SpringOffscreenTest() override {
    SetResourcePathHook(previous_);
    ResetSvgIcons();
    if (ownTable_) znDisplayDefaults::Free();
  }
  ResourcePathHook previous_;

 private:
  const bool ownTable_;
};

TEST_F(SpringOffscreenTest, TheSpringsInkRunsAlongItsSegmentWithinItsThicknessAndRecords) {
  std::string spring;
  ASSERT_TRUE(SourceFile("res/spring.svg", spring));
  // The hook joins folder and name as they are, so the slash at the end is needed.
  const wxString res = wxString::FromUTF8((SourceRoot() / "res").string()) + "/";
  previous_ = SetResourcePathHook([res](const wxString& name) { return res + name; });
  // Drops icons loaded before the hook was set, so the next lookup goes through it.
  ResetSvgIcons();
  // Device x 250 to 550 on the line y = 300.
  const auto a = Fixed(-15, 0), b = Fixed(15, 0);
  Settle();
  znSpringDamperActuatorParams params;
  params.SetSpring(Real(2), Real(5), true);
  const auto item = document.AddSpringDamperActuator(a, b, params);
  ASSERT_NE(item, nullptr);

  TemporaryFolder folder;
  const std::string path = folder.File("spring.png");
  tqExtentRecorder recorder;
  int k = 0;
  ASSERT_TRUE(PaintToPng(
      path,
      [&](tqDC& paint) {
        // Integer arithmetic: a character width of 7 gives 21 / 2 = 10. It is computed in here
        // because it needs the painting context.
        k = 3 * GetItemCharWidth(&paint, &geometry, *item) / 2;
        znSpringDamperActuatorImage image(2);
        paint.BeginExtentRecording(0);
        image.Draw(&paint, &geometry, item);
        paint.EndExtentRecording();
        // Copied out because the context belongs to PaintToPng and is only used inside this
        // callback.
        recorder = paint.GetExtentRecorder();
      },
      wxFont(wxFontInfo(10).FaceName(L"DejaVu Sans"))));
  ASSERT_GT(k, 0);
  const PilInk ink = PilInk::Read(path, PilInk::kNotWhite);
  ASSERT_TRUE(ink.read) << ink.output;
  ASSERT_FALSE(ink.pixels.empty());
  // Ink on the leads and across the middle.
  for (int x : {260, 400, 540}) {
    bool found = false;
    for (int y = 300 - k; y <= 300 + k; ++y) found = found || ink.pixels.count({x, y});
    EXPECT_TRUE(found) << x;
  }
  const wxRect label = recorder.GetKeyBounds(3).Inflate(2, 2);
  const wxRect all = recorder.GetBounds().Inflate(2, 2);
  int outside = 0, thick = 0;
  for (const auto& [x, y] : ink.pixels) {
    outside += !all.Contains(x, y);
    // Outside the label, ink may pass the segment's ends by 2 pixels and lie k / 2 + 2 from its
    // line: with k = 12, rows 292 to 308.
    if (!label.Contains(x, y)) thick += x < 248 || x > 552 || std::abs(y - 300) > k / 2 + 2;
  }
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(thick, 0);
}

}  // namespace SpringOffscreen_test
