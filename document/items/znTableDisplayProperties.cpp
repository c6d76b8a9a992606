// How a table box shows itself: labels, alignments, fonts and title.
#include "document/items/znTableDisplayProperties.h"

namespace {

// Made once each (a new font asks the toolkit's font list for its family); records share them
// until they set their own.
const wxFont& TableSwissFont(int points) {
  static const wxFont cells(wxFontInfo(10).Family(wxFONTFAMILY_SWISS));
  static const wxFont title(wxFontInfo(14).Family(wxFONTFAMILY_SWISS));
  return points == 14 ? title : cells;
}

}  // namespace

znTableDisplayProperties::znTableDisplayProperties()
    : fontColour(0, 0, 0),
      font(TableSwissFont(10)),
      titleFont(TableSwissFont(14)),
      titleColour(0, 0, 0) {}

bool znTableDisplayProperties::operator==(const znTableDisplayProperties& o) const {
  return showRowLabels == o.showRowLabels && verticalAlignment == o.verticalAlignment &&
         horizontalAlignment == o.horizontalAlignment && fontColour == o.fontColour &&
         font == o.font && title == o.title && titleFont == o.titleFont &&
         titleColour == o.titleColour;
}
