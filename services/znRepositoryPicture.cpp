// The pictures of library figures and categories.
#include "services/znRepositoryPicture.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "document/items/znImageLimits.h"
#include "document/items/znPictureHeader.h"

wxBitmap ReadRepositoryPicture(const void* bytes, std::size_t count) {
  if (!bytes || count == 0) return wxBitmap();
  // A few bytes of PNG can declare gigabytes of pixels: the header is judged before decoding.
  znPictureHeader header;
  if (!znPictureHeader::Read(static_cast<const unsigned char*>(bytes), count, header) ||
      header.type != wxBITMAP_TYPE_PNG ||
      !znImageLimits().Admits(header.width, header.height, header.pixels)) {
    return wxBitmap();
  }
  wxLogNull quiet;
  wxMemoryInputStream in(bytes, count);
  wxImage image;
  if (!image.LoadFile(in, wxBITMAP_TYPE_PNG)) return wxBitmap();
  return wxBitmap(image);
}
