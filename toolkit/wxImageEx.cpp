// The image of a picture in a figure: loads limited in size, saves as base64.
#include "toolkit/wxImageEx.h"

#include <wx/mstream.h>

#include "toolkit/Base64Codec.h"

// Both loaders let wxImage read the picture and then pass it through LimitSize, which shrinks
// large ones and clears keepSource. ToBase64 later encodes the pixels in the format GetSaveType
// picks from the remembered type. A failed load returns before the limit is applied, leaving
// keepSource unchanged.
bool wxImageEx::LoadFile(wxInputStream& stream, wxBitmapType type, int index) {
  if (!wxImage::LoadFile(stream, type, index)) return false;
  LimitSize();
  return true;
}

bool wxImageEx::LoadFile(const wxString& name, wxBitmapType type, int index) {
  if (!wxImage::LoadFile(name, type, index)) return false;
  LimitSize();
  return true;
}

void wxImageEx::LimitSize() {
  keepSource = false;
  if (!IsOk()) return;
  int w = GetWidth(), h = GetHeight();
  bool halved = false;
  // 5000 x 1000 becomes 2500 x 500, then 1250 x 250. A very thin side can reach 0, hence the
  // minimum of 1 below.
  while (w > kMaxSide || h > kMaxSide) {
    w /= 2;
    h /= 2;
    halved = true;
  }
  if (!halved) return;
  // Kept across the rescaling, so that GetSaveType still recognises a JPEG.
  const wxBitmapType type = GetType();
  Rescale(std::max(w, 1), std::max(h, 1), wxIMAGE_QUALITY_NORMAL);
  SetType(type);
}

wxBitmapType wxImageEx::GetSaveType() const {
  return GetType() == wxBITMAP_TYPE_JPEG ? wxBITMAP_TYPE_JPEG : wxBITMAP_TYPE_PNG;
}

bool wxImageEx::ToBase64(wxString& text) const {
  text.clear();
  if (!IsOk()) return false;
  wxMemoryOutputStream out;
  if (!SaveFile(out, GetSaveType())) return false;
  const wxStreamBuffer* buffer = out.GetOutputStreamBuffer();
  text = Base64Codec::EncodeBytes(buffer->GetBufferStart(), out.GetSize());
  return !text.empty();
}
