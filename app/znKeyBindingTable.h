// The main window's keyboard bindings per keyboard mode: the arrow keys as cursor commands.
#pragma once

#include <vector>

#include <wx/accel.h>

class znKeyBindingTable {
 public:
  // Mode 1 binds the arrows, with and without Shift; modes 0 and 2 bind nothing.
  void Build(int mode);
  const std::vector<wxAcceleratorEntry>& Entries() const { return entries_; }
  // The mode's table, or the toolkit's empty table when the mode binds nothing.
  static wxAcceleratorTable GetTable(int mode);

 private:
  std::vector<wxAcceleratorEntry> entries_;
};
