// What a read of a figure text tells its caller: why it failed, and what it left out.
#include "fileformat/znDocReadReport.h"

#include <wx/intl.h>

wxString znDocReadReport::DroppedWarning() const {
  if (dropped.empty()) return wxString();
  wxString pairs;
  for (const auto& [name, count] : dropped) {
    if (!pairs.empty()) pairs += ", ";
    pairs += wxString::Format("%s (%d)", wxString(name), count);
  }
  return wxString::Format(
      _("Some items of this figure could not be rebuilt and were left out: %s."), pairs);
}
