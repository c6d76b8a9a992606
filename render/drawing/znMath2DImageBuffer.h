// The cached picture of one typeset formula, with the style key it was drawn for.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>

#include <cstdint>
#include <memory>

#include "engine/simplify/SymExpression.h"
#include "render/drawing/tqMathStyleKey.h"
#include "render/drawing/znImageBuffer.h"

class znValueObject;

class znMath2DImageBuffer : public znImageBuffer {
 public:
  znMath2DImageBuffer() = default;
  ~znMath2DImageBuffer() override;

  // Lays the expression's label out (top-left at (0, 0)), sizes the picture to it plus the
  // padding and at least the minimum size, and draws it: on the background colour when one is
  // given, else over transparency, tinted in the style's colour, or masked on a screen too
  // shallow for alpha. A label of no size leaves the buffer empty. The style key is stored
  // either way.
  void Render(const SymExpression& expression, const tqMathStyle& style,
              const wxColour* background = nullptr, const wxSize* padding = nullptr,
              const wxSize* minimum = nullptr);
  // Renders the value's form for the current angle mode and remembers the value's serial.
  void Update(const std::shared_ptr<znValueObject>& value, const tqMathStyle& style);
  // A picture is there, of this value, drawn for this style.
  bool Matches(const std::shared_ptr<znValueObject>& value, const tqMathStyle& style) const;

  bool IsStyleCurrent(const tqMathStyle& style) const { return key_ == tqMathStyleKey(style); }
  void StoreStyleKey(const tqMathStyle& style) { key_ = tqMathStyleKey(style); }
  const tqMathStyleKey& GetStyleKey() const { return key_; }
  int GetLabelWidth() const { return labelWidth_; }
  int GetLabelHeight() const { return labelHeight_; }

 private:
  tqMathStyleKey key_;
  int labelWidth_ = 0;
  int labelHeight_ = 0;
  std::int32_t serial_ = -1;
};
