// Tests of the colour operations on images and colours.
#include "toolkit/ImageColourOperations.h"

#include <gtest/gtest.h>
#include <wx/image.h>

namespace ImageColourOperations_test {

// A 4 by 1 image: black, white, mid grey and a red.
wxImage Strip() {
  wxImage image(4, 1);
  image.SetRGB(0, 0, 0, 0, 0);
  image.SetRGB(1, 0, 255, 255, 255);
  image.SetRGB(2, 0, 128, 128, 128);
  image.SetRGB(3, 0, 200, 10, 60);
  return image;
}

TEST(ImageColourOperations, TintByDarknessMakesDarkOpaque) {
  struct Case {
    unsigned char opacity;
    int alpha[4];
  };
  // Lightness of the red: (30·200 + 59·10 + 11·60) / 100 = 72.
  const Case cases[] = {{255, {255, 0, 127, 183}}, {128, {128, 0, 63, 91}}, {0, {0, 0, 0, 0}}};
  for (const auto& c : cases) {
    wxImage image = Strip();
    ASSERT_TRUE(TintByDarkness(image, 10, 20, 30, c.opacity));
    ASSERT_TRUE(image.HasAlpha());
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(image.GetAlpha(x, 0), c.alpha[x]) << int(c.opacity) << " pixel " << x;
      EXPECT_EQ(wxColour(image.GetRed(x, 0), image.GetGreen(x, 0), image.GetBlue(x, 0)),
                wxColour(10, 20, 30));
    }
  }
  wxImage empty;
  EXPECT_FALSE(TintByDarkness(empty, 0, 0, 0, 255));
}

TEST(ImageColourOperations, KeyColourBecomesTransparentBlack) {
  wxImage image = Strip();
  ASSERT_TRUE(KeyColourToAlpha(image, 255, 255, 255));
  EXPECT_EQ(image.GetAlpha(1, 0), 0);
  EXPECT_EQ(image.GetRed(1, 0), 0);
  EXPECT_EQ(image.GetAlpha(0, 0), 255);
  EXPECT_EQ(image.GetAlpha(3, 0), 255);
  EXPECT_EQ(image.GetRed(3, 0), 200);
}

TEST(ImageColourOperations, BlendAndMixAtTheirWeights) {
  wxImage kept = Strip();
  ASSERT_TRUE(BlendWithColour(kept, 255, wxColour(9, 99, 199)));
  EXPECT_TRUE(kept.IsOk());
  for (int x = 0; x < 4; ++x) EXPECT_EQ(kept.GetRed(x, 0), Strip().GetRed(x, 0));
  wxImage replaced = Strip();
  ASSERT_TRUE(BlendWithColour(replaced, 0, wxColour(9, 99, 199)));
  for (int x = 0; x < 4; ++x)
    EXPECT_EQ(wxColour(replaced.GetRed(x, 0), replaced.GetGreen(x, 0), replaced.GetBlue(x, 0)),
              wxColour(9, 99, 199));
  wxImage half = Strip();
  ASSERT_TRUE(BlendWithColour(half, 51, wxColour(0, 0, 0)));
  EXPECT_EQ(half.GetRed(1, 0), 51);  // a fifth of white

  const wxColour a(200, 100, 0), b(0, 50, 255);
  EXPECT_EQ(MixColours(255, a, b), a);
  EXPECT_EQ(MixColours(0, a, b), b);
  EXPECT_EQ(MixColours(51, a, b), wxColour(40, 60, 204));
  EXPECT_EQ(MixColours(51, a, b).Alpha(), 255);
}

}  // namespace ImageColourOperations_test
