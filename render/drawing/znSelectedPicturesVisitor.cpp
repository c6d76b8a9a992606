// Each selected picture's image that the cache still holds.
#include "render/drawing/znSelectedPicturesVisitor.h"

#include "document/items/znPicture.h"

void znSelectedPicturesVisitor::VisitPicture(znPicture& item, const znItemHandle&) {
  if (!item.IsSelected()) return;
  if (std::shared_ptr<wxImageEx> image = item.GetImage(); image && image->IsOk())
    images.push_back(std::move(image));
}
