// How a table box shows itself: labels, alignments, fonts and title.
#pragma once

#include <cstdint>

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

// A plain value. The alignments are the toolkit's flags: horizontal 0 left, 0x900 centre,
// 0x200 right; vertical 0 top, 0x900 centre, 0x400 bottom.
class znTableDisplayProperties {
 public:
  static constexpr std::int32_t kLeft = 0, kRight = 0x200, kTop = 0, kBottom = 0x400,
                                kCentre = 0x900;

  znTableDisplayProperties();

  static bool IsHorizontalAlignment(std::int32_t v) {
    return v == kLeft || v == kCentre || v == kRight;
  }
  static bool IsVerticalAlignment(std::int32_t v) {
    return v == kTop || v == kCentre || v == kBottom;
  }

  bool operator==(const znTableDisplayProperties&) const;

  bool showRowLabels = true;
  std::int32_t verticalAlignment = kCentre;
  std::int32_t horizontalAlignment = kRight;
  wxColour fontColour;
  wxFont font;
  wxString title;  // empty: the table's default title
  wxFont titleFont;
  wxColour titleColour;
};
