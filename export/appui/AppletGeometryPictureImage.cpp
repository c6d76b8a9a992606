// The image text of an app picture: capped to the picture limits, encoded as PNG, then base64.
#include "export/appui/AppletGeometryPictureImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <wx/image.h>
#include <wx/mstream.h>

#include "document/items/znImageLimits.h"
#include "toolkit/Base64Codec.h"

namespace {

// The largest size of the picture's aspect within the limits.
wxSize CappedSize(const wxImage& image, const znImageLimits& limits) {
  const double w = image.GetWidth(), h = image.GetHeight();
  double scale = 1;
  if (limits.maxSide > 0) scale = std::min({scale, limits.maxSide / w, limits.maxSide / h});
  const double pixels = static_cast<double>(limits.maxDecodedBytes / 4);
  if (w * h > pixels) scale = std::min(scale, std::sqrt(pixels / (w * h)));
  int width = std::max(1, static_cast<int>(std::floor(w * scale)));
  int height = std::max(1, static_cast<int>(std::floor(h * scale)));
  // The rounding of the square root may leave one pixel too many.
  while (!limits.Admits(width, height) && (width > 1 || height > 1)) {
    if (width >= height && width > 1)
      --width;
    else if (height > 1)
      --height;
  }
  return wxSize(width, height);
}

}  // namespace

bool AppletPicturePngText(const wxImage& image, const znImageLimits& limits, CEString& text) {
  text.clear();
  if (!image.IsOk() || image.GetWidth() <= 0 || image.GetHeight() <= 0) return false;
  wxImage encoded = image;
  if (!limits.Admits(image.GetWidth(), image.GetHeight())) {
    const wxSize size = CappedSize(image, limits);
    encoded = image.Scale(size.GetWidth(), size.GetHeight(), wxIMAGE_QUALITY_HIGH);
  }
  wxMemoryOutputStream out;
  if (!encoded.SaveFile(out, wxBITMAP_TYPE_PNG)) return false;
  const wxString base64 =
      Base64Codec::EncodeBytes(out.GetOutputStreamBuffer()->GetBufferStart(), out.GetSize());
  text = CEString(base64.ToStdWstring());
  return !text.empty();
}
