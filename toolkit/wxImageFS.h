// Images and bitmaps loaded through the program's virtual file system (archives included).
#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>

class wxImageFS : public wxImage {
 public:
  using wxImage::LoadFile;
  bool LoadFile(const wxString& name, wxBitmapType type = wxBITMAP_TYPE_ANY,
                int index = -1) override;
  bool LoadFile(const wxString& name, const wxString& mimetype, int index = -1) override;
};

class wxBitmapFS : public wxBitmap {
 public:
  // Leaves the bitmap as it was when the image does not load.
  bool LoadFile(const wxString& name, wxBitmapType type = wxBITMAP_TYPE_ANY) override;
};
