// The renderer of the picture: the cached image turned by its angle, scaled into its box and made
// translucent by its transparency; the scaled picture is kept until its size, angle, image or
// transparency changes.
#include "render/renderers/znPictureImage.h"

#include <algorithm>
#include <vector>

#include "document/items/znDisplayProperties.h"
#include "document/items/znPicture.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "toolkit/wxImageEx.h"

template <>
void znPictureItemTarget::CreateEditRequest(std::shared_ptr<znEditRequest>& request,
                                            znDoc* document, const znViewGeometry*) {
  // The scope changes nothing, so it stores nothing.
  znDocUndo undo(document, wxGetTranslation("Edit Picture"));
  request.reset();
}

namespace znPictureImage_cpp {

// The visible part of the source scaled into a box of `box` pixels, each pixel the nearest.
wxImage SamplePart(const wxImage& source, const wxSize& box, const wxRect& part) {
  const int sw = source.GetWidth(), sh = source.GetHeight();
  wxImage out(part.width, part.height, false);
  const bool alpha = source.HasAlpha();
  if (alpha) out.InitAlpha();
  std::vector<int> columns(static_cast<std::size_t>(part.width));
  for (int x = 0; x < part.width; ++x)
    columns[x] = std::clamp(static_cast<int>((part.x + x + 0.5) * sw / box.x), 0, sw - 1);
  const unsigned char* from = source.GetData();
  const unsigned char* fromAlpha = source.GetAlpha();
  unsigned char* to = out.GetData();
  unsigned char* toAlpha = out.GetAlpha();
  for (int y = 0; y < part.height; ++y) {
    const int sy = std::clamp(static_cast<int>((part.y + y + 0.5) * sh / box.y), 0, sh - 1);
    for (int x = 0; x < part.width; ++x) {
      const std::size_t at = static_cast<std::size_t>(sy) * sw + columns[x];
      const std::size_t here = static_cast<std::size_t>(y) * part.width + x;
      std::copy_n(from + 3 * at, 3, to + 3 * here);
      if (alpha) toAlpha[here] = fromAlpha[at];
    }
  }
  if (source.HasMask())
    out.SetMaskColour(source.GetMaskRed(), source.GetMaskGreen(), source.GetMaskBlue());
  return out;
}

// Larger than this the visible part itself is (an unset visible rectangle): nothing is drawn.
constexpr std::int64_t kMostPartPixels = 4 * znPictureImage::kWholeScaledPixels;

}  // namespace znPictureImage_cpp

wxImage znPictureImage::Prepare(const wxImage& source, const wxSize& size, int transparency) {
  // A copy of its own: scaling to the same size shares the cached picture's pixels, whose alpha
  // would otherwise fade with every rescale.
  wxImage image =
      source.Scale(std::max(size.x, 1), std::max(size.y, 1), wxIMAGE_QUALITY_NORMAL).Copy();
  const int kept = 100 - std::clamp(transparency, 0, 100);
  const std::size_t count = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight();
  if (image.HasAlpha()) {
    unsigned char* alpha = image.GetAlpha();
    for (std::size_t i = 0; i < count; ++i)
      alpha[i] = static_cast<unsigned char>(kept * alpha[i] / 100);
  } else {
    image.InitAlpha();
    std::fill_n(image.GetAlpha(), count, static_cast<unsigned char>(kept * 255 / 100));
  }
  return image;
}

const wxBitmap& znPictureImage::ScaledBitmap(const std::shared_ptr<znPicture>& picture,
                                             const std::shared_ptr<wxImageEx>& source,
                                             const wxSize& size, const wxRect& part,
                                             int transparency) {
  // Pictures that went drop their entries.
  std::erase_if(scaled_, [](const Scaled& s) { return s.item.expired(); });
  auto entry = std::find_if(scaled_.begin(), scaled_.end(),
                            [&](const Scaled& s) { return s.item.lock() == picture; });
  if (entry == scaled_.end())
    entry = scaled_.insert(scaled_.end(), Scaled{picture, {}, {}, {}, 0, {}});
  if (entry->source.lock() != source || entry->size != size || entry->part != part ||
      entry->transparency != transparency || !entry->bitmap.IsOk()) {
    ++scalings;
    entry->source = source;
    entry->size = size;
    entry->part = part;
    entry->transparency = transparency;
    const bool whole = part == wxRect(wxPoint(0, 0), size);
    entry->bitmap = wxBitmap(whole ? Prepare(*source, size, transparency)
                                   : Prepare(znPictureImage_cpp::SamplePart(*source, size, part),
                                             part.GetSize(), transparency));
    lastScaled = part.GetSize();
  }
  return entry->bitmap;
}

void znPictureImage::DrawContent(tqDC* dc, const znViewGeometry* geometry,
                                 const znItemHandle& item) {
  if (!dc || !geometry) return;
  const auto picture = LockAs<znPicture>(item);
  if (!picture) return;
  const wxRect r = DeviceRect(*picture, *geometry, nullptr, nullptr);
  dc->SetTargetKey(kBodyIndex);
  const bool recording = dc->IsRecording;
  dc->IsRecording = false;
  if (dc->GetDC() && dc->IsDrawing) {
    const znDisplayProperties& properties = *picture->GetDisplayProperties();
    const auto source = picture->GetRotatedImage(properties.GetAngleDegrees(kCategory));
    // A large box makes only the part the view shows.
    wxRect part(wxPoint(0, 0), r.GetSize());
    if (static_cast<std::int64_t>(r.width) * r.height > kWholeScaledPixels) {
      wxRect shown = r;
      shown.Intersect(dc->GetVisibleRect());
      part = wxRect(shown.GetTopLeft() - r.GetTopLeft(), shown.GetSize());
    }
    const bool fits = !part.IsEmpty() && static_cast<std::int64_t>(part.width) * part.height <=
                                             znPictureImage_cpp::kMostPartPixels;
    if (source && source->IsOk() && fits) {
      const wxBitmap& bitmap =
          ScaledBitmap(picture, source, r.GetSize(), part, properties.GetTransparency(kCategory));
      dc->DrawBitmap(bitmap, r.GetTopLeft() + part.GetTopLeft(), false);
    }
  }
  dc->IsRecording = recording;
  dc->RecordRect(r.x, r.y, r.width, r.height);
}

void znPictureImage::CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                                  const wxRect& bounds, int index) {
  znResizeableBoxImage::CreateTarget(target, item, bounds, index);
  if (!target && LockAs<znPicture>(item))
    target = std::make_shared<znPictureItemTarget>(item, index);
}
