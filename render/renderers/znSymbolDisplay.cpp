// The relation signs of result labels (similar, double arrow, colon), drawn as their Unicode
// characters in DejaVu Sans.
#include "render/renderers/znSymbolDisplay.h"

#include <algorithm>

#include "render/drawing/tqDC.h"

znSymbolDisplay& znSymbolDisplay::Get() {
  static znSymbolDisplay display;
  return display;
}

wxString znSymbolDisplay::SymbolText(int code) {
  switch (code) {
    case 1: return wxString(wxUniChar(0x223C));
    case 2: return wxString(wxUniChar(0x21D2));
    case 3: return wxString(wxUniChar(0x2236));
    default: return wxString();
  }
}

wxFont znSymbolDisplay::FontOfSize(int pointSize) const {
  return wxFont(wxFontInfo(std::max(1, pointSize)).FaceName(L"DejaVu Sans"));
}

void znSymbolDisplay::Draw(tqDC* dc, int x, int y, int code, int pointSize) {
  const wxString text = SymbolText(code);
  if (!dc || !dc->GetDC() || text.empty()) return;
  const wxFont previous = dc->GetDC()->GetFont();
  dc->SetFont(FontOfSize(pointSize));
  dc->DrawText(text, x, y);
  dc->SetFont(previous.IsOk() ? previous : wxNullFont);
}

wxSize znSymbolDisplay::Measure(tqDC* dc, int code, int pointSize) {
  const wxString text = SymbolText(code);
  if (!dc || !dc->GetDC() || text.empty()) return wxSize(0, 0);
  const wxFont font = FontOfSize(pointSize);
  return dc->GetTextExtent(text, &font);
}
