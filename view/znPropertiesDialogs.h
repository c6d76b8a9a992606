// The dialogs the view's edit commands open, as they reach them: the display-properties dialog
// (a record of a category with the properties offered, and the result rows offered), the
// program settings and a spring-damper-actuator's parameters (plot and table boxes have their
// editors behind znBoxEditors). The
// dialogs' libraries install the real ones; without them every question is answered as Cancel.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znDisplayPropertyMask.h"
#include "document/results/znResultSettings.h"
#include "geometry/mechanics/znSpringDamperActuatorParams.h"

class wxWindow;

struct znPropertiesRequest {
  int category = 0;
  znDisplayProperties properties;
  znDisplayPropertyMask offered;
  // Rows of the result settings offered (bits 0 to 6 the symbolic rows, 11 and 12 the real
  // ones); 0 without results.
  int resultMask = 0;
  znResultSettings results;
  int extraOption = 0;
  // Further records edited in the same dialog (the grid's with the page's).
  struct Section {
    int category = 0;
    znDisplayProperties properties;
    znDisplayPropertyMask offered;
  };
  std::vector<Section> sections;
};

// The program settings: the result-size level shown first, and on OK the level chosen and
// whether the figure must be solved again. The dialog stores its own values on OK.
struct znSettingsRequest {
  std::int32_t resultSizeLevel = 0;
  bool resolve = false;
};

class znPropertiesDialogs {
 public:
  virtual ~znPropertiesDialogs() = default;
  // Each modal; true for OK with the request holding what the user chose.
  virtual bool EditDisplayProperties(wxWindow* parent, znPropertiesRequest& request) = 0;
  virtual bool EditSettings(wxWindow*, znSettingsRequest&) { return false; }
  virtual bool EditSpringDamperActuator(wxWindow*, const wxString& /*title*/,
                                        znSpringDamperActuatorParams&) {
    return false;
  }

  static znPropertiesDialogs* Get();
  // Answers the previous one.
  static std::unique_ptr<znPropertiesDialogs> Install(std::unique_ptr<znPropertiesDialogs> dialogs);
};
