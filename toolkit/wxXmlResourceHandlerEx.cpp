// The base of the program's XML resource handlers, each of which can be switched off.
#include "toolkit/wxXmlResourceHandlerEx.h"

#include <wx/artprov.h>

#include "toolkit/wxBitmapButtonEx.h"

// The shared part of handlers that build a wxBitmapButtonEx: a derived constructor calls
// AddButtonStyles, so that GetStyle can read those names, and its DoCreateResource calls
// CreatePictureButton, which asks HasValue before it takes a state bitmap.
bool wxXmlResourceHandlerEx::HasValue(const wxString& name) {
  return HasParam(name) && !GetParamValue(name).empty();
}

void wxXmlResourceHandlerEx::AddButtonStyles() {
  AddStyle(L"wxBU_AUTODRAW", 4);
  AddStyle(L"wxBU_LEFT", 64);
  AddStyle(L"wxBU_RIGHT", 256);
  AddStyle(L"wxBU_TOP", 128);
  AddStyle(L"wxBU_BOTTOM", 512);
  AddWindowStyles();
}

wxBitmapButtonEx* wxXmlResourceHandlerEx::CreatePictureButton() {
  // An object handed to the loader is created in place when it has this class; for null or another
  // class the cast gives null and a new button is made.
  auto* button = wxDynamicCast(m_instance, wxBitmapButtonEx);
  if (!button) button = new wxBitmapButtonEx;
  // Without a "style" property the style is 4, the value registered above for wxBU_AUTODRAW.
  button->Create(m_parentAsWindow, GetID(), GetBitmapBundle(L"bitmap", wxART_OTHER), GetPosition(),
                 GetSize(), GetStyle(L"style", 4), wxDefaultValidator, GetName());
  if (GetBool(L"default", false)) button->SetDefault();
  SetupWindow(button);
  if (HasValue(L"selected")) button->SetBitmapPressed(GetBitmapBundle(L"selected", wxART_OTHER));
  if (HasValue(L"focus")) button->SetBitmapFocus(GetBitmapBundle(L"focus", wxART_OTHER));
  if (HasValue(L"disabled")) button->SetBitmapDisabled(GetBitmapBundle(L"disabled", wxART_OTHER));
  // The normal bitmap is the "bitmap" property; "default" is the flag above.
  if (HasValue(L"bitmap")) button->SetNormalBitmap(GetBitmap(L"bitmap", wxART_OTHER));
  if (HasValue(L"selected")) button->SetPressedBitmap(GetBitmap(L"selected", wxART_OTHER));
  return button;
}
