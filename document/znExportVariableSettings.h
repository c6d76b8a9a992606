// The record of one exported input or output: its control kind, label and flags.
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "engine/core/ZQReal.h"
#include "geometry/solver/gobject.h"

// A plain value. Made from a name, a label, a kind and the two flags, every other field takes
// its default. Files keep only name, label, kind, shown, timer style and split.
class znExportVariableSettings {
 public:
  static constexpr std::int32_t kDefaultTimerStyle = 8;

  znExportVariableSettings() = default;
  znExportVariableSettings(const wxString& recordName, const wxString& recordLabel,
                           std::int32_t kind, bool isShown, bool isSplit)
      : name(recordName), label(recordLabel), uiType(kind), shown(isShown), split(isSplit) {}

  static constexpr std::int32_t kDragHandle = 3;

  // Whether the variable positions lie in a list of `count` variables; the second counts only
  // for a drag handle. A record that fails makes no control.
  bool IndexesWithin(std::int32_t count) const {
    const auto within = [count](std::int32_t index) { return index >= 0 && index < count; };
    return within(variableIndex) && (uiType != kDragHandle || within(secondVariableIndex));
  }
  // Whether no object the record names has been removed from its engine; unset ones are fine.
  bool ReferencesLive() const {
    for (const gobject_ptr* object : {&pointObject, &pathObject, &secondPointObject})
      if (*object && object->Get()->is_removed()) return false;
    return true;
  }

  bool operator==(const znExportVariableSettings& other) const {
    return name == other.name && label == other.label && uiType == other.uiType &&
           shown == other.shown && timerStyle == other.timerStyle && split == other.split;
  }

  wxString name;
  wxString label;
  // 0 is no control (what an unreadable code in a file gives).
  std::int32_t uiType = 0;
  bool shown = true;
  std::int32_t timerStyle = kDefaultTimerStyle;
  bool split = false;
  // Positions in the document's variable list when the export dialog made the record (a drag
  // handle's x and y); -1 is none.
  std::int32_t variableIndex = -1;
  std::int32_t secondVariableIndex = -1;
  ZQReal handleSize = ZQReal(0);
  // Counted, so that a record outliving its object never dangles; an object the engine has
  // removed since makes no control.
  gobject_ptr pointObject;
  gobject_ptr pathObject;
  gobject_ptr secondPointObject;
};
