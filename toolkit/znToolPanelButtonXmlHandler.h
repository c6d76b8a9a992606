// The resource handler that turns the tool panels' "wxBitmapButton" objects into picture buttons.
#pragma once

#include <wx/image.h>

#include <set>

#include "toolkit/wxXmlResourceHandlerEx.h"

// Ids of the window controls become two-state picture buttons (wxBitmapButtonEx), ids of the
// drawing modes radio buttons (awxRadioButton), any other id a push button (awxButton).
class znToolPanelButtonXmlHandler : public wxXmlResourceHandlerEx {
 public:
  znToolPanelButtonXmlHandler();

  bool CanHandle(wxXmlNode* node) override;
  wxObject* DoCreateResource() override;

  // Each pixel's colour becomes the grey (192 - v) / 2 + v of its length v = |(r, g, b)| (at most
  // 255); alpha and mask stay.
  static wxImage Greyed(const wxImage& image);

  bool IsPictureButtonId(int id) const { return pictureIds_.count(id) != 0; }
  bool IsModeButtonId(int id) const { return modeIds_.count(id) != 0; }

 private:
  std::set<int> pictureIds_;
  std::set<int> modeIds_;

  wxDECLARE_DYNAMIC_CLASS(znToolPanelButtonXmlHandler);
};

// Builds "wxBitmapButton" objects as two-state picture buttons whatever their id.
class wxBitmapButtonExXmlHandler : public wxXmlResourceHandlerEx {
 public:
  wxBitmapButtonExXmlHandler();
  bool CanHandle(wxXmlNode* node) override;
  wxObject* DoCreateResource() override;

 private:
  wxDECLARE_DYNAMIC_CLASS(wxBitmapButtonExXmlHandler);
};
