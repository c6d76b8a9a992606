// Typesetting formula layouts on a drawing context: the display system of labels and pictures,
// and the scope that makes one current.
#pragma once

#include <wx/font.h>

#include <cstdint>

#include "engine/layout/MathDisplaySystem.h"
#include "render/drawing/tqMathStyle.h"

class tqDC;

// Made for one paint, label or measurement. The metrics come from the context's character size
// with the base font selected and do not change with the level; only the fonts do. A null
// context measures zero and draws nothing.
class tqMath2D : public MathDisplaySystem {
 public:
  tqMath2D(tqDC* dc, const tqMathStyle& style);

  void TextExtent(const CEString& text, std::int32_t level, std::int32_t* width,
                  std::int32_t* height) override;
  std::int32_t FractionGap(std::int32_t level) override;
  std::int32_t FractionPadding(std::int32_t level) override;
  std::int32_t ScriptShift(std::int32_t level) override;
  std::int32_t SumSignHeight(std::int32_t level) override;
  std::int32_t IntegralSignHeight(std::int32_t level) override;
  void SumSignExtent(std::int32_t level, std::int32_t* width, std::int32_t* height) override;
  void IntegralSignExtent(std::int32_t level, std::int32_t* width, std::int32_t* height) override;
  void RadicalExtent(std::int32_t level, std::int32_t innerWidth, std::int32_t innerHeight,
                     std::int32_t* innerX, std::int32_t* innerY, std::int32_t* width,
                     std::int32_t* height) override;
  void ParenthesisExtent(std::int32_t level, std::int32_t innerWidth, std::int32_t innerHeight,
                         std::int32_t* width, std::int32_t* height) override;
  void BraceExtent(std::int32_t level, std::int32_t innerWidth, std::int32_t innerHeight,
                   std::int32_t* width, std::int32_t* height) override;
  void BarExtent(std::int32_t level, std::int32_t innerWidth, std::int32_t innerHeight,
                 std::int32_t* width, std::int32_t* height) override;

  void DrawText(const CEString& text, std::int32_t level, std::int32_t x, std::int32_t y) override;
  void DrawFractionBar(std::int32_t level, std::int32_t left, std::int32_t right,
                       std::int32_t y) override;
  void DrawLeftParenthesis(std::int32_t level, std::int32_t x, std::int32_t y, std::int32_t width,
                           std::int32_t height) override;
  void DrawRightParenthesis(std::int32_t level, std::int32_t x, std::int32_t y, std::int32_t width,
                            std::int32_t height) override;
  void DrawLeftBrace(std::int32_t level, std::int32_t x, std::int32_t y, std::int32_t width,
                     std::int32_t height) override;
  void DrawRightBrace(std::int32_t level, std::int32_t x, std::int32_t y, std::int32_t width,
                      std::int32_t height) override;
  void DrawBar(std::int32_t level, std::int32_t x, std::int32_t y, std::int32_t height) override;
  void DrawRadical(std::int32_t level, std::int32_t x, std::int32_t y, std::int32_t width,
                   std::int32_t height) override;
  void DrawPlaceholder(std::int32_t x, std::int32_t y, std::int32_t width,
                       std::int32_t height) override;
  void DrawSumSign(std::int32_t level, std::int32_t x, std::int32_t y) override;
  void DrawIntegralSign(std::int32_t level, std::int32_t x, std::int32_t y) override;
  void DrawCaret(std::int32_t x, std::int32_t top, std::int32_t bottom) override;
  void DrawSelection(std::int32_t left, std::int32_t top, std::int32_t right,
                     std::int32_t bottom) override;

  tqDC* GetDC() const { return dc_; }
  // The point size the level's font gets from a base size: scripts shrink to 0.75, 0.55 and
  // then 0.5 of it, never below 1.
  static int LevelPointSize(int baseSize, int level);

  // Cleared by users that draw formulas nobody is editing.
  bool caretShown = true;

  // The metrics, from the character width cw and height ch: max(1, trunc(v × factor)).
  std::int32_t charHeight = 0;
  std::int32_t braceWidth = 0;
  std::int32_t braceExtra = 0;
  std::int32_t gap = 0;
  std::int32_t fractionPad = 0;
  std::int32_t barInset = 0;
  std::int32_t parenInset = 0;
  std::int32_t delimWidth = 0;
  std::int32_t delimExtra = 0;
  std::int32_t scriptShift = 0;
  std::int32_t rootStroke = 0;
  std::int32_t rootTick = 0;
  std::int32_t rootLeft = 0;
  std::int32_t rootRight = 0;
  std::int32_t rootTop = 0;
  std::int32_t rootBottom = 0;

 private:
  void SelectLevelFont(std::int32_t level);
  void SelectOperatorFont();
  void OperatorExtent(std::int32_t* width, std::int32_t* height);
  void DrawBrace(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                 bool left);

  tqDC* dc_;
  const wxFont* font_;
};

// Makes a display current for its life and puts the previous one back, so that no layout is
// left measuring through a display that is gone.
class tqMathDisplayScope {
 public:
  explicit tqMathDisplayScope(MathDisplaySystem* display) : previous_(CurrentMathDisplay()) {
    SetCurrentMathDisplay(display);
  }
  ~tqMathDisplayScope() { SetCurrentMathDisplay(previous_); }
  tqMathDisplayScope(const tqMathDisplayScope&) = delete;
  tqMathDisplayScope& operator=(const tqMathDisplayScope&) = delete;

 private:
  MathDisplaySystem* previous_;
};
