// Tests of the off-screen image buffer: drawing, copying, the three transparency rules, reuse,
// copies onto a target that draws nothing, and the mode the screen's depth asks for.
#include "render/drawing/znImageBuffer.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <functional>
#include <memory>
#include <string>

#include "render/drawing/tqBandedPainter.h"
#include "toolkit/tests/support/RecordingScreenServices.h"

namespace znImageBuffer_test {

// The black pixels of an image, as a bounding rectangle.
wxRect DarkBox(const wxImage& image) {
  wxRect box;
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      if (image.GetRed(x, y) < 100)
        box = box.IsEmpty() ? wxRect(x, y, 1, 1) : box.Union(wxRect(x, y, 1, 1));
  return box;
}

TEST(znImageBuffer, DrawnOnceCopiedElsewhere) {
  znImageBuffer buffer;
  EXPECT_TRUE(buffer.IsEmpty());
  EXPECT_EQ(buffer.GetSize(), wxSize(0, 0));
  tqDC& dc = buffer.Begin(wxSize(30, 20), wxWHITE_BRUSH);
  ASSERT_TRUE(dc.IsOk());
  dc.SetPen(wxPen(*wxBLACK, 1));
  dc.DrawLine(2, 10, 20, 10);
  buffer.Finish();
  EXPECT_EQ(buffer.GetSize(), wxSize(30, 20));

  wxBitmap target(60, 40, 24);
  wxMemoryDC memory(target);
  memory.SetBackground(*wxWHITE_BRUSH);
  memory.Clear();
  tqDC out(&memory);
  out.BeginExtentRecording(0);
  buffer.Draw(out, 5, 5);
  out.EndExtentRecording();
  memory.SelectObject(wxNullBitmap);
  const wxRect dark = DarkBox(target.ConvertToImage());
  EXPECT_EQ(dark.y, 15);
  EXPECT_GE(dark.x, 6);
  EXPECT_LE(dark.x, 7);
  EXPECT_GE(dark.GetRight(), 24);
  EXPECT_EQ(out.GetExtentRecorder().GetKeyBounds(0), wxRect(5, 5, 30, 20));
}

TEST(znImageBuffer, TintedPixelsTakeTheColourWithAlphaFromDarkness) {
  znImageBuffer buffer;
  tqDC& dc = buffer.BeginTinted(wxSize(30, 20), *wxRED);
  dc.SetPen(*wxBLACK_PEN);
  dc.SetBrush(*wxBLACK_BRUSH);
  dc.DrawRectangle(wxRect(0, 0, 10, 20));
  buffer.Finish();
  ASSERT_EQ(buffer.GetMode(), znImageBuffer::kTinted);
  const wxImage image = buffer.GetBitmap()->ConvertToImage();
  ASSERT_TRUE(image.HasAlpha());
  EXPECT_EQ(image.GetAlpha(5, 10), 255);
  EXPECT_EQ(image.GetAlpha(25, 10), 0);
  EXPECT_EQ(wxColour(image.GetRed(5, 10), image.GetGreen(5, 10), image.GetBlue(5, 10)), *wxRED);
  // Beginning at the same size keeps the bitmap; Reset empties the buffer.
  buffer.Begin(wxSize(30, 20), wxWHITE_BRUSH);
  const wxBitmap* kept = buffer.GetBitmap().get();
  buffer.Begin(wxSize(30, 20), wxWHITE_BRUSH);
  EXPECT_EQ(buffer.GetBitmap().get(), kept);
  buffer.Reset();
  EXPECT_TRUE(buffer.IsEmpty());
  EXPECT_EQ(buffer.GetSize(), wxSize(0, 0));
  tqDC nowhere;
  buffer.Draw(nowhere, 0, 0);
}

const wxColour kGrey(200, 200, 200), kBlue(0, 0, 255), kRed(255, 0, 0);
const wxSize kPicture(30, 20);

wxColour At(const wxImage& image, int x, int y) {
  return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

std::string Text(const wxColour& colour) {
  return colour.GetAsString(wxC2S_CSS_SYNTAX).ToStdString();
}

// A target of 60 by 40 in one colour with the buffer copied to (5, 5), on the target's own
// context or through the painter the canvas paints with, which copies pictures from their pixels.
wxImage CopiedOnto(znImageBuffer& buffer, const wxColour& colour, bool painted = false) {
  wxBitmap target(60, 40, 24);
  {
    wxMemoryDC memory(target);
    memory.SetBackground(wxBrush(colour));
    memory.Clear();
    if (painted) {
      tqBandedPainter painter(2);
      EXPECT_TRUE(painter.Paint(memory, colour, [&](wxDC& dc) {
        tqDC out(&dc);
        buffer.Draw(out, 5, 5);
      }));
    } else {
      tqDC out(&memory);
      buffer.Draw(out, 5, 5);
    }
    memory.SelectObject(wxNullBitmap);
  }
  return target.ConvertToImage();
}

// Each mode begun at the picture's size: the plain and masked ones on grey.
struct Begun {
  const char* name;
  int mode;
  std::function<tqDC&(znImageBuffer&, const wxSize&)> begin;
};
const wxBrush kGreyBrush(kGrey);
const Begun kModes[] = {
    {"plain", znImageBuffer::kPlain,
     [](znImageBuffer& b, const wxSize& size) -> tqDC& { return b.Begin(size, &kGreyBrush); }},
    {"masked", znImageBuffer::kMasked,
     [](znImageBuffer& b, const wxSize& size) -> tqDC& {
       return b.BeginMasked(size, &kGreyBrush);
     }},
    {"tinted", znImageBuffer::kTinted,
     [](znImageBuffer& b, const wxSize& size) -> tqDC& { return b.BeginTinted(size, kRed); }},
};

void Fill(tqDC& dc, const wxRect& rect, const wxColour& colour) {
  dc.SetPen(wxPen(colour));
  dc.SetBrush(wxBrush(colour));
  dc.DrawRectangle(rect);
}

TEST(znImageBuffer, EachModeCopiesItsBackgroundAsItsRuleSays) {
  struct Case {
    int begun;
    wxColour background;  // where the picture has its background
  };
  const Case cases[] = {{0, kGrey}, {1, kBlue}, {2, kBlue}};
  for (const Case& c : cases)
    for (const bool painted : {false, true}) {
      const Begun& m = kModes[c.begun];
      const std::string name = std::string(m.name) + (painted ? " painted" : "");
      znImageBuffer buffer;
      tqDC& dc = m.begin(buffer, kPicture);
      ASSERT_TRUE(dc.GetDC()) << name;
      // The tinted mode draws in black and shows the tint.
      Fill(dc, wxRect(0, 0, 10, 20), m.mode == znImageBuffer::kTinted ? *wxBLACK : kRed);
      buffer.Finish();
      EXPECT_EQ(buffer.GetMode(), m.mode) << name;
      const wxImage image = CopiedOnto(buffer, kBlue, painted);
      EXPECT_EQ(Text(At(image, 10, 15)), Text(kRed)) << name;
      EXPECT_EQ(Text(At(image, 30, 15)), Text(c.background)) << name;
      EXPECT_EQ(Text(At(image, 50, 35)), Text(kBlue)) << name;
      EXPECT_EQ(Text(At(image, 2, 2)), Text(kBlue)) << name;
    }
}

TEST(znImageBuffer, TheMaskTakesExactlyTheBackgroundColour) {
  znImageBuffer buffer;
  // Begun without a brush, the masked picture keeps the background of the one before it.
  buffer.Begin(kPicture, &kGreyBrush);
  buffer.Finish();
  tqDC& dc = buffer.BeginMasked(kPicture);
  Fill(dc, wxRect(0, 0, 10, 10), *wxWHITE);
  Fill(dc, wxRect(10, 0, 10, 10), wxColour(201, 200, 200));
  Fill(dc, wxRect(20, 0, 10, 10), kGrey);
  buffer.Finish();
  const wxImage image = CopiedOnto(buffer, kBlue);
  EXPECT_EQ(Text(At(image, 10, 10)), Text(*wxWHITE));
  EXPECT_EQ(Text(At(image, 20, 10)), Text(wxColour(201, 200, 200)));
  EXPECT_EQ(Text(At(image, 30, 10)), Text(kBlue));
  EXPECT_EQ(Text(At(image, 20, 20)), Text(kBlue));
}

TEST(znImageBuffer, ABitmapIsKeptAtOneSizeAndReplacedAtAnother) {
  for (const Begun& m : kModes) {
    znImageBuffer buffer;
    Fill(m.begin(buffer, kPicture), wxRect(0, 0, 10, 20), *wxBLACK);
    buffer.Finish();
    // Held, so that a new bitmap cannot take the old one's address.
    std::shared_ptr<wxBitmap> kept = buffer.GetBitmap();
    tqDC& again = m.begin(buffer, kPicture);
    EXPECT_EQ(buffer.GetBitmap(), kept) << m.name;
    // The second picture does not show the first.
    Fill(again, wxRect(20, 0, 10, 20), *wxBLACK);
    buffer.Finish();
    if (m.mode == znImageBuffer::kMasked) {
      EXPECT_EQ(buffer.GetBitmap(), kept);
    }
    const wxImage image = CopiedOnto(buffer, kBlue);
    EXPECT_NE(Text(At(image, 10, 15)), Text(*wxBLACK)) << m.name;
    EXPECT_NE(At(image, 30, 15), kBlue) << m.name;

    m.begin(buffer, wxSize(31, 20));
    EXPECT_NE(buffer.GetBitmap(), kept) << m.name;
    EXPECT_EQ(buffer.GetSize(), wxSize(31, 20)) << m.name;
    // A picture of no size has one pixel, kept as well.
    m.begin(buffer, wxSize(0, 0));
    kept = buffer.GetBitmap();
    m.begin(buffer, wxSize(0, 0));
    EXPECT_EQ(buffer.GetBitmap(), kept) << m.name;
    EXPECT_EQ(buffer.GetSize(), wxSize(1, 1)) << m.name;
  }
  // A masked picture after a picture of any other mode still gets its transparency.
  for (const Begun& m : kModes) {
    znImageBuffer buffer;
    m.begin(buffer, kPicture);
    buffer.Finish();
    buffer.BeginMasked(kPicture, &kGreyBrush);
    buffer.Finish();
    EXPECT_EQ(Text(At(CopiedOnto(buffer, kBlue), 20, 15)), Text(kBlue)) << m.name;
  }
  znImageBuffer composed;
  composed.BeginComposed(kPicture);
  composed.Finish();
  composed.BeginMasked(kPicture, &kGreyBrush);
  composed.Finish();
  EXPECT_EQ(Text(At(CopiedOnto(composed, kBlue), 20, 15)), Text(kBlue));
}

TEST(znImageBuffer, ATargetThatDrawsNothingOnlyRecordsTheRectangle) {
  for (const Begun& m : kModes) {
    znImageBuffer buffer;
    Fill(m.begin(buffer, kPicture), wxRect(0, 0, 10, 20), *wxBLACK);
    buffer.Finish();
    wxBitmap target(60, 40, 24);
    wxMemoryDC memory(target);
    memory.SetBackground(wxBrush(kBlue));
    memory.Clear();
    tqDC out(&memory);
    out.IsDrawing = false;
    out.BeginExtentRecording(0);
    buffer.Draw(out, 7, 9);
    out.EndExtentRecording();
    memory.SelectObject(wxNullBitmap);
    const wxImage image = target.ConvertToImage();
    int changed = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
      for (int x = 0; x < image.GetWidth(); ++x) changed += At(image, x, y) != kBlue;
    EXPECT_EQ(changed, 0) << m.name;
    EXPECT_EQ(out.GetExtentRecorder().GetKeyBounds(0), wxRect(7, 9, 30, 20)) << m.name;
  }
  // An empty buffer copies and records nothing, and finishing it does nothing.
  znImageBuffer empty;
  empty.Finish();
  wxBitmap target(10, 10, 24);
  wxMemoryDC memory(target);
  tqDC out(&memory);
  out.BeginExtentRecording(0);
  empty.Draw(out, 1, 1);
  out.EndExtentRecording();
  EXPECT_TRUE(out.GetExtentRecorder().GetKeyBounds(0).IsEmpty());
  EXPECT_TRUE(empty.IsEmpty());
}

TEST(znImageBuffer, ATintKeepsItsAlphaOnBlackAndWhiteGoesTransparent) {
  for (const int alpha : {255, 128, 1}) {
    znImageBuffer buffer;
    tqDC& dc = buffer.BeginTinted(kPicture, wxColour(0, 128, 255, alpha));
    Fill(dc, wxRect(0, 0, 10, 20), *wxBLACK);
    buffer.Finish();
    const wxImage image = buffer.GetBitmap()->ConvertToImage();
    ASSERT_TRUE(image.HasAlpha());
    EXPECT_EQ(image.GetAlpha(5, 10), alpha);
    EXPECT_EQ(image.GetAlpha(25, 10), 0);
    if (alpha == 255) {
      EXPECT_EQ(Text(At(image, 5, 10)), Text(wxColour(0, 128, 255)));
    }
  }
}

TEST(znImageBuffer, ScreensOfFewerThanSixteenBitsWantMasks) {
  ScopedScreenRecorder screen;
  for (const int depth : {1, 8, 15, 16, 24, 32}) {
    screen->depth = depth;
    EXPECT_EQ(znImageBuffer::ScreenWantsMasks(), depth < 16) << depth;
  }
}

}  // namespace znImageBuffer_test
