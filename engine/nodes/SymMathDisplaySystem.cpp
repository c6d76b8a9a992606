// The metrics of the symbolic display interface and the current symbolic display system.
#include "engine/nodes/SymMathDisplaySystem.h"

#include <algorithm>

#include "engine/core/AlgebraException.h"
#include "engine/nodes/SymScalarArithmetic.h"

namespace {

SymMathDisplaySystem*& CurrentSlot() {
  static SymMathDisplaySystem* current = nullptr;
  return current;
}

}  // namespace

void SetCurrentSymMathDisplay(SymMathDisplaySystem* display) {
  CurrentSlot() = display;
}

SymMathDisplaySystem* CurrentSymMathDisplay() {
  return CurrentSlot();
}

SymMathDisplaySystem& RequireSymMathDisplay() {
  if (!CurrentSlot()) throw AlgebraException();
  return *CurrentSlot();
}

ScopedCurrentSymMathDisplay::ScopedCurrentSymMathDisplay(SymMathDisplaySystem& display)
    : previous_(CurrentSlot()) {
  CurrentSlot() = &display;
}

ScopedCurrentSymMathDisplay::~ScopedCurrentSymMathDisplay() {
  CurrentSlot() = previous_;
}

SymMathDisplaySystem::SymMathDisplaySystem(const CEString& namePrefix, const SymScalar& xWidth,
                                           const SymScalar& xHeight, const SymScalar& sumSignWidth,
                                           const SymScalar& sumSignHeight)
    : names_(namePrefix, nullptr),
      xWidth_(xWidth),
      xHeight_(xHeight),
      sumSignWidth_(sumSignWidth),
      sumSignHeight_(sumSignHeight),
      integralSignWidth_(sumSignWidth),
      integralSignHeight_(sumSignHeight) {}

SymMathDisplaySystem::SymMathDisplaySystem(const CEString& namePrefix)
    : names_(namePrefix, nullptr) {}

void SymMathDisplaySystem::SetReferenceSizes(const SymScalar& xWidth, const SymScalar& xHeight,
                                             const SymScalar& sumSignWidth,
                                             const SymScalar& sumSignHeight,
                                             const SymScalar& integralSignWidth,
                                             const SymScalar& integralSignHeight) {
  xWidth_ = xWidth;
  xHeight_ = xHeight;
  sumSignWidth_ = sumSignWidth;
  sumSignHeight_ = sumSignHeight;
  integralSignWidth_ = integralSignWidth;
  integralSignHeight_ = integralSignHeight;
}

void SymMathDisplaySystem::MeasureReferenceSizes() {
  SymScalar w, h, sw, sh, iw, ih;
  TextSize(CEString(L"X"), 0, w, h);
  TextSize(CEString(L"\u03A3"), 0, sw, sh);
  TextSize(CEString(L"\u222B"), 0, iw, ih);
  SetReferenceSizes(w, h, sw, sh, iw, ih);
}

SymMathDisplaySystem::~SymMathDisplaySystem() {
  if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

ZQReal SymMathDisplaySystem::ScaleForLevel(std::int32_t level) {
  switch (level) {
    case 1: return ZQReal(0.75);
    case 2: return ZQReal(0.55);
    default: return ZQReal(level >= 3 ? 0.5 : 1.0);
  }
}

std::int32_t SymMathDisplaySystem::FontSize(std::int32_t base, std::int32_t level) {
  if (level <= 0) return base;
  if (level == 1) return 2 * base / 3 + 1;
  return 4 * base / 9 + 1;
}

SymScalar SymMathDisplaySystem::Scaled(const ZQReal& factor, const SymScalar& quantity,
                                       std::int32_t level) {
  const ZQReal scale = ScaleForLevel(level);
  const ZQReal product(factor.value * scale.value);
  if (product.value == 1.0) return quantity;
  return SymScalar(product) * quantity;
}

void SymMathDisplaySystem::TextPrefixSize(const CEString& text, std::int32_t count,
                                          std::int32_t level, SymScalar& width, SymScalar& height) {
  const std::size_t n = count <= 0 ? 0 : std::min<std::size_t>(text.size(), count);
  TextSize(text.substr(0, n), level, width, height);
}

void SymMathDisplaySystem::LargeOperatorSize(std::int32_t, SymScalar& width, SymScalar& height) {
  width = sumSignWidth_;
  height = sumSignHeight_;
}

void SymMathDisplaySystem::IntegralSignSize(std::int32_t, SymScalar& width, SymScalar& height) {
  width = integralSignWidth_;
  height = integralSignHeight_;
}

void SymMathDisplaySystem::CharacterBoxSize(std::int32_t, SymScalar& width, SymScalar& height) {
  width = xWidth_;
  height = xHeight_;
}

void SymMathDisplaySystem::RadicalSize(std::int32_t level, const SymScalar& bodyWidth,
                                       const SymScalar& bodyHeight, SymScalar& x, SymScalar& y,
                                       SymScalar& width, SymScalar& height) {
  x = Scaled(ZQReal(0.875), xWidth_, level);
  y = Scaled(ZQReal(0.1), xHeight_, level);
  width = bodyWidth + Scaled(ZQReal(1.125), xWidth_, level);
  height = bodyHeight + Scaled(ZQReal(0.15), xHeight_, level);
}

void SymMathDisplaySystem::ParenthesisSize(std::int32_t level, const SymScalar&,
                                           const SymScalar& contentHeight, SymScalar& width,
                                           SymScalar& height) {
  width = Scaled(ZQReal(1.0), xWidth_, level);
  height = contentHeight + SymScalar(ZQReal(0.15)) * contentHeight;
}

void SymMathDisplaySystem::BraceSize(std::int32_t level, const SymScalar& contentWidth,
                                     const SymScalar& contentHeight, SymScalar& width,
                                     SymScalar& height) {
  ParenthesisSize(level, contentWidth, contentHeight, width, height);
}

void SymMathDisplaySystem::BarSize(std::int32_t level, const SymScalar& contentWidth,
                                   const SymScalar& contentHeight, SymScalar& width,
                                   SymScalar& height) {
  ParenthesisSize(level, contentWidth, contentHeight, width, height);
}

SymScalar SymMathDisplaySystem::FractionGap(std::int32_t level) {
  return Scaled(ZQReal(0.3), xHeight_, level);
}

SymScalar SymMathDisplaySystem::FractionSideSpace(std::int32_t level) {
  return Scaled(ZQReal(0.25), xHeight_, level);
}

SymScalar SymMathDisplaySystem::ScriptShift(std::int32_t level) {
  return Scaled(ZQReal(0.5), xHeight_, level);
}

SymScalar SymMathDisplaySystem::GridRowGap(std::int32_t level) {
  return Scaled(ZQReal(0.9), xHeight_, level);
}

SymScalar SymMathDisplaySystem::GridColumnGap(std::int32_t level) {
  return Scaled(ZQReal(0.9), xWidth_, level);
}

SymScalar SymMathDisplaySystem::SumSignExtent(std::int32_t level) {
  return Scaled(ZQReal(2.0), xHeight_, level);
}

SymScalar SymMathDisplaySystem::IntegralSignExtent(std::int32_t level) {
  return Scaled(ZQReal(2.0), xHeight_, level);
}

void SymMathDisplaySystem::DrawSumSign(const SymScalar&, const SymScalar&, const SymScalar&) {}

void SymMathDisplaySystem::DrawIntegralSign(const SymScalar&, const SymScalar&, const SymScalar&) {}

void SymMathDisplaySystem::DrawRightBrace(std::int32_t, const SymScalar&, const SymScalar&,
                                          const SymScalar&, const SymScalar&) {}

void SymMathDisplaySystem::DrawEmptyBox(const SymScalar&, const SymScalar&, const SymScalar&,
                                        const SymScalar&) {}
