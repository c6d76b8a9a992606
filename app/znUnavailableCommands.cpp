// The menu and toolbar commands whose work the program cannot do yet.
#include "app/znUnavailableCommands.h"

#include <wx/defs.h>
#include <wx/xrc/xmlres.h>

namespace znUnavailableCommands_cpp {

// Opening and saving would give an empty figure or an empty file: the document cannot read or
// write one yet. The recent-file entries open files too.
constexpr int kUnavailableStockIds[] = {wxID_OPEN, wxID_SAVE, wxID_SAVEAS, wxID_REVERT};

constexpr const char* kUnavailableCommands[] = {
    "DRAW_CIRCLE_MODE",
};

}  // namespace znUnavailableCommands_cpp

bool CanReadFigureFiles() {
  return false;
}

bool IsUnavailableCommand(int id) {
  using namespace znUnavailableCommands_cpp;
  if (!CanReadFigureFiles() && id >= wxID_FILE1 && id <= wxID_FILE9) return true;
  for (int stock : kUnavailableStockIds)
    if (id == stock) return true;
  for (const char* name : kUnavailableCommands)
    if (id == wxXmlResource::GetXRCID(name)) return true;
  return false;
}
