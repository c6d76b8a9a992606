// The display-properties dialog as the properties command reaches it: a record of a category
// with the properties offered, and the result rows offered; the settings dialogs' library
// installs the real one, and without one every question is answered as Cancel.
#pragma once

#include <memory>
#include <vector>

#include "document/results/znResultSettings.h"
#include "document/znDisplayProperties.h"
#include "document/znDisplayPropertyMask.h"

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

class znPropertiesDialogs {
 public:
  virtual ~znPropertiesDialogs() = default;
  // Modal; true for OK with the request holding what the user chose.
  virtual bool EditDisplayProperties(wxWindow* parent, znPropertiesRequest& request) = 0;

  static znPropertiesDialogs* Get();
  // Answers the previous one.
  static std::unique_ptr<znPropertiesDialogs> Install(std::unique_ptr<znPropertiesDialogs> dialogs);
};
