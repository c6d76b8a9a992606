// The progress services the program installs: the toolkit's progress dialog.
#pragma once

#include "toolkit/ProgressServices.h"

class ToolkitProgressServices : public ProgressServices {
 public:
  std::unique_ptr<ProgressIndicator> Open(const wxString& title, const wxString& message,
                                          int maximum, wxWindow* parent, long style) override;
};
