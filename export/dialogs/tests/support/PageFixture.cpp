// The page writer tests' results and stand-in figure.
#include "export/dialogs/tests/support/PageFixture.h"

#include <fstream>
#include <sstream>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "document/results/znValueObject.h"
#include "engine/parser/AlgebraParser.h"

// Builds what the page writer's tests start from: parsed algebra wrapped as named, complete
// results, page settings, and a picture drawn in memory in place of a real figure export.
// FakePageFigure logs what it was asked for, and ReadFile returns the written page for comparison.
znResult ParsedResult(const wchar_t* text, const wchar_t* name) {
  AlgebraParser parser(1);
  const SymExpression value = parser.Parse(text, false);
  znResult result(std::make_shared<znValueObject>(value, 0, false), znResult::kComplete);
  result.name = ZQName(CEString(name));
  return result;
}

znResult TriangleAngle() {
  return ParsedResult(L"arccos((b^2+c^2-a^2)/(2*b*c))", L"d1");
}

bool FakePageFigure::ExportPicture(const wxString& file, int dpi, const wxRect& region) {
  // The request is logged, region and dpi at the same index, and does not shape the picture, which
  // stays 60 by 40.
  regions.push_back(region);
  resolutions.push_back(dpi);
  wxBitmap bitmap(60, 40, 24);
  {
    wxMemoryDC memory(bitmap);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    memory.SetPen(wxPen(*wxBLACK, 3));
    memory.DrawLine(5, 5, 55, 35);
    // The bitmap is released from the DC before ConvertToImage reads its pixels.
    memory.SelectObject(wxNullBitmap);
  }
  return bitmap.ConvertToImage().SaveFile(file, wxBITMAP_TYPE_PNG);
}

znHtmlSettings PageSettings(const std::string& folder, const std::vector<wxString>& shown) {
  znHtmlSettings settings;
  settings.outputFile = wxString(folder) + "/figure.html";
  settings.title = "figure";
  for (const wxString& name : shown)
    settings.SetOutputSettings(znExportVariableSettings(name, name, 0, true, false));
  return settings;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
