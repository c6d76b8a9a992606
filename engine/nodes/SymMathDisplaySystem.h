// The measuring and drawing interface of symbolic formula layouts, and the process-wide current
// one.
#pragma once

#include <cstdint>

#include "engine/core/CEString.h"
#include "engine/core/ZQReal.h"
#include "engine/nodes/SimpleNameGenerator.h"
#include "engine/nodes/SymScalar.h"

// Every size and position is an expression that an exported app evaluates on its own canvas.
// The canvas side (text sizes, drawing commands) belongs to the app writer, which derives from
// this class; the metrics here are multiples of W and H, the size of "X" on the app's canvas at
// the level-0 font size, scaled for the level. Every intermediate variable of a symbolic layout
// is named by this display system's generator.
class SymMathDisplaySystem {
 public:
  // W and H are the canvas's size of "X", the sum sign's those of U+03A3, both at the level-0
  // font size; the prefix starts the names of the intermediate variables.
  // The integral sign takes the sum sign's size.
  SymMathDisplaySystem(const CEString& namePrefix, const SymScalar& xWidth,
                       const SymScalar& xHeight, const SymScalar& sumSignWidth,
                       const SymScalar& sumSignHeight);
  SymMathDisplaySystem(const SymMathDisplaySystem&) = delete;
  SymMathDisplaySystem& operator=(const SymMathDisplaySystem&) = delete;
  // Uninstalls this display system when it is the current one.
  virtual ~SymMathDisplaySystem();

  // 1 at level 0, 0.75 at level 1, 0.55 at level 2, 0.5 from level 3 on (and for a negative
  // level, which no layout makes, 1).
  static ZQReal ScaleForLevel(std::int32_t level);
  // The canvas font size for a level: base, then 2 * base / 3 + 1, then 4 * base / 9 + 1, in
  // integer arithmetic.
  static std::int32_t FontSize(std::int32_t base, std::int32_t level);

  // The sizes of "X", U+03A3 and U+222B measured through TextSize at level 0, in that order (the
  // order in which the names are handed out). A canvas that measures its own calls this once,
  // after its font is set and before any layout measures.
  void MeasureReferenceSizes();

  SimpleNameGenerator& Names() { return names_; }
  const SymScalar& XWidth() const { return xWidth_; }
  const SymScalar& XHeight() const { return xHeight_; }

  // The canvas's width and height expressions of the text at the level's font size.
  virtual void TextSize(const CEString& text, std::int32_t level, SymScalar& width,
                        SymScalar& height) = 0;
  // The first count characters of the text (all of them past its length, none below 1).
  virtual void TextPrefixSize(const CEString& text, std::int32_t count, std::int32_t level,
                              SymScalar& width, SymScalar& height);
  // The sum sign's size at level 0; the level is not used.
  virtual void LargeOperatorSize(std::int32_t level, SymScalar& width, SymScalar& height);
  // The integral sign's size at level 0; the level is not used.
  virtual void IntegralSignSize(std::int32_t level, SymScalar& width, SymScalar& height);
  // The size of an empty box: that of "X"; the level is not used.
  virtual void CharacterBoxSize(std::int32_t level, SymScalar& width, SymScalar& height);
  // The radicand's offset inside the radical and the radical's size.
  virtual void RadicalSize(std::int32_t level, const SymScalar& bodyWidth,
                           const SymScalar& bodyHeight, SymScalar& x, SymScalar& y,
                           SymScalar& width, SymScalar& height);
  // The size of one fence around a content of the given size.
  virtual void ParenthesisSize(std::int32_t level, const SymScalar& contentWidth,
                               const SymScalar& contentHeight, SymScalar& width, SymScalar& height);
  virtual void BraceSize(std::int32_t level, const SymScalar& contentWidth,
                         const SymScalar& contentHeight, SymScalar& width, SymScalar& height);
  virtual void BarSize(std::int32_t level, const SymScalar& contentWidth,
                       const SymScalar& contentHeight, SymScalar& width, SymScalar& height);

  virtual SymScalar FractionGap(std::int32_t level);
  virtual SymScalar FractionSideSpace(std::int32_t level);
  virtual SymScalar ScriptShift(std::int32_t level);
  virtual SymScalar GridRowGap(std::int32_t level);
  virtual SymScalar GridColumnGap(std::int32_t level);
  virtual SymScalar SumSignExtent(std::int32_t level);
  virtual SymScalar IntegralSignExtent(std::int32_t level);

  // The app's drawing commands; (x, y) is the top-left corner of the mark's box.
  virtual void DrawText(const CEString& text, std::int32_t level, const SymScalar& x,
                        const SymScalar& y) = 0;
  virtual void DrawFractionBar(std::int32_t level, const SymScalar& xFrom, const SymScalar& xTo,
                               const SymScalar& y) = 0;
  virtual void DrawLeftParenthesis(std::int32_t level, const SymScalar& x, const SymScalar& y,
                                   const SymScalar& width, const SymScalar& height) = 0;
  virtual void DrawRightParenthesis(std::int32_t level, const SymScalar& x, const SymScalar& y,
                                    const SymScalar& width, const SymScalar& height) = 0;
  virtual void DrawLeftBrace(std::int32_t level, const SymScalar& x, const SymScalar& y,
                             const SymScalar& width, const SymScalar& height) = 0;
  // No layout closes with a brace yet; a canvas that can draw one overrides this.
  virtual void DrawRightBrace(std::int32_t level, const SymScalar& x, const SymScalar& y,
                              const SymScalar& width, const SymScalar& height);
  // A vertical line from (x, y) down by the length.
  virtual void DrawBar(std::int32_t level, const SymScalar& x, const SymScalar& y,
                       const SymScalar& length) = 0;
  virtual void DrawRadical(std::int32_t level, const SymScalar& x, const SymScalar& y,
                           const SymScalar& width, const SymScalar& height) = 0;
  // The signs in the boxes LargeOperatorSize and IntegralSignSize gave; here they draw nothing,
  // the app canvases draw them.
  virtual void DrawSumSign(const SymScalar& level, const SymScalar& x, const SymScalar& y);
  virtual void DrawIntegralSign(const SymScalar& level, const SymScalar& x, const SymScalar& y);
  // An empty box takes its space and shows nothing.
  virtual void DrawEmptyBox(const SymScalar& x, const SymScalar& y, const SymScalar& width,
                            const SymScalar& height);

 protected:
  // For a canvas that measures the reference sizes itself (MeasureReferenceSizes); until then
  // they are the integer 0.
  explicit SymMathDisplaySystem(const CEString& namePrefix);
  void SetReferenceSizes(const SymScalar& xWidth, const SymScalar& xHeight,
                         const SymScalar& sumSignWidth, const SymScalar& sumSignHeight,
                         const SymScalar& integralSignWidth, const SymScalar& integralSignHeight);

  // The quantity times the level's scale; an unscaled level leaves the expression alone.
  static SymScalar Scaled(const ZQReal& factor, const SymScalar& quantity, std::int32_t level);

 private:
  SimpleNameGenerator names_;
  SymScalar xWidth_;
  SymScalar xHeight_;
  SymScalar sumSignWidth_;
  SymScalar sumSignHeight_;
  SymScalar integralSignWidth_;
  SymScalar integralSignHeight_;
};

// Makes a display system the current one for its life and puts the previous one back, on every
// path out.
class ScopedCurrentSymMathDisplay {
 public:
  explicit ScopedCurrentSymMathDisplay(SymMathDisplaySystem& display);
  ~ScopedCurrentSymMathDisplay();
  ScopedCurrentSymMathDisplay(const ScopedCurrentSymMathDisplay&) = delete;
  ScopedCurrentSymMathDisplay& operator=(const ScopedCurrentSymMathDisplay&) = delete;

 private:
  SymMathDisplaySystem* previous_;
};

// The display system through which symbolic layouts measure and draw; not owned, null until an
// app writer installs one. Measuring or drawing with none installed throws AlgebraException.
void SetCurrentSymMathDisplay(SymMathDisplaySystem* display);
SymMathDisplaySystem* CurrentSymMathDisplay();
// The current one; throws AlgebraException when none is installed.
SymMathDisplaySystem& RequireSymMathDisplay();
