// The cached picture of one typeset name, with the name's text and the style it was drawn for.
#pragma once

#include <wx/gdicmn.h>

#include <string>

#include "render/drawing/tqMathStyleKey.h"
#include "render/drawing/znImageBuffer.h"

class ZQName;

class znNameImageBuffer : public znImageBuffer {
 public:
  znNameImageBuffer() = default;
  ~znNameImageBuffer() override;

  // Measures the name's layout as the drawing context does and draws it with its top-left at
  // (0, 0) in black, tinted to the style's colour, on a picture of the layout's size. A name
  // of no size leaves the buffer empty. The text and the style key are stored either way.
  void Render(const ZQName& name, const tqMathStyle& style);
  // A picture is there, of the name with this text, drawn for this style.
  bool Matches(const std::wstring& text, const tqMathStyle& style) const {
    return !IsEmpty() && text == text_ && key_ == tqMathStyleKey(style);
  }
  const std::wstring& GetText() const { return text_; }
  const tqMathStyleKey& GetStyleKey() const { return key_; }

 private:
  std::wstring text_;
  tqMathStyleKey key_;
};
