// The main window's keyboard bindings per keyboard mode.
#include "app/znKeyBindingTable.h"

#include <wx/xrc/xmlres.h>

namespace znKeyBindingTable_cpp {

// The command is kept as a resource name, since XRC hands out its numeric ids at run time and they
// cannot stand in a constant table.
struct Binding {
  int flags;
  int key;
  const char* command;
};

constexpr Binding kCursorBindings[] = {
    {wxACCEL_NORMAL, WXK_DOWN, "CURSOR_DOWN"},   {wxACCEL_SHIFT, WXK_DOWN, "CURSOR_DOWN_SHIFT"},
    {wxACCEL_NORMAL, WXK_LEFT, "CURSOR_LEFT"},   {wxACCEL_SHIFT, WXK_LEFT, "CURSOR_LEFT_SHIFT"},
    {wxACCEL_NORMAL, WXK_RIGHT, "CURSOR_RIGHT"}, {wxACCEL_SHIFT, WXK_RIGHT, "CURSOR_RIGHT_SHIFT"},
    {wxACCEL_NORMAL, WXK_UP, "CURSOR_UP"},       {wxACCEL_SHIFT, WXK_UP, "CURSOR_UP_SHIFT"},
};

}  // namespace znKeyBindingTable_cpp

// Clearing first lets one object be rebuilt for another mode without keeping old entries: Build(1)
// gives eight entries, and Build(0) after it gives none.
void znKeyBindingTable::Build(int mode) {
  entries_.clear();
  if (mode != 1) return;
  for (const auto& binding : znKeyBindingTable_cpp::kCursorBindings)
    entries_.emplace_back(binding.flags, binding.key, wxXmlResource::GetXRCID(binding.command));
}

wxAcceleratorTable znKeyBindingTable::GetTable(int mode) {
  znKeyBindingTable table;
  table.Build(mode);
  if (table.entries_.empty()) return wxNullAcceleratorTable;
  return wxAcceleratorTable(static_cast<int>(table.entries_.size()), table.entries_.data());
}
