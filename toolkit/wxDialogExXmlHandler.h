// The resource handler that builds "wxDialog" objects as the program's dialog base.
#pragma once

#include "toolkit/wxXmlResourceHandlerEx.h"

class wxDialogExXmlHandler : public wxXmlResourceHandlerEx {
 public:
  wxDialogExXmlHandler();
  bool CanHandle(wxXmlNode* node) override;
  wxObject* DoCreateResource() override;

 private:
  // A preset style replaces the resource's; none is ever set.
  bool hasPresetStyle_ = false;
  long presetStyle_ = 0;

  wxDECLARE_DYNAMIC_CLASS(wxDialogExXmlHandler);
};
