// The user's list of custom colours that the colour pickers offer, loaded from the settings
// store on first use and written back at exit.
#include "toolkit/ColorDB.h"

#include <wx/bitmap.h>
#include <wx/config.h>
#include <wx/dcmemory.h>
#include <wx/gdicmn.h>
#include <wx/propgrid/advprops.h>

#include <memory>

#include "toolkit/wxConfigEx.h"

namespace color_db_detail {

// Keeps one process-wide list of 16 colours behind a static pointer that Get fills and Release
// empties. Load takes the stored entries first and tops the list up with named defaults, so the
// index-based methods work on a full list afterwards. Changes made through SetColour stay in
// memory until Release saves them, so a run that ends without Release loses them.
constexpr const char* kColorDBGroup = "/Settings/ColorDB";

constexpr const char* kDefaultColourNames[ColorDB::kColourCount] = {
    "BLACK",   "BLUE",   "BROWN", "DARK GREY", "DARK GREEN", "GREY", "GREEN",      "LIGHT BLUE",
    "MAGENTA", "ORANGE", "RED",   "YELLOW",    "PURPLE",     "NAVY", "LIGHT GREY", "WHITE"};

std::unique_ptr<ColorDB>& TheColorDB() {
  static std::unique_ptr<ColorDB> list;
  return list;
}

wxString ColourKey(std::size_t index) {
  return wxString::Format("color%zu", index);
}

}  // namespace color_db_detail

ColorDB* ColorDB::Get() {
  auto& list = color_db_detail::TheColorDB();
  if (!list) {
    list.reset(new ColorDB);
    list->Load();
  }
  return list.get();
}

void ColorDB::Release() {
  auto& list = color_db_detail::TheColorDB();
  if (!list) return;
  list->Save();
  list.reset();
}

void ColorDB::Load() {
  using namespace color_db_detail;
  colours_.clear();
  if (wxConfigBase* store = wxConfigEx::Get()) {
    store->SetPath(kColorDBGroup);
    long count = 0;
    store->Read("count", &count, 0L);
    // A negative count skips the loop and one above 16 is cut to 16, so a damaged count cannot
    // grow the list.
    for (long i = 0; i < count && i < static_cast<long>(kColourCount); ++i) {
      wxColour colour;
      // A missing entry is skipped: later colours move up.
      if (wxConfigEx::ReadColour(store, ColourKey(static_cast<std::size_t>(i)), &colour)) {
        colours_.push_back(colour);
      }
    }
  }
  // Defaults are picked by position, not by which entry was missing: with 14 stored colours read,
  // i runs over 14 and 15 and adds LIGHT GREY and WHITE.
  for (std::size_t i = colours_.size(); i < kColourCount; ++i) {
    colours_.push_back(wxTheColourDatabase->Find(kDefaultColourNames[i]));
  }
}

void ColorDB::Save() const {
  wxConfigBase* store = wxConfigEx::Get();
  if (!store) return;
  store->SetPath(color_db_detail::kColorDBGroup);
  // Load reads no more entries than this count, so the colours are not written when it fails.
  if (!store->Write("count", static_cast<long>(colours_.size()))) return;
  for (std::size_t i = 0; i < colours_.size(); ++i) {
    wxConfigEx::WriteColour(store, color_db_detail::ColourKey(i), colours_[i]);
  }
}

wxColour ColorDB::GetColour(std::size_t index) const {
  return index < colours_.size() ? colours_[index] : wxColour();
}

bool ColorDB::SetColour(std::size_t index, const wxColour& colour) {
  if (index >= colours_.size()) return false;
  colours_[index] = colour;
  return true;
}

wxString ColorDB::GetColourText(std::size_t index) const {
  if (index >= colours_.size()) return wxString();
  wxColourProperty property(wxPG_LABEL, wxPG_LABEL, colours_[index]);
  wxVariant value = property.GetValue();
  return property.ValueToString(value, 0);
}

void FillSwatch(wxBitmap& bitmap, const wxColour& colour) {
  if (!bitmap.IsOk()) return;
  wxMemoryDC dc(bitmap);
  dc.SetBackground(wxBrush(colour, wxBRUSHSTYLE_SOLID));
  dc.Clear();
  // Deselecting lets go of the bitmap, which can be selected into only one device context at a
  // time.
  dc.SelectObject(wxNullBitmap);
}
