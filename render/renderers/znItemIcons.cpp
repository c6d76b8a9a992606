// The icons that mark constraints, annotations and measurements beside their labels: which file
// an item shows, the gate that lets it show, and the files read once and kept.
#include "render/renderers/znItemIcons.h"

#include <map>

#include <wx/log.h>

#include "document/items/znItem.h"
#include "toolkit/ResourcePath.h"
#include "toolkit/wxImageFS.h"

namespace znItemIcons_cpp {

bool markupShown = false;

std::map<wxString, wxBitmap>& Loaded() {
  // Never destroyed: its bitmaps would outlive the toolkit at exit.
  static auto* loaded = new std::map<wxString, wxBitmap>;
  return *loaded;
}

std::size_t fileReads = 0;

}  // namespace znItemIcons_cpp

namespace znItemIcons {

wxString IconFileFor(const znItem& item) {
  if (item.IsAnnotation()) return L"art_annotation.png";
  if (item.GetConstraintKind() != znConstraintKind::none)
    return item.IsUnlocked() ? L"art_constraint_unlocked.png" : L"art_constraint.png";
  if (item.IsMeasure())
    return item.HasSymbolicResults() ? L"art_measurement_symbolic.png" : L"art_measurement.png";
  return wxString();
}

bool IsIconShown(const znItem& item) {
  if (!znItemIcons_cpp::markupShown && !item.IsUnlocked()) return false;
  return item.GetConstraintKind() != znConstraintKind::none || item.IsMeasure() ||
         item.IsAnnotation();
}

wxBitmap LoadIcon(const wxString& file) {
  if (file.empty()) return wxBitmap();
  auto& loaded = znItemIcons_cpp::Loaded();
  if (const auto found = loaded.find(file); found != loaded.end()) return found->second;
  wxBitmap bitmap;
  ++znItemIcons_cpp::fileReads;
  {
    wxLogNull quiet;  // a missing icon draws nothing and asks nobody
    wxImageFS image;
    if (image.LoadFile(GetResourcePath(file), wxBITMAP_TYPE_ANY, -1) && image.IsOk())
      bitmap = wxBitmap(image, -1);
  }
  loaded.emplace(file, bitmap);
  return bitmap;
}

std::size_t IconFileReads() {
  return znItemIcons_cpp::fileReads;
}

void ForgetLoadedIcons() {
  znItemIcons_cpp::Loaded().clear();
}

bool IsMarkupShown() {
  return znItemIcons_cpp::markupShown;
}
void SetMarkupShown(bool shown) {
  znItemIcons_cpp::markupShown = shown;
}

}  // namespace znItemIcons
