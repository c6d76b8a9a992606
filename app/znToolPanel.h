// A tool panel of the main window: a docking pane whose buttons come from a resource.
#pragma once

#include <wx/panel.h>

#include "view/znViewFrame.h"

class znToolPanel : public wxPanel {
 public:
  znToolPanel() = default;

  // Loads the panel resource `name` as this panel, a child of `parent`; false when the resource
  // does not load.
  virtual bool CreateControls(wxWindow* parent, const wxString& name);
  // The panel's answer to what the view or the frame tells it; a plain panel answers 0.
  virtual int SetState(const znToolPanelState& state);
};
