// What the page writer needs of a figure: its results and a picture of a region of it.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "document/model/znOutputMap.h"

class znHtmlPageFigure {
 public:
  virtual ~znHtmlPageFigure();
  // The measurements' and the expressions' results by name; false without a document.
  virtual bool GetResults(znOutputMap& measurements, znOutputMap& expressions) = 0;
  // The region as a PNG file at the resolution; false when it could not be written.
  virtual bool ExportPicture(const wxString& file, int dpi, const wxRect& region) = 0;
};
