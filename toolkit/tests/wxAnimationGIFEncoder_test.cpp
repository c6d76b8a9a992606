// Tests of the animated GIF encoder: delays, the exact header bytes, and files read back by PIL
// and giftext.
#include "toolkit/wxAnimationGIFEncoder.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include "toolkit/OctreeQuantizer.h"
#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "toolkit/wxAnimationWriter.h"

namespace wxAnimationGIFEncoder_test {

// Checks the GIF encoder from its arithmetic up to files other programs can read. The delay and
// refusal tests call the encoder directly; the byte and ten-frame tests go through
// wxAnimationWriter, which is cleared before its file is read. Files live in a TemporaryFolder
// that disappears with the test, so they are read back while it is still in scope. The quantizer
// test works in memory on the colour reduction alone. The ten-frame test needs python3 with PIL,
// and giftext, on the machine.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Spelling bytes as hex makes a mismatch readable in the test output. The loop variable is
// unsigned so that 0xFF prints as "FF" and not as a sign-extended negative number.
std::string Hex(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) out += wxString::Format("%02X ", c).ToStdString();
  return out;
}

// A GIF delay is a whole number of hundredths of a second in 16 bits. 15 fps gives 6.67, rounded
// to 7, so the real rate is 100/7. 25 fps would need 4 but gets 6, as do zero, negative and NaN
// rates, and 1e-9 fps stops at 65535.
TEST(wxAnimationGIFEncoder, Delays) {
  struct Case {
    double fps;
    int delay;
    double actual;
  };
  const Case cases[] = {{10, 10, 10},
                        {25, 6, 16.666666666666668},
                        {0, 6, 16.666666666666668},
                        {-3, 6, 16.666666666666668},
                        {std::numeric_limits<double>::quiet_NaN(), 6, 16.666666666666668},
                        {1, 100, 1},
                        {15, 7, 100.0 / 7},
                        {1e-9, 65535, 100.0 / 65535}};
  TemporaryFolder folder;
  wxAnimationGIFEncoder encoder(folder.File("d.gif"));
  for (const auto& c : cases) {
    // Asked while the encoder still holds the previous case's delay, so the answer has to come
    // from the argument alone.
    EXPECT_EQ(encoder.ActualFrameRate(c.fps), c.actual) << c.fps;
    encoder.SetFrameRate(c.fps);
    EXPECT_EQ(encoder.delay, c.delay) << c.fps;
  }
}

// The flag swaps the white pixel for (10, 20, 30). That frame has no white in it, yet the caller
// expects white in the table, because black and white take the first two entries either way.
std::string TwoPixelFile(const TemporaryFolder& folder, bool thirdColour) {
  const std::string path = folder.File(thirdColour ? "three.gif" : "two.gif");
  wxImage frame(2, 1);
  frame.SetRGB(0, 0, 0, 0, 0);
  frame.SetRGB(1, 0, thirdColour ? 10 : 255, thirdColour ? 20 : 255, thirdColour ? 30 : 255);
  wxAnimationWriter writer(path, wxAnimationWriter::Kind::GIF);
  writer.SetLoopCount(0);
  writer.SetFrameRate(10);
  EXPECT_TRUE(writer.IsOk());
  EXPECT_TRUE(writer.AddFrame(frame));
  writer.Clear();
  return Bytes(path);
}

TEST(wxAnimationGIFEncoder, HeaderBytesOfATwoPixelFrame) {
  TemporaryFolder folder;
  const std::string bytes = TwoPixelFile(folder, false);
  // The 13 bytes before the first block and the 40 compared after them need at least 53.
  ASSERT_GT(bytes.size(), 52u);
  // The explicit length is needed because the text holds zero bytes. Width 2 and height 1 follow
  // the signature, low byte first.
  EXPECT_EQ(bytes.substr(0, 10), std::string("GIF89a\x02\x00\x01\x00", 10));
  // The loop extension takes 19 bytes and the graphic control block 8, with 0A 00 as the delay of
  // 10 that 10 fps gives. The image descriptor follows, its flags 0x80 announcing a local table of
  // two entries.
  const std::string want(
      "\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
      "\x21\xF9\x04\x04\x0A\x00\xFF\x00"
      "\x2C\x00\x00\x00\x00\x02\x00\x01\x00\x80\x00\x00\x00\xFF\xFF\xFF",
      40);
  EXPECT_EQ(Hex(bytes.substr(13, want.size())), Hex(want));
  EXPECT_EQ(bytes.back(), ';');
  // A third colour makes a table of four entries, the fourth black.
  const std::string three = TwoPixelFile(folder, true);
  // The sum skips the 13 opening bytes, both extensions and nine descriptor bytes to reach the
  // flags. A low field of 1 means 2^(1+1) = 4 entries.
  EXPECT_EQ(static_cast<unsigned char>(three[13 + 19 + 8 + 9]), 0x81);
  EXPECT_EQ(Hex(three.substr(13 + 19 + 8 + 10, 12)),
            Hex(std::string("\x00\x00\x00\xFF\xFF\xFF\x0A\x14\x1E\x00\x00\x00", 12)));
}

// The first accepted frame fixes the size. The invalid image before it fixes nothing, and the
// refused 5x3 frame does not stop a later 4x3 one.
TEST(wxAnimationGIFEncoder, RefusesWhatItCannotWrite) {
  wxAnimationGIFEncoder nowhere("/nonexistent-folder/x.gif");
  EXPECT_FALSE(nowhere.IsOk());
  EXPECT_FALSE(nowhere.AddFrame(wxImage(2, 2)));
  TemporaryFolder folder;
  wxAnimationGIFEncoder encoder(folder.File("sizes.gif"));
  EXPECT_FALSE(encoder.AddFrame(wxImage()));
  EXPECT_TRUE(encoder.AddFrame(wxImage(4, 3)));
  EXPECT_FALSE(encoder.AddFrame(wxImage(5, 3)));
  EXPECT_TRUE(encoder.AddFrame(wxImage(4, 3)));
}

// Many colours reduce to at most 256 that stay close to the pixels they stand for; black and
// white stay exact.
TEST(OctreeQuantizer, ManyColoursStayClose) {
  wxImage image(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) image.SetRGB(x, y, x * 4, y * 4, (x * y) % 256);
  image.SetRGB(0, 0, 0, 0, 0);
  image.SetRGB(1, 0, 255, 255, 255);
  // The count is in pixels, not bytes. Red and green alone tell the gradient's pixels apart, so
  // 4096 different colours have to share the table.
  const auto q = OctreeQuantizer::Quantize(image.GetData(), 64 * 64);
  ASSERT_LE(q.colours.size(), 256u);
  EXPECT_EQ(q.indexes[0], 0);
  EXPECT_EQ(q.indexes[1], 1);
  double error = 0;
  for (int i = 0; i < 64 * 64; ++i) {
    const auto& c = q.colours[q.indexes[i]];
    const unsigned char* p = image.GetData() + 3 * i;
    error += std::abs(c.red - p[0]) + std::abs(c.green - p[1]) + std::abs(c.blue - p[2]);
  }
  // This is the mean error per channel: the sum over 12288 samples must stay below 147456.
  EXPECT_LT(error / (3 * 64 * 64), 12.0);
}

TEST(wxAnimationGIFEncoder, TenFramesReadBackByPilAndGiftext) {
  TemporaryFolder folder;
  const std::string path = folder.File("disc.gif");
  {
    wxAnimationWriter writer(path, wxAnimationWriter::Kind::GIF);
    writer.SetLoopCount(0);
    writer.SetFrameRate(10);
    ASSERT_TRUE(writer.IsOk());
    for (int f = 0; f < 10; ++f) {
      wxImage frame(60, 40);
      frame.SetRGB(wxRect(0, 0, 60, 40), 255, 255, 255);
      frame.SetRGB(wxRect(0, 35, 60, 5), 0, 0, 0);
      for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
          // The disc's centre moves from x = 10 to x = 46 with a radius of 9, so it stays clear of
          // the pixels (59, 0) and (59, 39) that the script samples.
          const double d = std::hypot(x - (10 + 4 * f), y - 18);
          if (d < 9) frame.SetRGB(x, y, 200 - 10 * f, static_cast<int>(d * 20), 40 + 5 * x);
        }
      ASSERT_TRUE(writer.AddFrame(frame)) << f;
    }
    writer.Clear();
  }
  int status = 0;
  // The script prints one line for the file and then one per frame, hence 11 lines. getcolors
  // gives None above 1000 colours, which makes len fail and the exit status non-zero.
  const std::string pil = RunCommand(
      "/usr/bin/python3 -c \"import sys; from PIL import Image\n"
      "im = Image.open(sys.argv[1]); print(im.n_frames, im.info.get('loop'))\n"
      "for i in range(im.n_frames):\n"
      "  im.seek(i); rgb = im.convert('RGB')\n"
      "  print(im.info.get('duration'), len(rgb.getcolors(1000)), rgb.getpixel((59, 0)), "
      "rgb.getpixel((59, 39)))\" " +
          path,
      &status);
  ASSERT_EQ(status, 0) << pil;
  const auto lines = Lines(pil);
  ASSERT_EQ(lines.size(), 11u) << pil;
  EXPECT_EQ(lines[0], "10 0");
  for (int f = 1; f <= 10; ++f) {
    // PIL reports milliseconds, so a delay of 10 hundredths reads as 100. The colour count starts
    // right after these four characters.
    EXPECT_EQ(lines[f].substr(0, 4), "100 ") << lines[f];
    EXPECT_NE(lines[f].find("(255, 255, 255) (0, 0, 0)"), std::string::npos) << lines[f];
    EXPECT_LE(std::stoi(lines[f].substr(4)), 256) << lines[f];
  }
  const std::string giftext = RunCommand("giftext " + path + " 2>&1", &status);
  EXPECT_EQ(status, 0) << giftext;
  int images = 0;
  for (const auto& line : Lines(giftext)) images += line.find("Image #") != std::string::npos;
  EXPECT_EQ(images, 10) << giftext;
}

}  // namespace wxAnimationGIFEncoder_test
