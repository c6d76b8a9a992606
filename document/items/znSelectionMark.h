// The process-wide count of selection marks set on items, and the mark types that count
// themselves: clearing a selection when no mark was set since the last clear costs nothing.
#pragma once

#include "document/items/znProcessSerial.h"

// Grows by one whenever any item anywhere may have become selected or highlighted.
using znSelectionSerial = znProcessSerial<struct znSelectionSerialTag>;

// A value of an item's selection state (a flag, a highlight category, grip bits) that reads as
// its plain type and bumps the serial whenever it is set to anything but `kOff`, copies included.
template <class T, T kOff>
class znSelectionMark {
 public:
  znSelectionMark() = default;
  znSelectionMark(const znSelectionMark& other) : value_(other.value_) { Note(); }
  znSelectionMark& operator=(const znSelectionMark& other) { return *this = other.value_; }
  znSelectionMark& operator=(T value) {
    value_ = value;
    Note();
    return *this;
  }
  operator T() const { return value_; }

 private:
  void Note() const {
    if (value_ != kOff) znSelectionSerial::Bump();
  }
  T value_ = kOff;
};

using znSelectionFlag = znSelectionMark<bool, false>;
