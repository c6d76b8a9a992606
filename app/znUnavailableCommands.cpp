// The menu and toolbar commands whose work the program cannot do yet.
#include "app/znUnavailableCommands.h"

#include <wx/defs.h>
#include <wx/xrc/xmlres.h>

namespace znUnavailableCommands_cpp {

// Reverting would need the figure's file read again over its undo history.
constexpr int kUnavailableStockIds[] = {wxID_REVERT};

constexpr const char* kUnavailableCommands[] = {
    "DRAW_CIRCLE_MODE",
};

}  // namespace znUnavailableCommands_cpp

bool IsUnavailableCommand(int id) {
  using namespace znUnavailableCommands_cpp;
  for (int stock : kUnavailableStockIds)
    if (id == stock) return true;
  for (const char* name : kUnavailableCommands)
    if (id == wxXmlResource::GetXRCID(name)) return true;
  return false;
}
