// Colour operations on images and colours used when figures are drawn and exported.
#include "toolkit/ImageColourOperations.h"

#include <wx/image.h>

#include <cmath>
#include <cstddef>

namespace ImageColourOperations_cpp {

// Works in place on the packed red, green and blue bytes of an image and on its separate alpha
// plane, one pixel at a time. The image functions refuse an image without data before touching it;
// tinting and keying create a missing alpha plane, while blending leaves alpha alone. Blending an
// image and mixing two colours share one weighted sum that rounds down.
unsigned char Mix(double t, unsigned char a, unsigned char b) {
  return static_cast<unsigned char>(std::floor(t * a + (1 - t) * b));
}

std::size_t PixelCount(const wxImage& image) {
  // Each factor is widened first, so a large image does not overflow int.
  return static_cast<std::size_t>(image.GetWidth()) * static_cast<std::size_t>(image.GetHeight());
}

}  // namespace ImageColourOperations_cpp

bool TintByDarkness(wxImage& image, unsigned char red, unsigned char green, unsigned char blue,
                    unsigned char opacity) {
  if (!image.IsOk() || !image.GetData()) return false;
  // Without this, GetAlpha would return null for an image that has no alpha plane.
  if (!image.HasAlpha()) image.InitAlpha();
  unsigned char* rgb = image.GetData();
  unsigned char* alpha = image.GetAlpha();
  const std::size_t n = ImageColourOperations_cpp::PixelCount(image);
  for (std::size_t i = 0; i < n; ++i, rgb += 3) {
    // The weights add up to 100, so white gives 255 and alpha 0. Pure red gives 7650 / 100 = 76,
    // and with opacity 255 an alpha of 179.
    const int lightness = (30 * rgb[0] + 59 * rgb[1] + 11 * rgb[2]) / 100;
    alpha[i] = static_cast<unsigned char>(std::floor(opacity / 255.0 * (255 - lightness)));
    rgb[0] = red;
    rgb[1] = green;
    rgb[2] = blue;
  }
  return true;
}

bool KeyColourToAlpha(wxImage& image, unsigned char red, unsigned char green, unsigned char blue) {
  if (!image.IsOk() || !image.GetData()) return false;
  if (!image.HasAlpha()) image.InitAlpha();
  unsigned char* rgb = image.GetData();
  unsigned char* alpha = image.GetAlpha();
  const std::size_t n = ImageColourOperations_cpp::PixelCount(image);
  for (std::size_t i = 0; i < n; ++i, rgb += 3) {
    if (rgb[0] == red && rgb[1] == green && rgb[2] == blue) {
      alpha[i] = 0;
      rgb[0] = rgb[1] = rgb[2] = 0;
    } else {
      // Overwrites any alpha the image had, so earlier partial transparency is lost.
      alpha[i] = 255;
    }
  }
  return true;
}

bool BlendWithColour(wxImage& image, unsigned char weight, const wxColour& colour) {
  if (!image.IsOk() || !image.GetData()) return false;
  const double t = weight / 255.0;
  const unsigned char target[3] = {colour.Red(), colour.Green(), colour.Blue()};
  unsigned char* rgb = image.GetData();
  const std::size_t n = ImageColourOperations_cpp::PixelCount(image);
  for (std::size_t i = 0; i < n; ++i, rgb += 3)
    for (int c = 0; c < 3; ++c) rgb[c] = ImageColourOperations_cpp::Mix(t, rgb[c], target[c]);
  return true;
}

wxColour MixColours(unsigned char weight, const wxColour& a, const wxColour& b) {
  // Weight 255 gives a and 0 gives b; weight 128 with components 200 and 100 gives 150.196, stored
  // as 150.
  const double t = weight / 255.0;
  using ImageColourOperations_cpp::Mix;
  return wxColour(Mix(t, a.Red(), b.Red()), Mix(t, a.Green(), b.Green()),
                  Mix(t, a.Blue(), b.Blue()), 255);
}
