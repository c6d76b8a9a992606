// The record of one exported input or output: its control kind, label and flags.
#pragma once

#include <cstdint>

#include <wx/string.h>

// A plain value; only the fields files keep so far. Made from a name, a label, a kind and the
// two flags, every other field takes its default.
class znExportVariableSettings {
 public:
  static constexpr std::int32_t kDefaultTimerStyle = 8;

  znExportVariableSettings() = default;
  znExportVariableSettings(const wxString& recordName, const wxString& recordLabel,
                           std::int32_t kind, bool isShown, bool isSplit)
      : name(recordName), label(recordLabel), uiType(kind), shown(isShown), split(isSplit) {}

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
};
