// The canvas: what a paint hands the view, its buffer at any size, and a canvas of a view that
// is no drawing view.
#include <gtest/gtest.h>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/docview.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "document/znDoc.h"
#include "render/drawing/tqBandedPainter.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znEnvelopeBufferSet.h"
#include "render/geometry/znEnvelopeImageBuffer.h"
#include "render/geometry/znValueBufferSet.h"
#include "render/geometry/znViewGeometry.h"
#include "toolkit/wxGCDCEx.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/ViewWindowTest.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"

namespace {

using CanvasTest = ViewWindowTest;

// The memory context stands in for the window, so the values read from the logging mode belong to
// the Draw calls made here. The two flags are tested together: with both true the mode gets the
// value buffers and the envelope flag, with both false it gets a null value set and a cleared
// flag.
TEST_F(CanvasTest, APaintGivesTheModeTheVisibleRectangleAndBothBufferSets) {
  auto mode = SetLoggingMode(kSelectModeId, "select");
  wxBitmap bitmap(800, 600);
  wxMemoryDC memory(bitmap);
  canvas->Draw(memory, true, true);
  ASSERT_NE(mode->overlayDC, nullptr);
  znViewGeometry* geometry = view->GetGeometry();
  const s_region visible = geometry->GetVisibleRegion();
  // The two corners of the model region can land on the device in either order along each axis, so
  // the expected rectangle takes the smaller coordinate and the absolute difference. Corners at
  // (0, 600) and (800, 0) give x 0, y 0, width 800 and height 600.
  const wxPoint a = geometry->ModelToDevice(visible.corner1());
  const wxPoint b = geometry->ModelToDevice(visible.corner2());
  EXPECT_EQ(mode->overlayRect.x, std::min(a.x, b.x));
  EXPECT_EQ(mode->overlayRect.y, std::min(a.y, b.y));
  EXPECT_EQ(mode->overlayRect.width, std::abs(b.x - a.x));
  EXPECT_EQ(mode->overlayRect.height, std::abs(b.y - a.y));
  // The visible region of an 800 by 600 window spans it.
  EXPECT_NEAR(mode->overlayRect.width, 800, 1);
  // One pixel of tolerance, because ModelToDevice returns whole pixels and each corner is rounded
  // by itself.
  EXPECT_NEAR(mode->overlayRect.height, 600, 1);
  ASSERT_NE(canvas->valueBuffers, nullptr);
  // The mode holds the set as a tqValueBufferCache, so the canvas's pointer is converted to that
  // type before the two are compared.
  EXPECT_EQ(mode->overlayValues, static_cast<tqValueBufferCache*>(canvas->valueBuffers.get()));
  EXPECT_EQ(mode->overlayEnvelopes, canvas->envelopeBuffers.get());
  EXPECT_TRUE(mode->overlayEnvelopeFlag);
  // The file exports draw without the caches.
  canvas->Draw(memory, false, false);
  EXPECT_EQ(mode->overlayValues, nullptr);
  EXPECT_FALSE(mode->overlayEnvelopeFlag);
  memory.SelectObject(wxNullBitmap);
}

// A mode whose TracksMouse answers true has its overlay skipped while the pointer is outside the
// view. Both paints use the same mode, bitmap and flags, so pointerInside alone accounts for the
// different result.
TEST_F(CanvasTest, ATrackingModeDrawsItsOverlayOnlyWithThePointerInside) {
  struct TrackingMode : LoggingMode {
    using LoggingMode::LoggingMode;
    bool TracksMouse() override { return true; }
  };
  auto mode = std::make_shared<TrackingMode>(view, kDrawPointModeId, log, "point");
  view->SetMode(mode);
  wxBitmap bitmap(80, 60);
  wxMemoryDC memory(bitmap);
  // The flag is set by hand, which makes the test independent of where the real pointer happens to
  // be.
  view->pointerInside = false;
  // Clears what a paint after SetMode may have logged; otherwise the null check below could fail
  // on an older context.
  mode->overlayDC = nullptr;
  canvas->Draw(memory, true, true);
  EXPECT_EQ(mode->overlayDC, nullptr);
  view->pointerInside = true;
  canvas->Draw(memory, true, true);
  EXPECT_NE(mode->overlayDC, nullptr);
  memory.SelectObject(wxNullBitmap);
}

// Each side is raised to one by itself: (-3, 7) becomes (1, 7), the valid height untouched. A
// bitmap with a zero side is not valid in wxWidgets, so a canvas shrunk to nothing still needs a
// buffer of one pixel.
TEST_F(CanvasTest, TheBufferHasAtLeastOnePixelASide) {
  EXPECT_EQ(znCanvas::BufferSizeFor(wxSize(0, 0)), wxSize(1, 1));
  EXPECT_EQ(znCanvas::BufferSizeFor(wxSize(-3, 7)), wxSize(1, 7));
  EXPECT_EQ(znCanvas::BufferSizeFor(wxSize(800, 600)), wxSize(800, 600));
  ASSERT_TRUE(canvas->bitmap);
  EXPECT_EQ(canvas->bitmap->GetSize(), wxSize(800, 600));
  canvas->SetSize(wxSize(0, 0));
  // The size event is handed to the handler directly, so the resize code has run when ProcessEvent
  // returns and the buffer can be checked without waiting for the event loop.
  wxSizeEvent resized(wxSize(0, 0));
  canvas->GetEventHandler()->ProcessEvent(resized);
  ASSERT_TRUE(canvas->bitmap);
  EXPECT_TRUE(canvas->bitmap->IsOk());
  // Only lower bounds are checked, so the test does not depend on the exact size the toolkit gives
  // a window asked to be empty.
  EXPECT_GE(canvas->bitmap->GetWidth(), 1);
  EXPECT_GE(canvas->bitmap->GetHeight(), 1);
}

// A plain toolkit view: its canvas paints through OnDraw and keeps no input.
class PlainDrawingView : public wxView {
 public:
  void OnDraw(wxDC*) override { ++draws; }
  int draws = 0;
};

// For a view that is not a znDrawView the canvas keeps drawView null. Painting then goes to the
// view's OnDraw, once per Draw, and mouse and key events are passed on.
TEST_F(CanvasTest, ACanvasOfAPlainViewPaintsThroughOnDrawAndSkipsInput) {
  PlainDrawingView plain;
  // The frame is the parent, so the canvas lives on the heap and ends through Destroy. It must go
  // before the test returns, because the view it paints through is a local variable.
  auto* other = new znCanvas(&plain, frame);
  EXPECT_EQ(other->drawView, nullptr);
  wxBitmap bitmap(10, 10);
  wxMemoryDC memory(bitmap);
  other->Draw(memory, true, true);
  EXPECT_EQ(plain.draws, 1);
  memory.SelectObject(wxNullBitmap);
  wxMouseEvent press(wxEVT_LEFT_DOWN);
  press.SetEventObject(other);
  other->GetEventHandler()->ProcessEvent(press);
  // A new event starts out not skipped, so a true value here means that a handler ran and called
  // Skip, which leaves the event to further handling.
  EXPECT_TRUE(press.GetSkipped());
  wxKeyEvent key(wxEVT_KEY_DOWN);
  // This constructor takes only the event type, so the key code is written into the public field.
  key.m_keyCode = 'A';
  other->GetEventHandler()->ProcessEvent(key);
  EXPECT_TRUE(key.GetSkipped());
  other->Destroy();
  YieldPending();
}

// The view answers with its own geometry or the canvas's, and the flag decides which. Having an
// ownGeometry is not enough to override.
TEST_F(CanvasTest, TheViewsGeometryOverridesTheCanvasOnlyWhileFlagged) {
  EXPECT_EQ(view->GetGeometry(), canvas->GetGeometry());
  view->ownGeometry = std::make_unique<znViewGeometry>();
  view->geometryOverride = true;
  EXPECT_EQ(view->GetGeometry(), view->ownGeometry.get());
  // ownGeometry still exists here; clearing the flag alone brings the canvas's geometry back.
  view->geometryOverride = false;
  EXPECT_EQ(view->GetGeometry(), canvas->GetGeometry());
}

// The two arguments act separately: true attaches the canvas's value buffers, false leaves the
// envelope flag off.
TEST_F(CanvasTest, AClientContextDrawsOnTheCanvasWithItsCaches) {
  std::shared_ptr<tqDC> dc = view->CreateClientDC(true, false);
  ASSERT_NE(dc, nullptr);
  ASSERT_NE(dc->GetDC(), nullptr);
  EXPECT_TRUE(dc->IsOk());
  EXPECT_EQ(dc->GetValueBufferSet().get(),
            static_cast<tqValueBufferCache*>(canvas->valueBuffers.get()));
  EXPECT_FALSE(dc->GetEnvelopeFlag());
  // Without a toolkit context the drawing context stays empty.
  std::shared_ptr<tqDC> empty = canvas->CreateDC(static_cast<wxDC*>(nullptr), true, true);
  // Both flags were true in this call, yet without a context to draw on the value buffers are not
  // attached either.
  EXPECT_EQ(empty->GetDC(), nullptr);
  EXPECT_EQ(empty->GetValueBufferSet(), nullptr);
}

// CaptureMouse(false) answers true when it takes the capture and false when the canvas already has
// it. Captures nest in wxWidgets, so taking a second one would call for a second release.
TEST_F(CanvasTest, TheMouseCaptureIsTakenOnceUnlessForced) {
  ASSERT_TRUE(view->CaptureMouse(false));
  EXPECT_TRUE(canvas->HasCapture());
  EXPECT_FALSE(view->CaptureMouse(false));
  // A mode change gives the capture back.
  view->SetMode(MakeMode(kDrawLineModeId, "line"));
  EXPECT_FALSE(canvas->HasCapture());
  // Releasing without force leaves an absent capture alone.
  view->ReleaseMouse(false);
  // The unforced release has to check first, since wxWidgets asserts when a window without the
  // capture releases it.
  EXPECT_FALSE(canvas->HasCapture());
}

// Two ways to paint are compared: Refresh only asks for a repaint, which arrives through the event
// loop, while PaintCanvasNow has painted by the time it returns.
TEST_F(CanvasTest, APaintOnTheWindowReachesTheMode) {
  auto mode = SetLoggingMode(kSelectModeId, "select");
  canvas->Refresh();
  ASSERT_TRUE(YieldUntil([&] { return mode->overlayDC != nullptr; }));
  // Reset so that the next non-null value can only come from PaintCanvasNow; no events are
  // processed between the two lines. The pointer serves as a mark that a paint took place and is
  // only compared with null.
  mode->overlayDC = nullptr;
  view->PaintCanvasNow();
  EXPECT_NE(mode->overlayDC, nullptr);
  Screenshot("painted");
}

// The copy of a context's pixels as an image.
wxImage PixelsOf(wxDC& source, const wxSize& size) {
  wxBitmap copy(size);
  wxMemoryDC memory(copy);
  memory.Blit(0, 0, size.x, size.y, &source, 0, 0);
  // The bitmap has to leave the memory context before it is converted, since wxWidgets wants a
  // bitmap deselected before its pixels are read elsewhere.
  memory.SelectObject(wxNullBitmap);
  return copy.ConvertToImage();
}

// Takes the pixels of the canvas's memory context and of the window after one paint and requires
// them to be identical, without tolerance, because the window should get a plain copy.
TEST_F(CanvasTest, APaintDrawsInTheBufferAndCopiesItToTheWindow) {
  document->GetEngine();
  const auto a = document->AddPoint(s_point(-2, -1), 0, ZQReal(0));
  const auto b = document->AddPoint(s_point(3, 2), 0, ZQReal(0));
  ASSERT_NE(document->AddLineSegment(a, b), nullptr);
  view->PaintCanvasNow();
  ASSERT_TRUE(canvas->memoryDC);
  const wxSize size = canvas->GetClientSize();
  const wxImage buffer = PixelsOf(*canvas->memoryDC, size);
  // Counts the dark or coloured pixels: white sums to 765 over the three channels, and a sum below
  // 600 counts as ink. The comparison is evaluated before the addition, so each such pixel adds
  // one.
  int ink = 0;
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x)
      ink += buffer.GetRed(x, y) + buffer.GetGreen(x, y) + buffer.GetBlue(x, y) < 600;
  // Without this check two blank pictures would pass the comparison below.
  EXPECT_GT(ink, 50);
  wxClientDC window(canvas);
  const wxImage shown = PixelsOf(window, size);
  // The loops read both images at the same coordinates up to the client size, so equal sizes must
  // be certain first.
  ASSERT_EQ(shown.GetSize(), buffer.GetSize());
  int differing = 0;
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x)
      differing += shown.GetRed(x, y) != buffer.GetRed(x, y) ||
                   shown.GetGreen(x, y) != buffer.GetGreen(x, y) ||
                   shown.GetBlue(x, y) != buffer.GetBlue(x, y);
  EXPECT_EQ(differing, 0);
  Screenshot("buffered");
}

// The paint records the figure and rasterises it in bands; the buffer holds what drawing the
// figure straight over a cleared bitmap gives, names' pictures and circles across bands
// included.
TEST_F(CanvasTest, ABandedPaintEqualsTheFigureDrawnStraight) {
  document->GetEngine();
  std::vector<znItemHandle> points;
  // The points lie on both sides of the origin in x and y, so the segments between them run across
  // much of the canvas height and have to meet correctly where bands join.
  const double places[][2] = {{-9, -6}, {8, -5}, {7, 6}, {-6, 7}, {0, 0}, {2, -7}};
  for (const auto& [x, y] : places)
    points.push_back(document->AddPoint(s_point(x, y), 0, ZQReal(0)));
  ASSERT_NE(document->AddLineSegment(points[0], points[2]), nullptr);
  ASSERT_NE(document->AddLineSegment(points[1], points[3]), nullptr);
  ASSERT_NE(document->AddCircle(points[4], points[5]), nullptr);
  ASSERT_NE(document->AddCircle(points[0], points[4]), nullptr);
  ASSERT_NE(document->AddLineSegment(points[5], points[2]), nullptr);
  view->PaintCanvasNow();
  ASSERT_TRUE(canvas->memoryDC);
  ASSERT_TRUE(canvas->painter);
  // The number of bands is left open; with a single band the comparison below must hold as well.
  EXPECT_GE(canvas->painter->GetBandCount(), 1);
  const wxSize size = canvas->GetClientSize();
  const wxImage banded = PixelsOf(*canvas->memoryDC, size);
  // A depth of 24 bits has no alpha channel, so the figure is blended onto the white background,
  // and the new bitmap is cleared first because its contents are undefined.
  wxBitmap bitmap(size.x, size.y, 24);
  {
    wxMemoryDC memory(bitmap);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    // The graphics context is declared after the memory context and so is destroyed before it: its
    // drawing is flushed, then the bitmap is released. The block ends ahead of ConvertToImage for
    // that reason.
    wxGCDCEx straight(memory);
    canvas->Draw(straight, true, true);
  }
  const wxImage expected = bitmap.ConvertToImage();
  ASSERT_EQ(banded.GetSize(), expected.GetSize());
  // ink is counted in the straight picture, differing counts pixels that are off by more than 2 in
  // some channel, and largest keeps the worst channel difference found.
  int ink = 0, differing = 0, largest = 0;
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x) {
      // The worst of the three channels stands for the pixel. Differences of 1, 3 and 0 give 3,
      // which counts as differing but stays within the limit of 4.
      const int most = std::max({std::abs(banded.GetRed(x, y) - expected.GetRed(x, y)),
                                 std::abs(banded.GetGreen(x, y) - expected.GetGreen(x, y)),
                                 std::abs(banded.GetBlue(x, y) - expected.GetBlue(x, y))});
      largest = std::max(largest, most);
      differing += most > 2;
      ink += expected.GetRed(x, y) + expected.GetGreen(x, y) + expected.GetBlue(x, y) < 600;
    }
  // Besides ruling out a blank picture, this keeps the allowance below from becoming zero: the
  // division is in integers, so ink of 1001 allows 2 differing pixels and 5400 allows 10.
  EXPECT_GT(ink, 1000);
  EXPECT_LE(largest, 4);
  EXPECT_LE(differing, ink / 500);
}

// Follows which stored pictures survive each change. Empty image buffers are enough, because only
// their presence in the set is checked, never their pixels.
TEST_F(CanvasTest, TheEnvelopePicturesFollowTheCanvasGeometryAndTheEnvelopes) {
  ASSERT_NE(canvas->envelopeBuffers, nullptr);
  // Called ahead of the rest, since the variable is added through document->engine directly.
  document->GetEngine();
  SymScalar t(std::wstring(L"t"), ZQReal(1), true);
  document->engine->variables().variables().Add(t);
  const auto a = document->AddPoint(s_point(0, 0), 0, ZQReal(0));
  const auto b = document->AddPoint(s_point(3, 1), 0, ZQReal(0));
  const auto c = document->AddPoint(s_point(-2, 4), 0, ZQReal(0));
  const auto ab = document->AddLineSegment(a, b), bc = document->AddLineSegment(b, c);
  ASSERT_NE(ab, nullptr);
  ASSERT_NE(bc, nullptr);
  // Each trace follows one segment, first follows ab and second follows bc, so a request naming an
  // item can be told apart by which picture disappears.
  const auto first = document->AddTrace(t, ZQReal(0), ZQReal(1), ZQReal(3), {ab}, false);
  const auto second = document->AddTrace(t, ZQReal(0), ZQReal(1), ZQReal(3), {bc}, false);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  znEnvelopeBufferSet& set = *canvas->envelopeBuffers;
  // Stores a fresh picture for both envelopes. It is called again before each group of checks,
  // because the checks before it have emptied part or all of the set.
  const auto fill = [&] {
    set.Store(std::make_shared<znEnvelopeImageBuffer>(), first);
    set.Store(std::make_shared<znEnvelopeImageBuffer>(), second);
  };
  fill();
  // A pan keeps them, a zoom of the canvas's geometry drops them.
  view->GetGeometry()->Pan(s_vector(4, 4));
  EXPECT_EQ(set.GetCount(), 2u);
  view->GetGeometry()->Zoom(2);
  EXPECT_EQ(set.GetCount(), 0u);
  // Hiding an envelope drops its picture, and showing it again the new one.
  fill();
  ASSERT_EQ(document->SetItemHidden(first, true), 1);
  EXPECT_EQ(set.Find(first), nullptr);
  EXPECT_NE(set.Find(second), nullptr);
  // Put back while the envelope is hidden, so that showing it again has a picture to drop.
  set.Store(std::make_shared<znEnvelopeImageBuffer>(), first);
  ASSERT_EQ(document->SetItemHidden(first, false), 1);
  EXPECT_EQ(set.Find(first), nullptr);
  // The canvas's requests: the envelopes tracing an item, one envelope, all of them.
  fill();
  // second traces bc, so its picture goes and the call answers true. Point c is an end of bc but
  // is not itself listed in either trace, and second's picture is already gone, so the next call
  // answers false.
  EXPECT_TRUE(canvas->DiscardDependentEnvelopeBuffers(bc));
  EXPECT_FALSE(canvas->DiscardDependentEnvelopeBuffers(c));
  EXPECT_EQ(set.Find(second), nullptr);
  canvas->DiscardEnvelopeBuffer(first);
  // second's picture went with the request for bc, so dropping first's leaves the set empty.
  EXPECT_EQ(set.GetCount(), 0u);
  fill();
  canvas->DiscardAllEnvelopeBuffers();
  EXPECT_EQ(set.GetCount(), 0u);
}

}  // namespace
