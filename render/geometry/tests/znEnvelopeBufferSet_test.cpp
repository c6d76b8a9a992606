// Tests of the canvas's cache of envelope pictures: which geometry changes drop it, an envelope
// telling it of a change, the envelopes that trace an item, and the picture's own record and
// transparency.
#include "render/geometry/znEnvelopeBufferSet.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <list>
#include <memory>
#include <vector>

#include "document/items/znEnvelope.h"
#include "render/geometry/tests/support/FakeWindowGeometry.h"
#include "render/geometry/znEnvelopeImageBuffer.h"
#include "render/geometry/znValueBufferSet.h"
#include "toolkit/tests/support/RecordingScreenServices.h"

namespace znEnvelopeBufferSet_test {

// An envelope tracing the given items (any items: only their identity counts here).
std::shared_ptr<znEnvelope> Tracing(const std::list<znItemHandle>& items) {
  // Each call makes a distinct envelope, so two made from empty lists still count as two different
  // keys.
  return std::make_shared<znEnvelope>(SymScalar(), ZQReal(0), ZQReal(1), ZQReal(3), items,
                                      gobject_ptr());
}

// Runs each change against a fresh geometry and set, so no row depends on the one before.
TEST(znEnvelopeBufferSet, APanKeepsThePicturesAModelScaleOrZoomDropsThem) {
  struct Case {
    const char* change;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*apply)(znViewGeometry&);
    bool envelopesKept;
  };
  const Case cases[] = {
      {"pan", [](znViewGeometry& g) { g.Pan(s_vector(7, -3)); }, true},
      {"pan x", [](znViewGeometry& g) { g.SetPanX(12); }, true},
      {"model scale", [](znViewGeometry& g) { g.SetModelScale(3); }, false},
      {"model scale up", [](znViewGeometry& g) { g.ScaleModelUp(); }, false},
      {"zoom", [](znViewGeometry& g) { g.Zoom(2); }, false},
      {"zoom and pan", [](znViewGeometry& g) { g.SetZoomAndPan(ZQReal(1.5), s_vector(3, 4)); },
       false},
  };
  for (const Case& c : cases) {
    // Declared before the set that points to it, so it is destroyed after the set.
    FakeWindowGeometry geometry;
    znEnvelopeBufferSet set(&geometry);
    // Two pictures are stored so that a count of 0 shows the whole set was dropped and not just
    // one entry.
    const auto first = Tracing({}), second = Tracing({});
    set.Store(std::make_shared<znEnvelopeImageBuffer>(), first);
    set.Store(std::make_shared<znEnvelopeImageBuffer>(), second);
    c.apply(geometry);
    EXPECT_EQ(set.GetCount(), c.envelopesKept ? 2u : 0u) << c.change;
  }
  // Beside it the value pictures go only with the page zoom.
  FakeWindowGeometry geometry;
  // Both caches are built over the same geometry, so a single change shows how they differ: the
  // scale of 3 empties the envelopes while the value picture stays.
  znEnvelopeBufferSet envelopes(&geometry);
  znValueBufferSet values(&geometry);
  const auto envelope = Tracing({});
  envelopes.Store(std::make_shared<znEnvelopeImageBuffer>(), envelope);
  values.Store(std::make_shared<znImageBuffer>(), nullptr);
  geometry.SetModelScale(3);
  EXPECT_EQ(envelopes.GetCount(), 0u);
  EXPECT_EQ(values.GetCount(), 1u);
}

// Follows one key through two stores, a removal and the death of its item.
TEST(znEnvelopeBufferSet, AStoredPictureReplacesTheItemsEarlierOneAndOutlivesItsEntry) {
  znEnvelopeBufferSet set;
  const auto envelope = Tracing({});
  EXPECT_EQ(set.Find(envelope), nullptr);
  const auto first = std::make_shared<znEnvelopeImageBuffer>();
  const auto second = std::make_shared<znEnvelopeImageBuffer>();
  set.Store(first, envelope);
  set.Store(second, envelope);
  // The second store must replace the first picture, not add to it: the newer one is found and the
  // count stays 1.
  EXPECT_EQ(set.Find(envelope), second);
  EXPECT_EQ(set.GetCount(), 1u);
  // A rebuilt picture does not make the envelope tell the set twice.
  EXPECT_EQ(envelope->ListenerCount(), 1u);
  // The set gives out shared ownership, so Remove ends the entry but not the picture a caller
  // still holds.
  const std::shared_ptr<znImageBuffer> held = set.Find(envelope);
  set.Remove(envelope);
  EXPECT_EQ(set.Find(envelope), nullptr);
  EXPECT_EQ(held, second);
  // An item gone leaves a key no new item can match.
  {
    // The block ends the test's only reference to this envelope. The next one may be allocated at
    // the same address, so a key that compared bare addresses could wrongly match it.
    const auto gone = Tracing({});
    set.Store(first, gone);
  }
  const auto fresh = Tracing({});
  EXPECT_EQ(set.Find(fresh), nullptr);
}

TEST(znEnvelopeBufferSet, AnEnvelopeThatChangesDropsOnlyItsOwnPicture) {
  znEnvelopeBufferSet set;
  const auto changed = Tracing({}), other = Tracing({});
  set.Store(std::make_shared<znEnvelopeImageBuffer>(), changed);
  set.Store(std::make_shared<znEnvelopeImageBuffer>(), other);
  // The set is not called directly: the notice from the envelope alone has to remove the entry.
  changed->NotifyListeners(changed);
  EXPECT_EQ(set.Find(changed), nullptr);
  EXPECT_NE(set.Find(other), nullptr);
  // A set that is gone is no longer told, and nothing breaks.
  auto gone = std::make_unique<znEnvelopeBufferSet>();
  // The envelope now has two sets to tell. One is destroyed before the notice, and the surviving
  // set must still receive it, which the last check shows by finding no picture.
  gone->Store(std::make_shared<znEnvelopeImageBuffer>(), other);
  gone.reset();
  other->NotifyListeners(other);
  EXPECT_EQ(set.Find(other), nullptr);
}

TEST(znEnvelopeBufferSet, RemovingTheDependentsOfAnItemDropsEveryEnvelopeTracingIt) {
  znEnvelopeBufferSet set;
  const auto traced = Tracing({}), elsewhere = Tracing({});
  // The second envelope lists the traced item last, so a search that looked only at the first item
  // of each list would miss it. The third does not trace it and must stay.
  const auto a = Tracing({traced}), b = Tracing({elsewhere, traced}), c = Tracing({elsewhere});
  for (const auto& envelope : {a, b, c})
    set.Store(std::make_shared<znEnvelopeImageBuffer>(), envelope);
  // The result tells whether anything was removed: true here, then false for the same item once
  // its two envelopes are gone.
  EXPECT_TRUE(set.RemoveDependentsOf(traced));
  EXPECT_EQ(set.Find(a), nullptr);
  EXPECT_EQ(set.Find(b), nullptr);
  EXPECT_NE(set.Find(c), nullptr);
  // An item no cached envelope traces removes nothing.
  EXPECT_FALSE(set.RemoveDependentsOf(traced));
  // An envelope is an item as well and may be asked about, but no cached envelope traces this one.
  EXPECT_FALSE(set.RemoveDependentsOf(a));
  EXPECT_EQ(set.GetCount(), 1u);
  set.Clear();
  EXPECT_EQ(set.GetCount(), 0u);
}

TEST(znEnvelopeBufferSet, APictureOfAnotherItemIsDroppedOnlyByTheGeometryOrByRequest) {
  FakeWindowGeometry geometry;
  znEnvelopeBufferSet set(&geometry);
  const auto plain = std::make_shared<znEnvelope>(SymScalar(), ZQReal(0), ZQReal(1), ZQReal(1),
                                                  std::list<znItemHandle>{}, gobject_ptr());
  set.Store(std::make_shared<znEnvelopeImageBuffer>(), plain);
  EXPECT_EQ(set.GetCount(), 1u);
  // Without a geometry the set never clears itself.
  znEnvelopeBufferSet alone;
  // The same envelope is stored in both sets, so the zoom below separates them only by their
  // geometry: the set that has one empties, the other keeps its picture.
  alone.Store(std::make_shared<znEnvelopeImageBuffer>(), plain);
  geometry.Zoom(2);
  EXPECT_EQ(set.GetCount(), 0u);
  EXPECT_EQ(alone.GetCount(), 1u);
}

TEST(znEnvelopeImageBuffer, KeepsWhereItWasDrawnAndTheRegionItCovers) {
  znEnvelopeImageBuffer buffer;
  // Before anything is recorded the rectangle is empty and no region counts as covered.
  EXPECT_EQ(buffer.GetDeviceRect(), wxRect());
  EXPECT_FALSE(buffer.Covers(s_region(s_point(0, 0), s_point(1, 1))));
  buffer.SetDeviceRect(wxRect(-400, -300, 1600, 1200));
  // The corners come with x falling from 10 to -10 and y rising from -5 to 5, so the checks below
  // also show that their order does not matter.
  buffer.SetModelRegion(s_region(s_point(10, -5), s_point(-10, 5)));
  buffer.SetModelAnchor(s_point(-10, 5));
  EXPECT_EQ(buffer.GetDeviceRect(), wxRect(-400, -300, 1600, 1200));
  EXPECT_EQ(buffer.GetModelAnchor().x.value, -10);
  // From -9 to 9 and -4 to 4 lies inside the recorded region; the next check reaches x = 11, past
  // its edge at 10, and must fail.
  EXPECT_TRUE(buffer.Covers(s_region(s_point(-9, -4), s_point(9, 4))));
  EXPECT_FALSE(buffer.Covers(s_region(s_point(-9, -4), s_point(11, 4))));
  // The recorder's shapes shift with a pan.
  buffer.recorder.Start(0);
  buffer.recorder.AddRect(wxRect(10, 20, 5, 5));
  buffer.recorder.Stop();
  // The top-left moves from (10, 20) to (10 + 3, 20 - 2) = (13, 18).
  buffer.recorder.Offset(3, -2);
  EXPECT_EQ(buffer.recorder.GetBounds().GetTopLeft(), wxPoint(13, 18));
}

TEST(znEnvelopeImageBuffer, ItsWhiteIsTransparentAtEveryDepth) {
  // Many colours blended over white: neither plain nor one tint would do at any depth.
  ScopedScreenRecorder screen;
  // Depths 8 and 15 lie below the limit of 16 in ScreenWantsMasks and 24 above it; the result must
  // be the same on both sides.
  for (const int depth : {8, 15, 24}) {
    screen->depth = depth;
    znEnvelopeImageBuffer buffer;
    // No brush is given, so the picture is cleared to the memory context's own background, the
    // white that Finish makes transparent.
    tqDC& dc = buffer.BeginMasked(wxSize(30, 20));
    ASSERT_TRUE(dc.GetDC()) << depth;
    // Pen and brush share one colour, so the outline cannot differ from the filling. The rectangle
    // covers x from 0 to 9 of a picture 30 wide.
    dc.SetPen(wxPen(wxColour(255, 128, 128)));
    dc.SetBrush(wxBrush(wxColour(255, 128, 128)));
    dc.DrawRectangle(wxRect(0, 0, 10, 20));
    buffer.Finish();
    EXPECT_EQ(buffer.GetMode(), znImageBuffer::kMasked) << depth;
    wxBitmap target(40, 30, 24);
    wxMemoryDC memory(target);
    // Blue appears nowhere in the picture, so finding it after the copy proves that the target
    // shows through.
    memory.SetBackground(*wxBLUE_BRUSH);
    memory.Clear();
    tqDC out(&memory);
    buffer.Draw(out, 0, 0);
    // The bitmap leaves its memory context before its pixels are read back.
    memory.SelectObject(wxNullBitmap);
    const wxImage image = target.ConvertToImage();
    // The point (5, 10) lies inside the rectangle and must keep its exact colour, untinted and
    // unblended.
    EXPECT_EQ(wxColour(image.GetRed(5, 10), image.GetGreen(5, 10), image.GetBlue(5, 10)),
              wxColour(255, 128, 128))
        << depth;
    // The point (20, 10) is outside the rectangle but still inside the 30 by 20 picture, so blue
    // here comes from transparency and not from a copy that was too small.
    EXPECT_EQ(wxColour(image.GetRed(20, 10), image.GetGreen(20, 10), image.GetBlue(20, 10)),
              *wxBLUE)
        << depth;
  }
}

}  // namespace znEnvelopeBufferSet_test
