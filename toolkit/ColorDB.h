// The user's list of custom colours that the colour pickers offer, loaded from the settings
// store on first use and written back at exit.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

#include <cstddef>
#include <vector>

class wxBitmap;

class ColorDB {
 public:
  static constexpr std::size_t kColourCount = 16;

  // The list, loaded on the first call (stored colours, then defaults up to 16 entries).
  static ColorDB* Get();
  // Saves the list and deletes it; the next Get loads it again.
  static void Release();

  std::size_t GetCount() const { return colours_.size(); }
  // Indexes at or beyond the count give an invalid colour.
  wxColour GetColour(std::size_t index) const;
  // Replaces an existing entry; false beyond the count.
  bool SetColour(std::size_t index, const wxColour& colour);
  // The text the toolkit's colour property shows for the entry (a name or "(r,g,b)").
  wxString GetColourText(std::size_t index) const;

 private:
  ColorDB() = default;
  void Load();
  void Save() const;

  std::vector<wxColour> colours_;
};

// Paints the whole bitmap in the colour, for swatches beside colour names in menus.
void FillSwatch(wxBitmap& bitmap, const wxColour& colour);
