// The renderer of the picture: the cached image turned by its angle, scaled into its box and made
// translucent by its transparency; the scaled picture is kept until its size, angle, image or
// transparency changes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "render/renderers/znResizeableBoxImage.h"

class wxImageEx;
class znPicture;

// A picture defines no editing: its edit stores no step and opens nothing.
using znPictureItemTarget = znBoxContentTarget<znPicture>;
template <>
void znPictureItemTarget::CreateEditRequest(std::shared_ptr<znEditRequest>& request,
                                            znDoc* document, const znViewGeometry* geometry);

class znPictureImage : public znResizeableBoxImage {
 public:
  static constexpr int kCategory = 22;

  explicit znPictureImage(int = 2) : znResizeableBoxImage(znRendererKind::Picture, kCategory) {}

  void DrawContent(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;

  // The image scaled to the size, its alpha scaled by the transparency percent (an image
  // without alpha gets a uniform one).
  static wxImage Prepare(const wxImage& source, const wxSize& size, int transparency);

  // Above this many device pixels a box's picture is made for its visible part only: the whole
  // of it, scaled, could exhaust memory with the view zoomed far in.
  static constexpr std::int64_t kWholeScaledPixels = std::int64_t{4096} * 4096;

  // How many times a picture was scaled: a paint of an unchanged picture scales nothing.
  int scalings = 0;
  // The size of the last bitmap made.
  wxSize lastScaled;

 private:
  struct Scaled {
    std::weak_ptr<znItem> item;
    std::weak_ptr<wxImageEx> source;
    wxSize size;
    // The part of the box the bitmap covers, in box pixels: all of it unless the box is large.
    wxRect part;
    int transparency = 0;
    wxBitmap bitmap;
  };
  // The picture's bitmap for this paint, scaled again only when something it shows changed.
  const wxBitmap& ScaledBitmap(const std::shared_ptr<znPicture>& picture,
                               const std::shared_ptr<wxImageEx>& source, const wxSize& size,
                               const wxRect& part, int transparency);

  std::vector<Scaled> scaled_;
};
