// The program's docking manager: pane lookup by window id and name, captions translated from
// pane names, and the rescue of panes that lie outside the managed window.
#pragma once

#include <wx/aui/framemanager.h>

class wxAuiManagerEx : public wxAuiManager {
 public:
  using wxAuiManager::wxAuiManager;

  // Repaints the frame's status bar, which the hint leaves marked, before the toolkit's hide.
  void HideHint() override;

  // The first pane whose window has the id, or whose name is `name`; the null pane when none.
  wxAuiPaneInfo& GetPaneById(wxWindowID id);
  wxAuiPaneInfo& GetPaneByName(const wxString& name);

  // The toolkit's load, then each pane's caption is its translated name.
  bool LoadPerspective(const wxString& layout, bool update = true);

  // Floats every docked, shown pane whose window lies outside the managed window's client area
  // (compared in its own coordinates, which hold before a window manager has placed it), one
  // below the other at the window's left edge on the screen.
  void FloatPanesOutsideWindow();
};
