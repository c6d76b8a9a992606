// The menu and toolbar commands whose work the program cannot do yet.
#include "app/znUnavailableCommands.h"

#include <initializer_list>

#include <wx/defs.h>
#include <wx/xrc/xmlres.h>

namespace znUnavailableCommands_cpp {

// Reverting would need the figure's file read again over its undo history.
constexpr int kUnavailableStockIds[] = {wxID_REVERT};

// Empty while every command of the menus has its work.
constexpr std::initializer_list<const char*> kUnavailableCommands = {};

}  // namespace znUnavailableCommands_cpp

bool IsUnavailableCommand(int id) {
  using namespace znUnavailableCommands_cpp;
  for (int stock : kUnavailableStockIds)
    if (id == stock) return true;
  for (const char* name : kUnavailableCommands)
    if (id == wxXmlResource::GetXRCID(name)) return true;
  return false;
}
