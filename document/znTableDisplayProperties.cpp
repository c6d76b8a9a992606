// How a table box shows itself: labels, alignments, fonts, title and sampling range.
#include "document/znTableDisplayProperties.h"

znTableDisplayProperties::znTableDisplayProperties()
    : fontColour(0, 0, 0),
      font(wxFontInfo(10).Family(wxFONTFAMILY_SWISS)),
      titleFont(wxFontInfo(14).Family(wxFONTFAMILY_SWISS)),
      titleColour(0, 0, 0) {}

bool znTableDisplayProperties::operator==(const znTableDisplayProperties& o) const {
  return showRowLabels == o.showRowLabels && verticalAlignment == o.verticalAlignment &&
         horizontalAlignment == o.horizontalAlignment && fontColour == o.fontColour &&
         font == o.font && title == o.title && titleFont == o.titleFont &&
         titleColour == o.titleColour && rowCount == o.rowCount && minimum == o.minimum &&
         maximum == o.maximum;
}
