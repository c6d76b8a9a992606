// A value parsed from typed text, for the tests of results and of what holds them.
#pragma once

#include "document/results/znValueObject.h"

inline znValuePtr TextValue(const wchar_t* text) {
  znValuePtr value;
  MakeValueObjectFromText(value, text, 0);
  return value;
}
