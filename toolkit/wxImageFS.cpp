// Images and bitmaps loaded through the program's virtual file system (archives included).
#include "toolkit/wxImageFS.h"

#include <wx/filesys.h>

#include <memory>

bool wxImageFS::LoadFile(const wxString& name, wxBitmapType type, int index) {
  wxFileSystem fs;
  std::unique_ptr<wxFSFile> file(fs.OpenFile(name, wxFS_READ));
  if (!file || !file->GetStream()) return false;
  return wxImage::LoadFile(*file->GetStream(), type, index);
}

bool wxImageFS::LoadFile(const wxString& name, const wxString& mimetype, int index) {
  wxFileSystem fs;
  std::unique_ptr<wxFSFile> file(fs.OpenFile(name, wxFS_READ));
  if (!file || !file->GetStream()) return false;
  return wxImage::LoadFile(*file->GetStream(), mimetype, index);
}

bool wxBitmapFS::LoadFile(const wxString& name, wxBitmapType) {
  wxImageFS image;
  if (!image.LoadFile(name, wxBITMAP_TYPE_ANY)) return false;
  static_cast<wxBitmap&>(*this) = wxBitmap(image, wxBITMAP_SCREEN_DEPTH);
  return true;
}
