// The resource handler that builds "wxToolBar" objects as docking toolbars of the AUI library.
#pragma once

#include "toolkit/wxXmlResourceHandlerEx.h"

class wxAuiToolBar;

class wxAuiToolbarXmlHandler : public wxXmlResourceHandlerEx {
 public:
  wxAuiToolbarXmlHandler();

  // A toolbar outside one, its tools and separators inside one.
  bool CanHandle(wxXmlNode* node) override;
  wxObject* DoCreateResource() override;

 private:
  wxAuiToolBar* toolbar_ = nullptr;
  bool isInside_ = false;

  wxDECLARE_DYNAMIC_CLASS(wxAuiToolbarXmlHandler);
};
