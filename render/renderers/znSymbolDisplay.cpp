// The relation signs of result labels (similar, double arrow, colon), drawn as their Unicode
// characters in DejaVu Sans, on a canvas from pictures typeset once.
#include "render/renderers/znSymbolDisplay.h"

#include <algorithm>

#include "render/drawing/tqDC.h"
#include "render/drawing/znImageBuffer.h"

// Draws a sign chosen by code, either copied from a cached picture or typeset directly. Draw asks
// PictureFor first and typesets when it gets null; PictureFor sizes a new picture with Measure.
// Callers of Get share one instance and so one picture cache.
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

std::shared_ptr<znImageBuffer> znSymbolDisplay::PictureFor(tqDC* dc, int code, int pointSize) {
  // As the names' pictures: only where the canvas lends its pictures, and never scaled.
  if (!dc->IsDrawing || !dc->GetValueBufferSet()) return nullptr;
  double sx = 1, sy = 1;
  dc->GetUserScale(&sx, &sy);
  if (sx != 1 || sy != 1) return nullptr;
  const wxColour given = dc->GetDC()->GetTextForeground();
  const wxColour colour = given.IsOk() ? given : *wxBLACK;
  // The colour belongs to the key because each picture is tinted for one text colour; the same
  // sign in red and in black takes two entries.
  const auto key = std::make_tuple(code, pointSize, static_cast<std::uint32_t>(colour.GetRGBA()));
  if (const auto found = pictures_.find(key); found != pictures_.end()) return found->second;
  const wxSize size = Measure(dc, code, pointSize);
  if (size.x <= 0 || size.y <= 0) return nullptr;
  auto picture = std::make_shared<znImageBuffer>();
  tqDC& own = picture->BeginTinted(size, colour);
  if (!own.IsOk()) return nullptr;
  own.SetFont(FontOfSize(pointSize));
  own.SetTextForeground(*wxBLACK);
  own.DrawText(SymbolText(code), 0, 0);
  picture->Finish();
  // A failed picture is not stored, so the next call tries again.
  if (picture->IsEmpty()) return nullptr;
  // Emptied before the insertion, so the map never exceeds kMostPictures. Pictures still held
  // elsewhere survive through their shared pointers.
  if (pictures_.size() >= kMostPictures) pictures_.clear();
  pictures_.emplace(key, picture);
  return picture;
}

void znSymbolDisplay::Draw(tqDC* dc, int x, int y, int code, int pointSize) {
  const wxString text = SymbolText(code);
  if (!dc || !dc->GetDC() || text.empty()) return;
  if (const auto picture = PictureFor(dc, code, pointSize)) {
    picture->Draw(*dc, x, y);
    return;
  }
  // Read before the font is changed, since it could not be recovered afterwards; a context without
  // a valid font gets the null font back.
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
