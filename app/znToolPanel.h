// A tool panel of the main window: a docking pane whose buttons come from a resource.
#pragma once

#include <wx/panel.h>

#include "view/znViewFrame.h"

class awxRadioButtonBox;

class znToolPanel : public wxPanel {
 public:
  znToolPanel() = default;

  // Loads the panel resource `name` as this panel, a child of `parent`, then builds what the
  // resource cannot describe; false when the resource does not load.
  virtual bool CreateControls(wxWindow* parent, const wxString& name);
  // Builds what the resource cannot describe, once, after the resource is loaded.
  virtual void CreateControls() {}
  // The panel's answer to what the view or the frame tells it; a plain panel answers 0.
  virtual int SetState(const znToolPanelState& state);

 protected:
  // The awx button of the resource id among the panel's descendants joins the group; any other
  // window or a missing one is skipped.
  void RegisterButton(awxRadioButtonBox* group, const char* name);
};
