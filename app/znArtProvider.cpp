// The program's art provider: the help viewer's standard pictures from the resources.
#include "app/znArtProvider.h"

#include <wx/log.h>

#include "toolkit/ResourcePath.h"
#include "toolkit/wxImageFS.h"

namespace znArtProvider_cpp {

// Supplies pictures for the toolkit's art ids from the program's own resource files. A request
// reaches CreateBitmap, which has FileOf search the table for the file name and then loads that
// PNG. An id without an entry and a picture that cannot be read both end as wxNullBitmap.
struct ArtFile {
  const char* id;
  const wchar_t* file;
};

constexpr ArtFile kArtFiles[] = {
    {"wxART_ADD_BOOKMARK", L"art_add_bookmark.png"},
    {"wxART_DEL_BOOKMARK", L"art_del_bookmark.png"},
    {"wxART_GO_BACK", L"art_go_back.png"},
    {"wxART_GO_DOWN", L"art_go_down.png"},
    {"wxART_GO_FORWARD", L"art_go_forward.png"},
    {"wxART_GO_TO_PARENT", L"art_go_to_parent.png"},
    {"wxART_GO_UP", L"art_go_up.png"},
    {"wxART_HELP_SETTINGS", L"art_help_settings.png"},
    {"wxART_HELP_SIDE_PANEL", L"art_help_side_panel.png"},
    {"wxART_PRINT", L"art_print.png"},
};

}  // namespace znArtProvider_cpp

wxString znArtProvider::FileOf(const wxArtID& id) {
  for (const auto& entry : znArtProvider_cpp::kArtFiles)
    if (id == entry.id) return entry.file;
  return wxString();
}

// The requested client and size play no part: the bitmap keeps the size of its file, whatever the
// caller asked for.
wxBitmap znArtProvider::CreateBitmap(const wxArtID& id, const wxArtClient&, const wxSize&) {
  const wxString file = FileOf(id);
  if (file.empty()) return wxNullBitmap;
  wxImageFS image;
  {
    wxLogNull quiet;  // a missing picture leaves the toolkit's own
    if (!image.LoadFile(GetResourcePath(file), wxBITMAP_TYPE_PNG) || !image.IsOk())
      return wxNullBitmap;
  }
  return wxBitmap(image);
}
