// The image of a picture in a figure: loads limited in size, saves as base64.
#pragma once

#include <wx/image.h>

class wxImageEx : public wxImage {
 public:
  static constexpr int kMaxSide = 2048;

  wxImageEx() = default;
  wxImageEx(const wxImage& image) : wxImage(image) {}
  wxImageEx(int width, int height, bool clear = true) : wxImage(width, height, clear) {}

  bool LoadFile(wxInputStream& stream, wxBitmapType type = wxBITMAP_TYPE_ANY,
                int index = -1) override;
  bool LoadFile(const wxString& name, wxBitmapType type = wxBITMAP_TYPE_ANY,
                int index = -1) override;
  using wxImage::LoadFile;

  // Halves both sides until neither exceeds kMaxSide; the picture is then stored re-encoded.
  void LimitSize();
  // JPEG for a JPEG picture, PNG for every other.
  wxBitmapType GetSaveType() const;
  // The picture encoded in GetSaveType, as base64; false when nothing came out.
  bool ToBase64(wxString& text) const;

  // Whether the picture's own file bytes may be stored instead of a re-encoding.
  bool keepSource = true;
};
