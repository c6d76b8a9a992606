// The cached picture of a whole label composed once from its parts' pictures, with what its look
// depends on, its parts' sizes and the rectangle drawing it from its parts records.
#pragma once

#include <wx/gdicmn.h>

#include <cstdint>
#include <string>

#include "render/drawing/tqMathStyleKey.h"
#include "render/drawing/znImageBuffer.h"

// Everything a label's look depends on besides its value: the caller spells its own parts (name,
// flags, state, text) into `text`; the value is known by its serial, -1 for none.
struct znLabelKey {
  std::wstring text;
  std::int32_t serial = -1;
  tqMathStyleKey style;

  bool operator==(const znLabelKey& other) const {
    return serial == other.serial && style == other.style && text == other.text;
  }
};

class znLabelImageBuffer : public znImageBuffer {
 public:
  explicit znLabelImageBuffer(znLabelKey key) : key_(std::move(key)) {}
  ~znLabelImageBuffer() override;

  const znLabelKey& GetKey() const { return key_; }
  bool Matches(const znLabelKey& key) const { return !IsEmpty() && key == key_; }

  // The parts' sizes the label was laid out from.
  wxSize nameSize;
  wxSize valueSize;
  // What drawing the parts recorded, from the picture's top-left; empty when nothing.
  wxRect recorded;

 private:
  znLabelKey key_;
};
