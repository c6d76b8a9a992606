// The copy region with the real pointer and the real clipboard: a region dragged over a
// triangle, then the clipboard's SVG read back holds its three sides and nothing outside.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "engine/core/tests/patterns/TextPattern.h"
#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/modes/znCopyMarqueeMode.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/tests/support/YieldUntil.h"

namespace {

// Part or all of a drawing is copied by the view's own commands, and the SVG is read back from the
// system clipboard. One test moves the real pointer; simulated input arrives through the event
// queue, so moves and the button's press and release are followed by a wait until the view shows
// their effect. Expected positions go from canvas pixels to page millimetres and then, by this
// factor of about 2.835, to picture pixels. The other test copies the whole canvas without the
// pointer.
constexpr double kScale = 72 / 25.4;

class SimulatedCopyTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    if (HasFatalFailure()) return;
    // Simulated clicks go to whatever window lies under the pointer, so the frame has to be on
    // top.
    frame->Raise();
  }
  void TearDown() override {
    // A failed assertion can end the test in mid-drag; the button would then stay down for later
    // tests.
    if (leftHeld) simulator.MouseUp(wxMOUSE_BTN_LEFT);
    YieldPending();
    FigureViewTest::TearDown();
  }
  znCopyMarqueeMode* Copy() const {
    // Null while another mode is current, so callers check before they use it.
    return dynamic_cast<znCopyMarqueeMode*>(view->CurrentMode().get());
  }
  bool MoveTo(const wxPoint& at) {
    simulator.MouseMove(canvas->ClientToScreen(at));
    // True once the copy mode has seen exactly this position. The mode is looked up afresh at each
    // try, since it can end meanwhile.
    return YieldUntil([&] { return Copy() && Copy()->pointer == at; });
  }
  // The clipboard's bytes of the format; empty when it has none.
  static std::string ClipboardBytes(const wxDataFormat& format) {
    std::string bytes;
    if (!wxTheClipboard->Open()) return bytes;
    if (wxTheClipboard->IsSupported(format)) {
      wxCustomDataObject data(format);
      // The length is passed along with the pointer, because the data need not end in a zero byte.
      if (wxTheClipboard->GetData(data))
        bytes.assign(static_cast<const char*>(data.GetData()), data.GetSize());
    }
    wxTheClipboard->Close();
    return bytes;
  }

  wxUIActionSimulator simulator;
  bool leftHeld = false;
};

TEST_F(SimulatedCopyTest, ACopyRegionOverATriangleHoldsItsThreeSidesAndNothingOutside) {
  const auto a = PointAt({250, 200}), b = PointAt({450, 200}), c = PointAt({350, 380});
  ASSERT_NE(document->AddLineSegment(a, b), nullptr);
  ASSERT_NE(document->AddLineSegment(b, c), nullptr);
  ASSERT_NE(document->AddLineSegment(c, a), nullptr);
  // Far outside the region: a point and a segment that must not be copied.
  const auto d = PointAt({650, 500}), e = PointAt({750, 550});
  ASSERT_NE(document->AddLineSegment(d, e), nullptr);
  view->OnUpdate(nullptr, nullptr);
  // Five points and four segments make nine records; the drag must not start before all are drawn.
  ASSERT_TRUE(YieldUntil([&] { return view->itemExtents.GetCount() >= 9; }));

  SendCommand("EDIT_COPY_MARQUEE");
  ASSERT_NE(Copy(), nullptr);
  ASSERT_TRUE(MoveTo({200, 150}));
  simulator.MouseDown(wxMOUSE_BTN_LEFT);
  leftHeld = true;
  ASSERT_TRUE(YieldUntil([&] { return Copy() && Copy()->started; }));
  // A stop on the way makes the drag more than a single jump.
  ASSERT_TRUE(MoveTo({350, 300}));
  ASSERT_TRUE(MoveTo({500, 420}));
  Screenshot("copy-region");
  simulator.MouseUp(wxMOUSE_BTN_LEFT);
  leftHeld = false;
  // The return to the select mode shows that the release has been handled, so the clipboard is
  // read only after that.
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
  Screenshot("after-copy");

  const std::string svg = ClipboardBytes(wxDataFormat("image/svg+xml"));
  ASSERT_FALSE(svg.empty());
  TemporaryFolder folder;
  folder.Write("copy.svg", svg);
  int status = 0;
  // Error output is joined to the normal output, so a failure message shows what xmllint objected
  // to.
  const std::string lint =
      RunCommand("xmllint --noout --nonet '" + folder.File("copy.svg") + "' 2>&1", &status);
  EXPECT_EQ(status, 0) << lint;

  // The region's top-left pixel is the picture's origin; a page millimetre is 72 / 25.4 of the
  // picture's pixels.
  znViewGeometry* geometry = view->GetGeometry();
  const s_point corner = geometry->DeviceToPage(wxPoint(200, 150));
  const auto picture = [&](const wxPoint& device) {
    const s_point page = geometry->DeviceToPage(device);
    return s_point((page.x - corner.x) * kScale, (page.y - corner.y) * kScale);
  };
  std::vector<std::pair<wxPoint, wxPoint>> lines;
  // Groups 1 and 2 are a line's start, 3 and 4 its end, all whole numbers.
  for (const auto& m :
       TextPattern("<path d=\"M(-?\\d+) (-?\\d+) L(-?\\d+) (-?\\d+)\"").SearchAll(svg))
    lines.emplace_back(wxPoint(std::stoi(m[1]), std::stoi(m[2])),
                       wxPoint(std::stoi(m[3]), std::stoi(m[4])));
  const auto near = [&](const wxPoint& drawn, const wxPoint& device) {
    const s_point wanted = picture(device);
    // One pixel of tolerance, since the drawn coordinates are whole numbers and the computed ones
    // are not.
    return std::abs(drawn.x - wanted.x.value) <= 1 && std::abs(drawn.y - wanted.y.value) <= 1;
  };
  // A side may be drawn from either end, so both directions count.
  const auto drawn = [&](const wxPoint& p, const wxPoint& q) {
    for (const auto& [u, v] : lines)
      if ((near(u, p) && near(v, q)) || (near(u, q) && near(v, p))) return true;
    return false;
  };
  EXPECT_TRUE(drawn({250, 200}, {450, 200})) << lines.size();
  EXPECT_TRUE(drawn({450, 200}, {350, 380}));
  EXPECT_TRUE(drawn({350, 380}, {250, 200}));
  // The far segment, wholly beyond the region's right and bottom edges, is not there, whole or
  // in part.
  const s_point far = picture({500, 420});
  const int right = static_cast<int>(far.x.value) + 1, bottom = static_cast<int>(far.y.value) + 1;
  const s_point from = picture(DeviceOf(d)), to = picture(DeviceOf(e));
  for (const auto& [u, v] : lines) {
    const bool beyond = std::min(u.x, v.x) > right && std::min(u.y, v.y) > bottom;
    // The cross product is the distance from u to the far segment's line times that segment's
    // length. Comparing it with twice the length therefore asks whether u lies within 2 pixels of
    // the line.
    const bool onFar = std::abs((to.y - from.y).value * (u.x - from.x.value) -
                                (to.x - from.x).value * (u.y - from.y.value)) <=
                       2 * std::hypot((to.x - from.x).value, (to.y - from.y).value);
    EXPECT_FALSE(beyond && onFar) << u.x << "," << u.y << " " << v.x << "," << v.y;
  }
}

TEST_F(SimulatedCopyTest, CopyingTheDrawingOffersTheWholeCanvasAsSvgAndABitmap) {
  const auto a = PointAt({100, 100}), b = PointAt({700, 500});
  ASSERT_NE(document->AddLineSegment(a, b), nullptr);
  Paint();
  SendCommand("EDIT_COPY_DRAWING");
  const std::string svg = ClipboardBytes(wxDataFormat("image/svg+xml"));
  ASSERT_FALSE(svg.empty());
  // The whole canvas, its page millimetres at 72 dpi.
  const wxRect2DDouble page =
      view->GetGeometry()->DeviceToPageRect(wxRect(wxPoint(0, 0), canvas->GetClientSize()));
  // Rounded up and then turned into whole numbers, because to_string would print a double with six
  // decimals and the text would not match.
  const std::string box = "viewBox=\"0 0 " +
                          std::to_string(std::lround(std::ceil(page.m_width * kScale))) + " " +
                          std::to_string(std::lround(std::ceil(page.m_height * kScale)));
  EXPECT_NE(svg.find(box), std::string::npos) << box << "\n" << svg.substr(0, 400);
  // Opened again, since ClipboardBytes closes the clipboard when it is done.
  ASSERT_TRUE(wxTheClipboard->Open());
  EXPECT_TRUE(wxTheClipboard->IsSupported(wxDF_BITMAP));
  wxTheClipboard->Close();
}

}  // namespace
