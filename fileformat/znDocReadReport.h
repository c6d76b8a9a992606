// What a read of a figure text tells its caller: why it failed, and what it left out.
#pragma once

#include <map>
#include <string>

#include <wx/string.h>

struct znDocReadReport {
  // Empty after a good read.
  std::wstring reason;
  // Elements that built nothing, by element name.
  std::map<std::wstring, int> dropped;

  // "Some items of this figure could not be rebuilt and were left out: %s." with "name (count)"
  // pairs; empty when nothing was left out.
  wxString DroppedWarning() const;
};
