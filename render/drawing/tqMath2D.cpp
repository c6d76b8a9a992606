// Typesetting formula layouts on a drawing context.
#include "render/drawing/tqMath2D.h"

#include <wx/brush.h>
#include <wx/pen.h>

#include <algorithm>

#include "render/drawing/tqDC.h"

namespace tqMath2D_cpp {

// Measures and draws the pieces of a formula through a tqDC for the layout that uses this display.
// The constructor selects the base font and derives the pixel metrics once; the extent methods add
// them to inner sizes, and the draw methods use the same metrics, so strokes land in the room
// reserved for them. Text and signs select their own font before each use, since the context keeps
// whichever was selected last. Steps that change the pen or brush put the old ones back. Without a
// usable context the methods return early.
std::int32_t Scaled(int v, double factor) {
  return std::max(1, static_cast<int>(v * factor));
}

const wchar_t kSumSign[] = L"\u03A3";
const wchar_t kIntegralSign[] = L"\u222B";

// Outputs are optional: SumSignHeight asks for a height alone and passes null for the width.
void Put(std::int32_t* out, std::int32_t value) {
  if (out) *out = value;
}

}  // namespace tqMath2D_cpp

// Keeps the style's font pointer, not a copy, so the font must outlive this object.
tqMath2D::tqMath2D(tqDC* dc, const tqMathStyle& style) : dc_(dc), font_(style.font) {
  using tqMath2D_cpp::Scaled;
  // A tqDC without a wx context behind it counts as none; the metrics then stay at 0.
  if (!dc_ || !dc_->GetDC()) {
    dc_ = nullptr;
    return;
  }
  // Must come before the character size is read, or the metrics would follow whatever font the
  // context had. With no valid style font they do follow that one.
  SelectLevelFont(0);
  const int cw = dc_->GetCharWidth();
  const int ch = dc_->GetCharHeight();
  charHeight = ch;
  braceWidth = cw;
  // With cw 8 and ch 16, braceExtra is 2 (from 2.4), gap 4, rootStroke 3, rootTick 1, rootLeft 7,
  // and rootBottom is raised from 0 to 1.
  braceExtra = Scaled(ch, 0.15);
  gap = Scaled(ch, 0.3);
  fractionPad = Scaled(cw, 0.5);
  barInset = Scaled(cw, 0.25);
  parenInset = Scaled(cw, 0.25);
  delimWidth = cw;
  delimExtra = Scaled(ch, 0.15);
  scriptShift = Scaled(ch, 0.5);
  rootStroke = Scaled(cw, 0.4);
  rootTick = Scaled(cw, 0.2);
  rootLeft = Scaled(cw, 0.875);
  rootRight = Scaled(cw, 0.25);
  rootTop = Scaled(ch, 0.1);
  rootBottom = Scaled(ch, 0.05);
}

// A base of 12 gives 9 at level 1 and 6 at level 2 (from 6.6) as well as deeper; a negative level
// counts as 0.
int tqMath2D::LevelPointSize(int baseSize, int level) {
  if (level <= 0) return baseSize;
  const double factor = level == 1 ? 0.75 : level == 2 ? 0.55 : 0.5;
  return std::max(1, static_cast<int>(baseSize * factor));
}

void tqMath2D::SelectLevelFont(std::int32_t level) {
  if (!dc_ || !font_ || !font_->IsOk()) return;
  // Resizes a copy, as the style's font is shared and const.
  wxFont font(*font_);
  font.SetPointSize(LevelPointSize(font_->GetPointSize(), level));
  dc_->SetFont(font);
}

// Sum and integral signs are twice the base size at each level.
void tqMath2D::SelectOperatorFont() {
  if (!dc_ || !font_ || !font_->IsOk()) return;
  wxFont font(*font_);
  font.SetPointSize(std::max(1, font_->GetPointSize() * 2));
  dc_->SetFont(font);
}

// The sum sign's box serves for both operators. The operator font stays selected afterwards.
void tqMath2D::OperatorExtent(std::int32_t* width, std::int32_t* height) {
  if (!dc_) return;
  SelectOperatorFont();
  wxCoord w = 0, h = 0;
  dc_->GetTextExtent(tqMath2D_cpp::kSumSign, &w, &h);
  tqMath2D_cpp::Put(width, w);
  tqMath2D_cpp::Put(height, h);
}

// Adds up single character widths, the same advance DrawText uses, so a drawn run ends where it
// was measured to end. Widths 7 and 5 give 12; the height is the tallest character's, and empty
// text gives 0 by 0.
void tqMath2D::TextExtent(const CEString& text, std::int32_t level, std::int32_t* width,
                          std::int32_t* height) {
  if (!dc_) return;
  SelectLevelFont(level);
  std::int32_t sum = 0, tallest = 0;
  for (const wchar_t c : text) {
    wxCoord w = 0, h = 0;
    dc_->GetTextExtent(wxString(c), &w, &h);
    sum += w;
    tallest = std::max<std::int32_t>(tallest, h);
  }
  tqMath2D_cpp::Put(width, sum);
  tqMath2D_cpp::Put(height, tallest);
}

std::int32_t tqMath2D::FractionGap(std::int32_t) {
  return gap;
}

std::int32_t tqMath2D::FractionPadding(std::int32_t) {
  return fractionPad;
}

std::int32_t tqMath2D::ScriptShift(std::int32_t) {
  return scriptShift;
}

std::int32_t tqMath2D::SumSignHeight(std::int32_t) {
  // Starts at 0 because OperatorExtent leaves its outputs untouched without a context.
  std::int32_t h = 0;
  OperatorExtent(nullptr, &h);
  return h;
}

std::int32_t tqMath2D::IntegralSignHeight(std::int32_t level) {
  return SumSignHeight(level);
}

void tqMath2D::SumSignExtent(std::int32_t, std::int32_t* width, std::int32_t* height) {
  OperatorExtent(width, height);
}

void tqMath2D::IntegralSignExtent(std::int32_t, std::int32_t* width, std::int32_t* height) {
  OperatorExtent(width, height);
}

// innerX and innerY are where the content sits inside the returned box. With cw 8 and ch 16,
// content of 40 by 20 goes to (7, 1) in a box of 49 by 22.
void tqMath2D::RadicalExtent(std::int32_t, std::int32_t innerWidth, std::int32_t innerHeight,
                             std::int32_t* innerX, std::int32_t* innerY, std::int32_t* width,
                             std::int32_t* height) {
  if (!dc_) return;
  using tqMath2D_cpp::Put;
  Put(innerX, rootLeft);
  Put(innerY, rootTop);
  Put(width, innerWidth + rootRight + rootLeft);
  Put(height, innerHeight + rootBottom + rootTop);
}

// The width is fixed whatever the content; only the height grows with it.
void tqMath2D::ParenthesisExtent(std::int32_t, std::int32_t, std::int32_t innerHeight,
                                 std::int32_t* width, std::int32_t* height) {
  if (!dc_) return;
  tqMath2D_cpp::Put(width, delimWidth);
  tqMath2D_cpp::Put(height, innerHeight + delimExtra);
}

void tqMath2D::BraceExtent(std::int32_t, std::int32_t, std::int32_t innerHeight,
                           std::int32_t* width, std::int32_t* height) {
  if (!dc_) return;
  tqMath2D_cpp::Put(width, braceWidth);
  tqMath2D_cpp::Put(height, innerHeight + braceExtra);
}

void tqMath2D::BarExtent(std::int32_t level, std::int32_t innerWidth, std::int32_t innerHeight,
                         std::int32_t* width, std::int32_t* height) {
  ParenthesisExtent(level, innerWidth, innerHeight, width, height);
}

void tqMath2D::DrawText(const CEString& text, std::int32_t level, std::int32_t x, std::int32_t y) {
  if (!dc_) return;
  SelectLevelFont(level);
  // One extent query per character serves both the advance and the recorded box.
  for (const wchar_t c : text) {
    const wxString one(c);
    wxCoord w = 0, h = 0;
    dc_->GetTextExtent(one, &w, &h);
    // Goes straight to the wx context, so the box is recorded here too; the two flags are tested
    // apart, and a context may record without drawing.
    if (dc_->IsDrawing) dc_->GetDC()->DrawText(one, x, y);
    if (dc_->IsRecording) dc_->RecordRect(x, y, w, h);
    x += w;
  }
}

void tqMath2D::DrawFractionBar(std::int32_t, std::int32_t left, std::int32_t right,
                               std::int32_t y) {
  if (!dc_) return;
  // With barInset 2, a bar from 10 to 50 is drawn from 12 to 48.
  dc_->DrawLine(left + barInset, y, right - barInset, y);
}

void tqMath2D::DrawLeftParenthesis(std::int32_t, std::int32_t x, std::int32_t y, std::int32_t width,
                                   std::int32_t height) {
  if (!dc_) return;
  // The rounded rectangle is twice as wide as the parenthesis and the clip shows its left half: at
  // x 10, width 8 and parenInset 2, the rectangle spans 12 to 28 and the clip 12 to 20. The clip
  // is pushed and popped even when nothing is drawn, so the two stay paired.
  dc_->PushClip(x + parenInset, y, width, height);
  if (dc_->IsDrawing)
    dc_->DrawRoundedRectangle(wxRect(x + parenInset, y, 2 * width, height), width);
  dc_->PopClip();
}

void tqMath2D::DrawRightParenthesis(std::int32_t, std::int32_t x, std::int32_t y,
                                    std::int32_t width, std::int32_t height) {
  if (!dc_) return;
  // The mirror case: at x 50 and width 8 the rectangle spans 42 to 58, and the clip leaves its
  // right half, 50 to 58.
  dc_->PushClip(x, y, width, height);
  if (dc_->IsDrawing) dc_->DrawRoundedRectangle(wxRect(x - width, y, 2 * width, height), width);
  dc_->PopClip();
}

void tqMath2D::DrawBrace(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                         bool left) {
  if (!dc_ || !dc_->IsDrawing) return;
  // The spine runs down the middle; the tip points away from the content and the outer ends
  // towards it. A left brace at x 10 with width 8 has its spine at 14, tip at 10 and ends at 18.
  const std::int32_t xm = (2 * x + width) / 2;
  const std::int32_t ym = y + height / 2;
  const std::int32_t half = charHeight / 2;
  const std::int32_t tip = left ? x : x + width;
  const std::int32_t outer = left ? x + width : x;
  // One unbroken line: (xm, ym) appears twice because it goes out to the tip and back before
  // continuing down.
  const wxPoint points[] = {{outer, y},      {xm, y},          {xm, ym - half},
                            {xm, ym},        {tip, ym},        {xm, ym},
                            {xm, ym + half}, {xm, y + height}, {outer, y + height}};
  dc_->DrawLines(9, points);
}

void tqMath2D::DrawLeftBrace(std::int32_t, std::int32_t x, std::int32_t y, std::int32_t width,
                             std::int32_t height) {
  DrawBrace(x, y, width, height, true);
}

void tqMath2D::DrawRightBrace(std::int32_t, std::int32_t x, std::int32_t y, std::int32_t width,
                              std::int32_t height) {
  DrawBrace(x, y, width, height, false);
}

void tqMath2D::DrawBar(std::int32_t, std::int32_t x, std::int32_t y, std::int32_t height) {
  if (!dc_) return;
  dc_->DrawLine(x, y, x, y + height);
}

void tqMath2D::DrawRadical(std::int32_t, std::int32_t x, std::int32_t y, std::int32_t width,
                           std::int32_t height) {
  if (!dc_) return;
  // For a box of 49 by 22 at the origin with tick 1 and stroke 3: a short tick at height 13, down
  // to (4, 22), up to (7, 0), then the overline to 49. That start of the overline equals rootLeft,
  // where RadicalExtent puts the content.
  const std::int32_t a = x + rootTick;
  const std::int32_t e = rootStroke;
  const std::int32_t bottom = y + height;
  const std::int32_t f = static_cast<std::int32_t>(bottom - 0.375 * height);
  dc_->DrawLine(x, f, a, f);
  dc_->DrawLine(a, f, a + e, bottom);
  dc_->DrawLine(a + e, bottom, a + 2 * e, y);
  dc_->DrawLine(a + 2 * e, y, x + width, y);
}

void tqMath2D::DrawPlaceholder(std::int32_t x, std::int32_t y, std::int32_t width,
                               std::int32_t height) {
  if (!dc_) return;
  // Saved because the fill needs a transparent pen, which would otherwise hide the strokes drawn
  // next.
  const wxPen pen = dc_->GetPen();
  const wxBrush brush = dc_->GetBrush();
  dc_->SetPen(*wxTRANSPARENT_PEN);
  dc_->SetBrush(*wxLIGHT_GREY_BRUSH);
  dc_->DrawRectangle(wxRect(x, y, width, height), true);
  dc_->SetBrush(brush);
  dc_->SetPen(pen);
}

void tqMath2D::DrawSumSign(std::int32_t, std::int32_t x, std::int32_t y) {
  if (!dc_) return;
  SelectOperatorFont();
  // Uses the context's DrawText; this class's own would select a level font over the doubled one.
  dc_->DrawText(tqMath2D_cpp::kSumSign, x, y);
}

void tqMath2D::DrawIntegralSign(std::int32_t, std::int32_t x, std::int32_t y) {
  if (!dc_) return;
  SelectOperatorFont();
  dc_->DrawText(tqMath2D_cpp::kIntegralSign, x, y);
}

void tqMath2D::DrawCaret(std::int32_t x, std::int32_t top, std::int32_t bottom) {
  if (!caretShown || !dc_) return;
  const wxPen pen = dc_->GetPen();
  // Half-transparent black, two units wide. A line uses no brush, so only the pen is put back.
  dc_->SetPen(wxPen(wxColour(0, 0, 0, 128), 2, wxPENSTYLE_SOLID));
  dc_->DrawLine(x, top, x, bottom);
  dc_->SetPen(pen);
}

void tqMath2D::DrawSelection(std::int32_t left, std::int32_t top, std::int32_t right,
                             std::int32_t bottom) {
  if (!dc_) return;
  const wxPen pen = dc_->GetPen();
  const wxBrush brush = dc_->GetBrush();
  dc_->SetPen(*wxTRANSPARENT_PEN);
  // About a quarter opaque, so the formula shows through the selection.
  dc_->SetBrush(wxBrush(wxColour(0, 0, 0, 64), wxBRUSHSTYLE_SOLID));
  // The corners become a position and a size: left 10 and right 50 give a width of 40.
  dc_->DrawRectangle(wxRect(left, top, right - left, bottom - top), true);
  dc_->SetBrush(brush);
  dc_->SetPen(pen);
}
