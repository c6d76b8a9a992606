// The formula canvases of exported apps: the display system of one formula, whose measuring and
// drawing calls become lines of the app's program.
#pragma once

#include <cstdint>

#include "engine/core/CEString.h"
#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/SymMathDisplaySystem.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarList.h"
#include "export/appmodel/MathCanvasFont.h"

// Every line calls a runtime function with the context, the formula's anchor and positions in
// screen pixels from the anchor; each text is escaped here, once, by the target's function.
class MathCanvas : public SymMathDisplaySystem {
 public:
  // The colour is written as the target writes it; the anchor is already printed ("%f").
  MathCanvas(const CEString& namePrefix, const CEString& contextName, CodeIndent& output,
             const CEString& colour, const CEString& originX, const CEString& originY);

  virtual void DrawString(const CEString& text, std::int32_t size, const SymScalar& x,
                          const SymScalar& y);
  virtual void DrawLine(const SymScalar& x1, const SymScalar& y1, const SymScalar& x2,
                        const SymScalar& y2);
  // The opening fence "(" of the box; DrawParenthesis is the closing one.
  virtual void DrawParenthesisReversed(const SymScalar& x, const SymScalar& y,
                                       const SymScalar& width, const SymScalar& height);
  virtual void DrawParenthesis(const SymScalar& x, const SymScalar& y, const SymScalar& width,
                               const SymScalar& height);
  // "{" over the box, and "}" with the corners in the closing order.
  virtual void DrawCurlyBracket(const SymScalar& x, const SymScalar& y, const SymScalar& width,
                                const SymScalar& height);
  virtual void DrawClosingCurlyBracket(const SymScalar& x, const SymScalar& y,
                                       const SymScalar& width, const SymScalar& height);
  // A new dimension variable that the app sets by measuring the text when it draws.
  virtual SymScalar MeasureTextWidth(const CEString& text, std::int32_t size,
                                     SimpleNameGenerator& names) = 0;
  virtual SymScalar MeasureTextHeight(const CEString& text, std::int32_t size,
                                      SimpleNameGenerator& names) = 0;

  CEString ColourText() const { return colour_; }
  // The font argument of the drawing and measuring calls at the point size.
  virtual CEString FontText(std::int32_t size) const = 0;
  std::int32_t FontSizeForLevel(std::int32_t level) const { return FontSize(font.size, level); }
  // Every expression the drawing lines print, so that their variables are defined first.
  const SymScalarList& PrintedValues() const { return printed_; }
  // The drawing lines so far, one call a line.
  const CodeIndent& Output() const { return output_; }

  void TextSize(const CEString& text, std::int32_t level, SymScalar& width,
                SymScalar& height) override;
  void DrawText(const CEString& text, std::int32_t level, const SymScalar& x,
                const SymScalar& y) override;
  void DrawFractionBar(std::int32_t level, const SymScalar& xFrom, const SymScalar& xTo,
                       const SymScalar& y) override;
  void DrawLeftParenthesis(std::int32_t level, const SymScalar& x, const SymScalar& y,
                           const SymScalar& width, const SymScalar& height) override;
  void DrawRightParenthesis(std::int32_t level, const SymScalar& x, const SymScalar& y,
                            const SymScalar& width, const SymScalar& height) override;
  void DrawLeftBrace(std::int32_t level, const SymScalar& x, const SymScalar& y,
                     const SymScalar& width, const SymScalar& height) override;
  void DrawRightBrace(std::int32_t level, const SymScalar& x, const SymScalar& y,
                      const SymScalar& width, const SymScalar& height) override;
  void DrawBar(std::int32_t level, const SymScalar& x, const SymScalar& y,
               const SymScalar& length) override;
  // A tick, down to the bottom, up to the top, and the bar over the content.
  void DrawRadical(std::int32_t level, const SymScalar& x, const SymScalar& y,
                   const SymScalar& width, const SymScalar& height) override;
  // The signs as texts at the level-0 size at which they were measured.
  void DrawSumSign(const SymScalar& level, const SymScalar& x, const SymScalar& y) override;
  void DrawIntegralSign(const SymScalar& level, const SymScalar& x, const SymScalar& y) override;

  // Starts as {11, 0, 0, 0, 0, empty}; the formula's font is copied in before measuring.
  MathCanvasFont font;

 protected:
  // The expression as the target prints it; kept for the definitions.
  CEString Printed(const SymScalar& value);
  virtual CEString Print(const SymScalar& value) = 0;
  // The text as a string literal of the target.
  virtual CEString Quoted(const CEString& text) const = 0;
  // The call's name, context and anchor, without the closing parenthesis.
  CEString CallHead(const wchar_t* function) const;
  // A call of the runtime with four positions, the colour and the line width.
  void WriteBoxCall(const wchar_t* function, const SymScalar& a, const SymScalar& b,
                    const SymScalar& c, const SymScalar& d, const CEString& end);
  // ",1);": how the fences and the JavaScript lines end.
  virtual CEString LineEnd() const;
  const CEString& ContextName() const { return contextName_; }

 private:
  CodeIndent& output_;
  CEString contextName_;
  CEString colour_;
  CEString originX_;
  CEString originY_;
  SymScalarList printed_;
};
