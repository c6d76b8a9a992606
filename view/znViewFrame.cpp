// The main frame as the drawing view reaches it.
#include "view/znViewFrame.h"

#include <wx/app.h>

znViewFrame::~znViewFrame() = default;

znViewFrame* GetMainViewFrame() {
  if (!wxTheApp) return nullptr;
  return dynamic_cast<znViewFrame*>(wxTheApp->GetTopWindow());
}

wxHtmlHelpController* GetHelpController() {
  znViewFrame* frame = GetMainViewFrame();
  return frame ? frame->GetHelpController() : nullptr;
}
