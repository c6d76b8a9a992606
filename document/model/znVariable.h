// A document variable as the variables panel and the document file see it: the engine's value
// and locked flag with the slider bounds and animation settings only the interface needs.
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "document/items/znDisplayProperties.h"
#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/ZQName.h"

class znBaseVariable {
 public:
  znBaseVariable() = default;
  znBaseVariable(const ZQName& initialName, const SymScalar& initialValue)
      : value(initialValue), name(initialName) {}
  znBaseVariable(const znBaseVariable&) = default;
  znBaseVariable& operator=(const znBaseVariable&) = default;

  // The value printed with the number format of the record's display properties.
  virtual void GetValueText(wxString& out) const;
  wxString GetNameString() const { return name.ToString(); }

  znDisplayProperties displayProperties;
  SymScalar value;
  ZQName name;
  // Set only while a synchronisation runs.
  std::int32_t stale = 0;

 protected:
  ~znBaseVariable() = default;
  // The number printed with the record's number format.
  wxString NumberText(const ZQReal& number) const;
};

class znVariable : public znBaseVariable {
 public:
  znVariable() = default;
  // Bounds from the value's number x: [0, 2x] above 0, [2x, 0] below, [0, 1] otherwise (a value
  // that is not finite counts as 0).
  znVariable(const ZQName& initialName, const SymScalar& initialValue, bool isLocked);
  // The bounds a variable first seen in the engine gets: its own range, else [x/2, 2x] above 0,
  // [2x, x/2] below, [0, 1] otherwise.
  static void BoundsForNewVariable(const SymScalar& value, ZQReal& minimum, ZQReal& maximum);

  void SetMinimum(const ZQReal& v) { minimum = v; }
  void SetMaximum(const ZQReal& v) { maximum = v; }
  wxString GetMinimumText() const { return NumberText(minimum); }
  wxString GetMaximumText() const { return NumberText(maximum); }
  wxString GetLockedText() const { return locked ? "+" : "-"; }
  // The value change per millisecond of animation; 0 for a duration of 0 or less.
  double GetAnimationStep() const;

  ZQReal minimum = ZQReal(0.0);
  ZQReal maximum = ZQReal(0.0);
  std::int32_t animationMode = 0;
  std::int32_t animationDuration = 0;
  std::int32_t locked = 0;
};
