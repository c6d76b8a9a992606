// Images and bitmaps loaded through the program's virtual file system (archives included).
#include "toolkit/wxImageFS.h"

#include <wx/filesys.h>
#include <wx/mstream.h>

#include <memory>

namespace {

// Finding an image's type reads its start and goes back: an archive entry's stream cannot, so
// such an entry is read into memory first.
template <typename Load>
bool LoadThroughFileSystem(const wxString& name, const Load& load) {
  wxFileSystem fs;
  std::unique_ptr<wxFSFile> file(fs.OpenFile(name, wxFS_READ | wxFS_SEEKABLE));
  if (!file || !file->GetStream()) return false;
  wxInputStream& stream = *file->GetStream();
  if (stream.IsSeekable()) return load(stream);
  wxMemoryOutputStream bytes;
  bytes.Write(stream);
  wxMemoryInputStream copy(bytes);
  return load(copy);
}

}  // namespace

bool wxImageFS::LoadFile(const wxString& name, wxBitmapType type, int index) {
  return LoadThroughFileSystem(
      name, [&](wxInputStream& stream) { return wxImage::LoadFile(stream, type, index); });
}

bool wxImageFS::LoadFile(const wxString& name, const wxString& mimetype, int index) {
  return LoadThroughFileSystem(
      name, [&](wxInputStream& stream) { return wxImage::LoadFile(stream, mimetype, index); });
}

bool wxBitmapFS::LoadFile(const wxString& name, wxBitmapType) {
  wxImageFS image;
  if (!image.LoadFile(name, wxBITMAP_TYPE_ANY)) return false;
  static_cast<wxBitmap&>(*this) = wxBitmap(image, wxBITMAP_SCREEN_DEPTH);
  return true;
}
