// The base of the program's XML resource handlers, each of which can be switched off.
#pragma once

#include <wx/xrc/xmlres.h>

class wxBitmapButtonEx;

// A derived handler answers CanHandle with false while it is disabled, so that the toolkit's own
// handler of the same class builds the object instead.
class wxXmlResourceHandlerEx : public wxXmlResourceHandler {
 public:
  bool IsEnabled() const { return enabled_; }
  void Enable(bool enabled) { enabled_ = enabled; }

 protected:
  // Whether the object being created has the property, not empty.
  bool HasValue(const wxString& name);
  // The two-state picture button of the object being created, with its state bitmaps.
  wxBitmapButtonEx* CreatePictureButton();
  // The button styles the picture-button handlers accept.
  void AddButtonStyles();

 private:
  bool enabled_ = true;
};
