// The picture item: a box showing a picture of the process-wide image cache, held by its key.
#include "document/items/znPicture.h"

#include <algorithm>
#include <cmath>

#include <wx/intl.h>

#include "document/items/znImageManager.h"

// Shows a picture of which the item stores only the cache key; the image itself is fetched from
// the process-wide manager whenever it is needed. The loaders pass the key they obtain to Keep,
// which records it and, if the cache holds it, takes over the picture's proportions.
znPicture::znPicture(const wxRealRect& box, const gobject_ptr& object)
    : znResizeableBox(box, object) {}

wxString znPicture::GetTypeName() const {
  return _("picture");
}

std::shared_ptr<wxImageEx> znPicture::GetImage() const {
  return znImageManager::Get().GetImage(key);
}

std::shared_ptr<wxImageEx> znPicture::GetRotatedImage(std::int32_t angle) const {
  return znImageManager::Get().GetImage(key, angle);
}

wxString znPicture::GetImageName() const {
  znImageManager& cache = znImageManager::Get();
  return cache.Contains(key) ? cache.GetFileName(key) : wxString("None");
}

bool znPicture::HasImage() const {
  const auto image = GetImage();
  return image && image->IsOk();
}

bool znPicture::Keep(const wxString& newKey) {
  // The key is replaced before the test, so a failed load does not bring the earlier picture back.
  key = newKey;
  if (!znImageManager::Get().Contains(key)) return false;
  SetAspectFromImage();
  return true;
}

bool znPicture::LoadFromFile(const wxString& fileName, wxString* reason) {
  return Keep(znImageManager::Get().LoadPicture(fileName, reason));
}

bool znPicture::LoadFromImage(const wxImage& image, wxString* reason) {
  return Keep(znImageManager::Get().AddImage(image, reason));
}

bool znPicture::LoadFromStoredData(const wxString& data, const wxString& storedKey,
                                   const wxString& fileName, const wxSize& sourceSize,
                                   wxString* reason) {
  znImageManager& cache = znImageManager::Get();
  // Trimming both ends makes data of nothing but white space count as none.
  const wxString trimmed = wxString(data).Trim(true).Trim(false);
  const bool sized = cache.GetLimits().Admits(sourceSize.x, sourceSize.y);
  if (!trimmed.empty())
    return Keep(cache.AddImageData(trimmed, fileName, reason, sized ? sourceSize : wxSize(1, 1)));
  if (cache.Contains(storedKey)) return Keep(storedKey);
  if (!sized) {
    // With no data, no cached key and no admitted size, clearing the key stops the item from
    // showing an earlier picture.
    key.clear();
    return false;
  }
  wxImage blank(std::min(sourceSize.x, znImageManager::kLoadedSide),
                std::min(sourceSize.y, znImageManager::kLoadedSide));
  blank.SetRGB(wxRect(0, 0, blank.GetWidth(), blank.GetHeight()), 255, 255, 255);
  return Keep(cache.AddImage(blank, reason));
}

void znPicture::SetAspectFromImage() {
  const auto image = GetImage();
  if (!image || !image->IsOk()) return;
  const int w = image->GetWidth(), h = image->GetHeight();
  if (w > 0 && h > 0) SetAspect(kDraggedEdgeLeads, static_cast<double>(w) / h);
}

void znPicture::FitToImage() {
  const auto image = GetImage();
  // Writing the tests as !(side > 0) also turns away a side that is NaN.
  if (!image || !image->IsOk() || !(rectangle.width > 0) || !(rectangle.height > 0)) return;
  const int w = image->GetWidth(), h = image->GetHeight();
  if (w <= 0 || h <= 0) return;
  // g is the picture's width over height, b the box's. A 400 by 200 picture in a 100 by 100 box
  // has g = 2 and b = 1, so the width stays and the height becomes 50.
  const double g = static_cast<double>(w) / h, b = rectangle.width / rectangle.height;
  if (g > b)
    rectangle.height = rectangle.width / g;
  else if (g < b)
    rectangle.width = rectangle.height * g;
  // The box may have changed size, so a remembered anchor no longer holds.
  anchorValid = false;
}

void znPicture::SetTransparentColour(const wxColour& colour) {
  const auto image = GetImage();
  if (image && image->IsOk()) image->SetMaskColour(colour.Red(), colour.Green(), colour.Blue());
}
