// The formula canvases' shared drawing lines and the display system's calls mapped onto them.
#include "export/appmodel/MathCanvas.h"

#include "engine/nodes/SymScalarArithmetic.h"

// The output is held by reference, so the CodeIndent must outlive the canvas; the texts are kept
// as members of their own.
MathCanvas::MathCanvas(const CEString& namePrefix, const CEString& contextName, CodeIndent& output,
                       const CEString& colour, const CEString& originX, const CEString& originY)
    : SymMathDisplaySystem(namePrefix),
      output_(output),
      contextName_(contextName),
      colour_(colour),
      originX_(originX),
      originY_(originY) {}

// Positions must be printed through here and not by Print alone, or the program would use
// variables that it was never told to define.
CEString MathCanvas::Printed(const SymScalar& value) {
  printed_.Append(value);
  return Print(value);
}

CEString MathCanvas::CallHead(const wchar_t* function) const {
  // The brackets matter: two plain wide literals or pointers cannot be added, so the context name
  // must first turn the right side into a CEString.
  return function + (L"(TranMat," + contextName_ + L"," + originX_ + L"," + originY_);
}

CEString MathCanvas::LineEnd() const {
  return L",1);";
}

// The positions are written in the order a, b, c, d, which the fences rely on. With context gc and
// anchor 10, 20 a line reads: function(TranMat,gc,10,20,a,b,c,d,colour, then the given end.
void MathCanvas::WriteBoxCall(const wchar_t* function, const SymScalar& a, const SymScalar& b,
                              const SymScalar& c, const SymScalar& d, const CEString& end) {
  CEString line = CallHead(function);
  for (const SymScalar* value : {&a, &b, &c, &d}) line += L"," + Printed(*value);
  output_.WriteLine(line + L"," + colour_ + end);
}

// Text has its own form of call: two positions, then the quoted text, colour and font. It has no
// line width, so it closes with a plain bracket and not with LineEnd.
void MathCanvas::DrawString(const CEString& text, std::int32_t size, const SymScalar& x,
                            const SymScalar& y) {
  CEString line = CallHead(L"drawScreenStringOffset");
  line += L"," + Printed(x);
  line += L"," + Printed(y);
  output_.WriteLine(line + L"," + Quoted(text) + L"," + colour_ + L"," + FontText(size) + L");");
}

void MathCanvas::DrawLine(const SymScalar& x1, const SymScalar& y1, const SymScalar& x2,
                          const SymScalar& y2) {
  WriteBoxCall(L"drawScreenLineOffset", x1, y1, x2, y2, LineEnd());
}

void MathCanvas::DrawParenthesisReversed(const SymScalar& x, const SymScalar& y,
                                         const SymScalar& width, const SymScalar& height) {
  // The opening fence passes the far corner first: a box at 0, 0 of width 4 and height 10 gives 4,
  // 10, 0, 0. The closing one gives 0, 0, 4, 10 to the same runtime function, so the order alone
  // tells them apart. The qualified LineEnd skips a target's override.
  WriteBoxCall(L"drawParenthesisOffset", x + width, y + height, x, y, MathCanvas::LineEnd());
}

void MathCanvas::DrawParenthesis(const SymScalar& x, const SymScalar& y, const SymScalar& width,
                                 const SymScalar& height) {
  WriteBoxCall(L"drawParenthesisOffset", x, y, x + width, y + height, MathCanvas::LineEnd());
}

void MathCanvas::DrawCurlyBracket(const SymScalar& x, const SymScalar& y, const SymScalar& width,
                                  const SymScalar& height) {
  // As with the round fences, the opening brace is the one with its corners swapped.
  WriteBoxCall(L"drawCurlyBracketOffset", x + width, y + height, x, y, MathCanvas::LineEnd());
}

void MathCanvas::DrawClosingCurlyBracket(const SymScalar& x, const SymScalar& y,
                                         const SymScalar& width, const SymScalar& height) {
  WriteBoxCall(L"drawCurlyBracketOffset", x, y, x + width, y + height, MathCanvas::LineEnd());
}

void MathCanvas::TextSize(const CEString& text, std::int32_t level, SymScalar& width,
                          SymScalar& height) {
  // DrawText turns the level into a size in the same way, so a text is drawn at the size at which
  // it was measured. The width is measured before the height, which fixes the order in which new
  // names are taken.
  const std::int32_t size = FontSizeForLevel(level);
  width = MeasureTextWidth(text, size, Names());
  height = MeasureTextHeight(text, size, Names());
}

void MathCanvas::DrawText(const CEString& text, std::int32_t level, const SymScalar& x,
                          const SymScalar& y) {
  DrawString(text, FontSizeForLevel(level), x, y);
}

void MathCanvas::DrawFractionBar(std::int32_t, const SymScalar& xFrom, const SymScalar& xTo,
                                 const SymScalar& y) {
  // The same y at both ends keeps the bar level; its thickness comes from the line ending, not
  // from the level.
  DrawLine(xFrom, y, xTo, y);
}

void MathCanvas::DrawLeftParenthesis(std::int32_t, const SymScalar& x, const SymScalar& y,
                                     const SymScalar& width, const SymScalar& height) {
  DrawParenthesisReversed(x, y, width, height);
}

void MathCanvas::DrawRightParenthesis(std::int32_t, const SymScalar& x, const SymScalar& y,
                                      const SymScalar& width, const SymScalar& height) {
  DrawParenthesis(x, y, width, height);
}

void MathCanvas::DrawLeftBrace(std::int32_t, const SymScalar& x, const SymScalar& y,
                               const SymScalar& width, const SymScalar& height) {
  DrawCurlyBracket(x, y, width, height);
}

void MathCanvas::DrawRightBrace(std::int32_t, const SymScalar& x, const SymScalar& y,
                                const SymScalar& width, const SymScalar& height) {
  DrawClosingCurlyBracket(x, y, width, height);
}

void MathCanvas::DrawBar(std::int32_t, const SymScalar& x, const SymScalar& y,
                         const SymScalar& length) {
  // A bar is a vertical line, running from y down by the length.
  DrawLine(x, y, x, y + length);
}

void MathCanvas::DrawRadical(std::int32_t level, const SymScalar& x, const SymScalar& y,
                             const SymScalar& width, const SymScalar& height) {
  // The three steps of 0.2, 0.4 and 0.4 add up to one XWidth scaled for the level, so the tick
  // takes that much of the width before the bar begins.
  const SymScalar a = x + Scaled(ZQReal(0.2), XWidth(), level);
  const SymScalar b = a + Scaled(ZQReal(0.4), XWidth(), level);
  const SymScalar c = b + Scaled(ZQReal(0.4), XWidth(), level);
  const SymScalar right = x + width, bottom = y + height;
  // Screen y grows downwards, so this lies 0.375 of the height above the bottom: with y 0 and
  // height 16 it is 16 - 6 = 10.
  const SymScalar mid = bottom - height * SymScalar(ZQReal(0.375));
  // Each stroke starts where the last one ended, so the four lines join into one sign.
  DrawLine(x, mid, a, mid);
  DrawLine(a, mid, b, bottom);
  DrawLine(b, bottom, c, y);
  DrawLine(c, y, right, y);
}

// The level is ignored. The sign is an ordinary text, so it is quoted and printed like any other.
void MathCanvas::DrawSumSign(const SymScalar&, const SymScalar& x, const SymScalar& y) {
  DrawString(CEString(L"\u03A3"), FontSizeForLevel(0), x, y);
}

// Like the sum sign, this does not stretch with the height of its content.
void MathCanvas::DrawIntegralSign(const SymScalar&, const SymScalar& x, const SymScalar& y) {
  DrawString(CEString(L"\u222B"), FontSizeForLevel(0), x, y);
}
