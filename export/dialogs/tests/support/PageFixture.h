// Results and a stand-in figure for the page writer's tests: the main road's angle and a few
// simple values, and a picture export that draws a black stroke.
#pragma once

#include <string>
#include <vector>

#include <wx/string.h>

#include "document/model/znOutputMap.h"
#include "document/znHtmlSettings.h"
#include "export/dialogs/znHtmlPageFigure.h"

// A complete result of the linear-syntax value, named `name`.
znResult ParsedResult(const wchar_t* text, const wchar_t* name);
// The main road's exact angle at the vertex between b and c.
znResult TriangleAngle();

class FakePageFigure : public znHtmlPageFigure {
 public:
  bool GetResults(znOutputMap& found, znOutputMap& expressionsFound) override {
    if (!hasDocument) return false;
    found = measurements;
    expressionsFound = expressions;
    return true;
  }
  // A 60 by 40 white PNG with a black diagonal.
  bool ExportPicture(const wxString& file, int dpi, const wxRect& region) override;

  bool hasDocument = true;
  znOutputMap measurements;
  znOutputMap expressions;
  std::vector<wxRect> regions;
  std::vector<int> resolutions;
};

// Settings of a page in `folder` with every form on and the outputs shown under their names.
znHtmlSettings PageSettings(const std::string& folder, const std::vector<wxString>& shown);

std::string ReadFile(const std::string& path);
