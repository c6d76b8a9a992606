// What the reader and the modes give the document to make a box item: its rectangle, its
// display record and what the kind of box holds.
#pragma once

#include <cstdint>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "document/items/znDisplayProperties.h"
#include "toolkit/wxRealRect.h"

struct znBoxSettings {
  wxRealRect rectangle;
  // Applied when set; otherwise the box takes its category's defaults.
  bool hasDisplayProperties = false;
  znDisplayProperties displayProperties;
};

struct znPictureSettings : znBoxSettings {
  // The stored picture (reader): its base64 data, else its key while the cache holds it.
  wxString data;
  wxString key;
  wxString fileName;
  // The stored picture's pixel size: the size of the blank shown when nothing else gives a
  // picture; none (0 x 0) leaves such a picture without an image.
  wxSize sourceSize = wxSize(0, 0);
};

struct znTextSettings : znBoxSettings {
  // Rich-text XML, or an HTML fragment beginning with "<html>".
  wxString text;
};
